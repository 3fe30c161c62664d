#!/usr/bin/env bash
# Builds the benchmarks in a Release build and prints their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lichtkurven-bench
build/release/bench/lichtkurven-bench "$@"
