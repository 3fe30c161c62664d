#!/usr/bin/env bash
# Installs what is missing, builds Lichtkurven with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release
cmake --build --preset release
ctest --preset release
