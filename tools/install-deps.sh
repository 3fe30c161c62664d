#!/usr/bin/env bash
# Installs the Debian packages that Lichtkurven needs, but only those that are missing. Uses sudo
# when not run as root.
#   tools/install-deps.sh run    what building, installing and running the program need
#   tools/install-deps.sh test   that, and what the tests, the benchmarks and the package checks need,
#                                the browser edition's build and its browsers included
set -euo pipefail

run=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev
  fonts-dejavu-core fonts-dejavu-extra scdoc
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  xvfb xauth openbox wmctrl x11-utils desktop-file-utils dpkg-dev file
  lintian appstream man-db at-spi2-core python3-pyatspi dbus
  emscripten nlohmann-json3-dev node-acorn chromium firefox-esr poppler-utils default-jre-headless
  libreoffice-calc-nogui gnumeric unzip libxml2-utils
)

case "${1:-}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  *) echo "Aufruf: $0 run|test" >&2; exit 2 ;;
esac

# Node and npm run the web build and its tests. Debian's own only where none is installed: a Node
# from elsewhere may stand on PATH, and Debian's npm conflicts with it.
if [[ "${1:-}" == test ]]; then
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installiere fehlende Pakete: ${missing[*]}"
  sudo=()
  if ((EUID != 0)); then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
