#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks the installed program:
# its package metadata and files, Debian's package checker (no error, no warning), the AppStream
# metainfo and the manual pages, that it shows its window on an X server (Xvfb with a window
# manager), that it exits cleanly when that window is closed, and that without any display it
# says so in one line and exits with an error code instead of aborting. Also checks that
# `cmake --install` puts the same files under its prefix.
# Usage: installed_program_test.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package.
(cd "$build_dir" && cpack -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/lichtkurven_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins \
  fonts-dejavu-extra; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# The toolkit's translations are welcome but not needed.
[[ "$depends" != *qt6-translations-l10n* ]] || fail "Depends names qt6-translations-l10n: $depends"
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-translations-l10n* ]] ||
  fail "Recommends lacks qt6-translations-l10n"
# The debugging information goes into a package of its own, for the programs' build ids.
ls "$scratch"/pkg/lichtkurven-dbgsym_*.ddeb >/dev/null 2>&1 || fail "no debug symbol package"
root="$scratch/root"
dpkg -x "$deb" "$root"
program="$root/usr/bin/lichtkurven"
[[ -x "$program" ]] || fail "no program in the package"
id=de.lichtkurven.lichtkurven
docs=(usr/share/man/man1/lichtkurven.1.gz usr/share/man/man1/lichtkurven-render.1.gz
      usr/share/man/de/man1/lichtkurven.1.gz usr/share/man/de/man1/lichtkurven-render.1.gz
      usr/share/doc/lichtkurven/copyright usr/share/doc/lichtkurven/changelog.gz
      usr/share/doc/lichtkurven/teachers-guide.de.html
      usr/share/doc/lichtkurven/teachers-guide.en.html
      usr/share/metainfo/$id.metainfo.xml usr/share/applications/$id.desktop)
for f in "${docs[@]}" \
         usr/share/icons/hicolor/32x32/apps/lichtkurven.png \
         usr/share/icons/hicolor/48x48/apps/lichtkurven.png \
         usr/share/icons/hicolor/256x256/apps/lichtkurven.png \
         usr/share/icons/hicolor/scalable/apps/lichtkurven.svg; do
  [[ -f "$root/$f" ]] || fail "missing $f"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
# AppStream: no error and no warning. The program has no web page of its own, so the homepage
# link that AppStream 1.0 (Debian 13) asks for is the one warning allowed.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1 || true)
problems=$(printf '%s\n' "$report" | grep -E '^[EW]: ' | grep -v 'url-homepage-missing' || true)
[[ -z "$problems" ]] || fail "appstreamcli: $report"

# Debian's package checker: no error and no warning (informational tags are allowed). Newer
# releases of lintian run the AppStream check themselves and report its one homepage warning as
# a failed validation; that tag alone is allowed, as the check above found nothing else.
tags=$(lintian --no-tag-display-limit "$deb" 2>/dev/null | grep -E '^[EW]: ' |
       grep -v '^W: lichtkurven: appstream-metadata-validation-failed' || true)
[[ -z "$tags" ]] || fail "lintian reports: $tags"
# The debug symbol package too, and the programs built as Debian hardens its own (the pedantic
# and informational hardening tags).
ddeb=$(ls "$scratch"/pkg/lichtkurven-dbgsym_*.ddeb)
tags=$(lintian --no-tag-display-limit "$ddeb" 2>/dev/null | grep -E '^[EW]: ' || true)
[[ -z "$tags" ]] || fail "lintian reports on the debug package: $tags"
tags=$(lintian --pedantic -I --no-tag-display-limit "$deb" 2>/dev/null | grep -E 'hardening-' ||
       true)
[[ -z "$tags" ]] || fail "lintian reports: $tags"

# The manual pages display without a warning from the formatter: English where man looks by
# default, German where it looks for German readers.
for page in lichtkurven lichtkurven-render; do
  for language in en de; do
    if [[ $language == en ]]; then
      file=$root/usr/share/man/man1/$page.1.gz heading=DESCRIPTION other=BESCHREIBUNG
    else
      file=$root/usr/share/man/de/man1/$page.1.gz heading=BESCHREIBUNG other=DESCRIPTION
    fi
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>"$scratch/man.err")
    [[ ! -s "$scratch/man.err" ]] || fail "man $page ($language): $(cat "$scratch/man.err")"
    [[ "$text" == *"$heading"* && "$text" != *"$other"* && "$text" == *"$page"* ]] ||
      fail "man $page ($language) shows: $text"
  done
done

# cmake --install puts the same documentation and metadata under its prefix.
prefix="$scratch/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for f in "${docs[@]}"; do
  [[ -f "$prefix/${f#usr/}" ]] || fail "cmake --install did not install ${f#usr/}"
done

# Without a display and without a chosen platform: one line, an error code, no abort.
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
code=$?
set -e
((code != 0 && code < 128)) || fail "exit code $code without a display"
[[ $(printf '%s\n' "$message" | grep -c .) -eq 1 ]] || fail "expected one line, got: $message"

# On an X server with a window manager: the window shows, and closing it ends the program.
# Only the socket file in /tmp: the abstract socket names are shared by every chroot and container
# on the machine, so another test's server could otherwise answer in this one's place. No reset
# when the last client leaves: during a reset the server refuses the next client.
Xvfb -displayfd 3 -screen 0 1600x1100x24 -nolisten tcp -nolisten local -noreset 3>"$scratch/display" \
  >/dev/null 2>&1 &
pids+=($!)
# Each wait below polls its condition for at most 20 s.
for _ in $(seq 200); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
[[ -s "$scratch/display" ]] || fail "Xvfb did not start"
display=":$(head -n 1 "$scratch/display")"
for _ in $(seq 200); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer"
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)
# The window manager has taken over once it answers as one (wmctrl -m).
managed=""
for _ in $(seq 200); do
  if DISPLAY=$display wmctrl -m >/dev/null 2>&1; then managed=yes; break; fi
  sleep 0.1
done
[[ -n "$managed" ]] || fail "the window manager did not start"
env -u QT_QPA_PLATFORM DISPLAY=$display "$program" >"$scratch/out.log" 2>&1 &
app=$!
pids+=($app)
shown=""
for _ in $(seq 200); do
  if DISPLAY=$display wmctrl -l 2>/dev/null | grep -q 'Lichtkurven$'; then shown=yes; break; fi
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$shown" ]] || { cat "$scratch/out.log" >&2; fail "the window did not show"; }
# The window manager maximises the window as the program asks; the program is still running then.
window=$(DISPLAY=$display wmctrl -l | awk '/Lichtkurven$/ { print $1; exit }')
maximised=""
for _ in $(seq 200); do
  state=$(DISPLAY=$display xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)
  if [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
  then maximised=yes; break; fi
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null || fail "the program ended by itself"
[[ -n "$maximised" ]] || fail "the window was not maximised: $state"
DISPLAY=$display wmctrl -c Lichtkurven
ended=""
for _ in $(seq 200); do
  kill -0 "$app" 2>/dev/null || { ended=yes; break; }
  sleep 0.1
done
[[ -n "$ended" ]] || fail "the program did not end when its window was closed"
wait "$app" || fail "the program exited with code $? after its window was closed"
echo "installed program: package, window and close all fine"
