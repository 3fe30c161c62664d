#!/usr/bin/env bash
# Builds the benchmarks in a Release build and prints their figures: the redraw against its floor,
# the real window while a thumb is dragged, the start-up time and peak memory, and the browser
# edition in Chromium (drags and start-up, its core against the native one).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
# The build folders as CMake reports them: the release preset's, and the web preset's that the
# release build names.
release=$(cmake --preset release | sed -n 's/^-- Build files have been written to: //p')
web=$(cmake -N -L "$release" | sed -n 's/^LICHTKURVEN_WEB_BUILD_DIR:PATH=//p')
cmake --build --preset release --target lichtkurven-bench lichtkurven-window-bench \
  lichtkurven-startup-bench lichtkurven-redraw-timer
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
cmake --preset web >/dev/null
cmake --build --preset web
"$release/bench/lichtkurven-bench" "$@"
echo
"$release/bench/lichtkurven-window-bench"
echo
"$release/bench/lichtkurven-startup-bench"
echo
LK_PAGE="$web/web/lichtkurven-test.html" LK_TIMER="$release/bench/lichtkurven-redraw-timer" \
  node bench/web_bench.mjs
