#!/usr/bin/env bash
# Builds the benchmarks in a Release build and prints their figures: the redraw against its floor,
# the real window while a thumb is dragged, and the start-up time and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target lichtkurven-bench lichtkurven-window-bench \
  lichtkurven-startup-bench
build/release/bench/lichtkurven-bench "$@"
echo
build/release/bench/lichtkurven-window-bench
echo
build/release/bench/lichtkurven-startup-bench
