#!/usr/bin/env bash
# Installs what building and running need, builds Lichtkurven and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh run
cmake --preset program >/dev/null
cmake --build --preset program
exec build/program/ui/lichtkurven "$@"
