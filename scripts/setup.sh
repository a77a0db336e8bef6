#!/usr/bin/env bash
# Installs the Debian packages that one job needs, and only those that are missing.
#   bash scripts/setup.sh [JOB...]     JOB: play, web, windows, deb, test, web-test,
#                                           windows-test; none: test, everything
# Works as root or through sudo, with or without a locale. It prints one line a
# phase (what it installs and how much it downloads, then a progress line); apt's
# and dpkg's whole output goes to build/setup.log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# The packages of each job. A job's list names what the job itself uses; apt adds
# what those need. To give a job a package, add it to the job's list.

# Building and running the Qt game. libxkbcommon-dev only lets Qt's CMake files find
# the keyboard library they look for, which silences "Could NOT find XKB".
play_packages=(
  g++ cmake make pkgconf
  qt6-base-dev libgl-dev libxcb1-dev libxkbcommon-dev
  qt6-translations-l10n fonts-dejavu-core fonts-liberation2
)
# Building the browser front-end's site and serving it.
web_packages=(cmake make emscripten python3)
# Cross-building the Windows program and its installer.
windows_packages=(
  cmake make
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  nsis
)
# Building the Debian package: dpkg-shlibdeps and file(1), which CPack's Debian
# generator runs to find the binaries and the libraries they need.
deb_packages=("${play_packages[@]}" dpkg-dev file)
# The browser front-end's tests: the browser they drive.
web_test_packages=("${web_packages[@]}" chromium)
# The Windows program's tests under Wine in Xvfb: Wine with its 32-bit half (so the
# 32-bit program runs too), its fonts, the host build of the black-box tests and the
# X libraries they use.
windows_test_packages=(
  "${windows_packages[@]}" g++ googletest libgtest-dev
  wine64 wine wine32:i386 fonts-wine libx11-dev libxtst-dev xvfb xauth
)
# Everything: every front-end, every test, the sanitizers, the fuzzing and the
# benchmarks.
test_packages=(
  "${deb_packages[@]}" "${web_test_packages[@]}" "${windows_test_packages[@]}"
  git googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth time
  # The packaging tests: the validators of the desktop entry and the metainfo.
  desktop-file-utils appstream
  # The Qt program read over AT-SPI as a screen reader reads it, on a private
  # session bus (dbus-run-session) under Xvfb.
  at-spi2-core python3-pyatspi dbus-daemon
)

[ $# -gt 0 ] || set -- test
wanted=()
for job in "$@"; do
  case $job in
    play) wanted+=("${play_packages[@]}") ;;
    web) wanted+=("${web_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    deb) wanted+=("${deb_packages[@]}") ;;
    web-test) wanted+=("${web_test_packages[@]}") ;;
    windows-test) wanted+=("${windows_test_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    *) echo "setup: unknown job '$job' (play, web, windows, deb, test, web-test, windows-test)" >&2; exit 2 ;;
  esac
done
label=$(IFS=+; echo "$*")

missing=()
declare -A seen=()
for pkg in "${wanted[@]}"; do
  [ -n "${seen[$pkg]:-}" ] && continue
  seen[$pkg]=1
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
  if ! sudo -n true 2>/dev/null; then
    echo "setup[$label]: sudo asks for your password to install ${missing[*]}"
    sudo -v
  fi
else
  echo "setup[$label]: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

mkdir -p "$top/build"
log=$top/build/setup.log
: >"$log"
start=$SECONDS
# The log, the messages in English and the status lines parsed below do not depend on
# the user's locale.
apt_get=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 apt-get -o Dpkg::Use-Pty=0)
apt=("${sudo[@]}" "${apt_get[@]}")
fail() {
  echo >&2
  tail -n 15 "$log" >&2
  echo "setup[$label]: $1 failed; the whole log is in $log" >&2
  exit 1
}

# wine32 is the i386 half of Wine: dpkg takes i386 packages once the architecture is on.
for pkg in "${missing[@]}"; do
  if [[ $pkg == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "setup[$label]: adding the i386 architecture to dpkg (for ${pkg%:i386})"
    "${sudo[@]}" dpkg --add-architecture i386 >>"$log" 2>&1 || fail "dpkg --add-architecture i386"
    break
  fi
done

echo "setup[$label]: reading Debian's package lists (apt-get update); the whole log goes to $log"
"${apt[@]}" update >>"$log" 2>&1 || fail "apt-get update"

install=(install -y --no-install-recommends "${missing[@]}")
# What apt will fetch: one line a package file, its size in the third field.
uris=$("${apt[@]}" -qq --print-uris "${install[@]}" 2>>"$log") || fail "apt-get install --print-uris"
count=$("${apt[@]}" -s "${install[@]}" 2>>"$log" | grep -c '^Inst ' || true)
bytes=$(awk '{ sum += $3 } END { printf "%d", sum }' <<<"$uris")
mb=$(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1e6 }')
echo "setup[$label]: installing ${missing[*]}: $count packages with what they need, $mb MB to download"

# apt writes its progress to the status descriptor as
#   dlstatus:ITEM:PERCENT:TEXT  while downloading and
#   pmstatus:PACKAGE:PERCENT:TEXT  while dpkg unpacks and configures;
# one line shows it, rewritten in place on a terminal, every tenth elsewhere.
progress() {
  local line kind percent text shown=-1 phase="" step
  local tty=0
  [ -t 1 ] && tty=1
  while IFS= read -r line; do
    [[ $line =~ ^(dlstatus|pmstatus):[^:]*(:[a-z][a-z0-9]*)?:([0-9]+)(\.[0-9]*)?:(.*)$ ]] || continue
    kind=${BASH_REMATCH[1]} percent=${BASH_REMATCH[3]} text=${BASH_REMATCH[5]}
    if [ "$kind" = dlstatus ]; then kind=downloading; else kind=installing; fi
    if [ "$tty" = 1 ]; then
      printf '\r\033[Ksetup[%s]: %s %3d%%  %.60s' "$label" "$kind" "$percent" "$text"
    else
      step=$((percent / 10 * 10))
      [ "$kind" = "$phase" ] || shown=-1
      if [ "$step" -gt "$shown" ]; then
        echo "setup[$label]: $kind $step%"
        shown=$step
      fi
    fi
    phase=$kind
  done
  [ "$tty" = 1 ] && printf '\r\033[K'
  return 0
}
set +e
# sudo closes every descriptor above 2, so the status descriptor is opened behind it.
"${sudo[@]}" bash -c 'log=$1; shift; exec "$@" 3>&1 >>"$log" 2>&1' setup "$log" \
  "${apt_get[@]}" -o APT::Status-Fd=3 "${install[@]}" | progress
status=${PIPESTATUS[0]}
set -e
[ "$status" = 0 ] || fail "apt-get install"
elapsed=$((SECONDS - start))
echo "setup[$label]: installed in $((elapsed / 60)) min $((elapsed % 60)) s"
