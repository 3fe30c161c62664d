#!/usr/bin/env bash
# The date of a manual page: the SOURCE_DATE_EPOCH that a package builder sets, else the release
# date that the build passes on.
# Usage: manual_page_date_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The date in the page's title line (.TH name section date ...).
page_date() {
  cmake -DSCDOC="$(command -v scdoc)" -DGZIP="$(command -v gzip)" \
    -DINPUT="$source_dir/packaging/man/en/lichtkurven.1.scd" -DOUTPUT="$scratch/page.1.gz" \
    -DDATE_EPOCH=1797379200 -P "$source_dir/cmake/ManPage.cmake" >/dev/null
  gzip -dc "$scratch/page.1.gz" | awk '/^\.TH/ { print $4; exit }' | tr -d '"'
}

released=$(unset SOURCE_DATE_EPOCH; page_date)
[[ "$released" == 2026-12-16 ]] || fail "without SOURCE_DATE_EPOCH the date is $released"
given=$(export SOURCE_DATE_EPOCH=86400; page_date)
[[ "$given" == 1970-01-02 ]] || fail "with SOURCE_DATE_EPOCH=86400 the date is $given"
echo "manual page date: the builder's SOURCE_DATE_EPOCH, else the release date"
