#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Paarfix needs.
# Idempotent: installs only what is missing. Works as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake make pkgconf git
  # The browser front-end: the compiler and the browser its tests drive.
  emscripten chromium python3
  googletest libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2
  clang libclang-rt-14-dev
  xvfb xauth time
  # The packaging tests: the validators, and dpkg-shlibdeps and file(1), which
  # CPack's Debian generator runs to find the binaries and the libraries they need.
  desktop-file-utils appstream dpkg-dev file
  # The Windows build and its tests under Wine: both MinGW-w64 toolchains, Wine,
  # its fonts, and the X libraries the Wine probe's tests use.
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine64 wine fonts-wine libx11-dev libxtst-dev
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
