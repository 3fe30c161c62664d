#!/usr/bin/env bash
# The program's accessibility tree as a screen reader reads it: the real program on an X server,
# with its own session and accessibility bus, the tree read over AT-SPI. Reports itself as skipped
# (exit 77) where the accessibility bus cannot start.
# Usage: atspi_tree_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
command -v Xvfb >/dev/null || skip "Xvfb is missing"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing"
[[ -x $launcher ]] || skip "at-spi2-core is missing"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"

scratch=$(mktemp -d)
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
# Only the socket file in /tmp: the abstract socket names are shared by every chroot and container
# on the machine, so another test's server could otherwise answer in this one's place. No reset
# when the last client leaves: during a reset the server refuses the next client.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -nolisten local -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
[[ -s "$scratch/display" ]] || skip "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$scratch/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$scratch LANGUAGE=de QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Inside its own session bus: the accessibility bus, the program, then the reader.
dbus-run-session -- bash -s "$launcher" "$program" "$python" "$here/atspi_tree.py" <<'SESSION'
launcher=$1 program=$2 python=$3 reader=$4
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null 2>&1; then
  kill "$bus" 2>/dev/null
  echo "SKIPPED: the accessibility bus did not start"
  exit 77
fi
"$program" >/dev/null 2>&1 &
app=$!
status=0
"$python" "$reader" || status=$?
kill "$app" "$bus" 2>/dev/null
wait "$app" 2>/dev/null
exit $status
SESSION
