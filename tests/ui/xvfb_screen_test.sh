#!/usr/bin/env bash
# The program on a real X server with a 1366 x 768 screen: without a window manager the window
# shows inside the screen at once; under a window manager (openbox) it starts maximised, and its
# restored frame lies inside the screen too.
# Usage: xvfb_screen_test.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb openbox wmctrl xwininfo xprop xdpyinfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps.sh installs it)"
done

width=1366
height=768
# Only the socket file in /tmp: the abstract socket names are shared by every chroot and container
# on the machine, so another test's server could otherwise answer in this one's place. No reset
# when the last client leaves: during a reset the server refuses the next client.
# Xvfb picks a free display number itself and writes it into the file.
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -nolisten local -noreset 3>"$scratch/display" \
  >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
display=":$(head -n 1 "$scratch/display")"
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
export DISPLAY=$display
unset QT_QPA_PLATFORM

# Waits until the window is mapped; prints its client area as "x y width height".
client_area() {
  local info
  for _ in $(seq 100); do
    if info=$(xwininfo -name Lichtkurven 2>/dev/null) && grep -q 'Map State: IsViewable' <<<"$info"; then
      awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}' <<<"$info"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

inside_screen() {  # x y width height what
  (($1 >= 0 && $2 >= 0 && $1 + $3 <= width && $2 + $4 <= height)) ||
    fail "$5 ($1, $2, $3 x $4) leaves the ${width} x ${height} screen"
}

start_program() {
  "$program" >"$scratch/out.log" 2>&1 &
  app=$!
  pids+=($app)
}

stop_program() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
}

# Without a window manager the window shows in its restored frame at once.
# Under load the first mapped frame can still be the unfitted one, for as long as the program takes
# to apply the fitted geometry, so the check waits for it (with a deadline).
start_program
for _ in $(seq 50); do
  read -r x y w h < <(client_area) || { cat "$scratch/out.log" >&2; fail "no window without a window manager"; }
  ((x >= 0 && y >= 0 && x + w <= width && y + h <= height && w == 1175 && h == height)) && break
  sleep 0.1
done
inside_screen "$x" "$y" "$w" "$h" "the window without a window manager"
((w == 1175 && h == height)) || fail "restored frame without a window manager is $w x $h"
stop_program

# Under openbox: maximised at start, the restored frame inside the screen.
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
start_program
client_area >/dev/null || { cat "$scratch/out.log" >&2; fail "no window under openbox"; }
state=""
for _ in $(seq 50); do
  state=$(xprop -name Lichtkurven _NET_WM_STATE 2>/dev/null || true)
  [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* ]] && break
  sleep 0.1
done
[[ "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] || fail "not maximised at start: $state"
# Maximised under the title bar on a screen 768 high, the form with its strip below the panels
# (1017 x 720, the client area of the form's description) fits without scroll bars.
maximised_ok=""
for _ in $(seq 50); do
  read -r x y w h < <(client_area)
  ((w >= 1017 && h >= 720 && y > 0)) && { maximised_ok=yes; break; }
  sleep 0.1
done
[[ -n "$maximised_ok" ]] || fail "maximised under openbox the client area is $w x $h at y = $y"
wmctrl -r Lichtkurven -b remove,maximized_vert,maximized_horz
for _ in $(seq 50); do
  state=$(xprop -name Lichtkurven _NET_WM_STATE 2>/dev/null || true)
  [[ "$state" != *MAXIMIZED* ]] && break
  sleep 0.1
done
[[ "$state" != *MAXIMIZED* ]] || fail "still maximised after the restore: $state"
# The program fits its restored frame once the window manager has told the frame's extents.
frame_ok=""
for _ in $(seq 50); do
  read -r x y w h < <(client_area)
  read -r left right top bottom < <(xprop -name Lichtkurven _NET_FRAME_EXTENTS |
                                    sed 's/.*= //; s/,/ /g')
  fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
  # The frame keeps the design width and takes the whole height of the screen.
  if ((fx >= 0 && fy >= 0 && fx + fw <= width && fy + fh <= height && fw == 1175 &&
       fh == height)); then
    frame_ok=yes
    break
  fi
  sleep 0.1
done
[[ -n "$frame_ok" ]] ||
  fail "the restored frame under openbox ($fx, $fy, $fw x $fh) is not 1175 x $height inside the screen"
wmctrl -c Lichtkurven
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end when its window was closed"
echo "window on a ${width} x ${height} screen: inside the screen with and without a window manager"
