#!/usr/bin/env bash
# A user's plain Release configure: it must succeed with GoogleTest and Google Benchmark out of
# reach, build no test, and compile without -Werror, so that a newer compiler's new warning never
# stops a teacher's build.
# Usage: plain_configure_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$source_dir" -B "$scratch" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "the plain configure needs a test or benchmark library"; }
grep -q '^BUILD_TESTING:BOOL=OFF' "$scratch/CMakeCache.txt" || fail "tests are built by default"
[[ ! -f "$scratch/CTestTestfile.cmake" ]] || ! grep -q add_test "$scratch/CTestTestfile.cmake" ||
  fail "the plain build registers tests"
commands="$scratch/compile_commands.json"
[[ -s "$commands" ]] || fail "no compile commands"
grep -q 'ui/TForm1.cpp' "$commands" || fail "the program is not built"
! grep -q -- '-Werror' "$commands" || fail "the plain build treats warnings as errors"
echo "plain configure: no test libraries, no tests, no -Werror"
