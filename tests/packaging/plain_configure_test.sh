#!/usr/bin/env bash
# A user's builds: a plain Release configure and the `program` preset. Each must succeed with
# GoogleTest and Google Benchmark out of reach, build no test, and compile without -Werror (neither
# CMAKE_COMPILE_WARNING_AS_ERROR nor a flag of the project's own), so that a newer compiler's new
# warning never stops a teacher's build.
# Usage: plain_configure_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# check NAME CMAKE-ARGUMENTS...: configures into $scratch/NAME and checks what it would build.
check() {
  local name=$1
  shift
  local tree=$scratch/$name
  cmake -S "$source_dir" -B "$tree" "$@" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$tree.log" 2>&1 ||
    { cat "$tree.log" >&2; fail "$name: the configure needs a test or benchmark library"; }
  grep -q '^BUILD_TESTING:BOOL=OFF' "$tree/CMakeCache.txt" || fail "$name: tests are built by default"
  [[ ! -f "$tree/CTestTestfile.cmake" ]] || ! grep -q add_test "$tree/CTestTestfile.cmake" ||
    fail "$name: the build registers tests"
  ! grep -Eq '^CMAKE_COMPILE_WARNING_AS_ERROR:[A-Z]+=(ON|TRUE|1)$' "$tree/CMakeCache.txt" ||
    fail "$name: CMAKE_COMPILE_WARNING_AS_ERROR is on"
  local commands=$tree/compile_commands.json
  [[ -s "$commands" ]] || fail "$name: no compile commands"
  grep -q 'ui/TForm1.cpp' "$commands" || fail "$name: the program is not built"
  ! grep -q -- '-Werror' "$commands" || fail "$name: the build treats warnings as errors"
  echo "$name: no test libraries, no tests, no -Werror"
}

check plain -DCMAKE_BUILD_TYPE=Release
(cd "$source_dir" && check program --preset program)
