#!/usr/bin/env bash
# Installs what is missing, builds Lichtkurven with its tests and runs them all: once in the
# Release build (with the browser edition in Chromium and Firefox), once more with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
# The tests write and read file names with umlauts: without a locale of its own (a bare container)
# the run takes C.UTF-8, which every Debian has; a locale that is set stays.
export LANG="${LANG:-C.UTF-8}"
tools/install-deps.sh test
# The pinned npm packages: esbuild for the page's build, the test driver for the browsers (it
# downloads no browser of its own).
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
# The browser edition, whose page the Release half tests.
cmake --preset web
cmake --build --preset web
# The tests run side by side, as many at once as there are cores for this run; those that need
# the machine alone or an X server of their own say so (RUN_SERIAL, RESOURCE_LOCK).
jobs=$(nproc)
for preset in release asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$jobs"
done
