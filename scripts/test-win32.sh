#!/usr/bin/env bash
# The Win32 stage: cross-builds the 64-bit and the 32-bit program, checks that each
# imports only system DLLs and that each zip holds the program with every picture,
# and runs the black-box tests of each program under Wine in Xvfb (the 32-bit one
# under 32-bit Wine), in one throwaway Wine prefix under build/. Exits non-zero on
# any failure.
#   bash scripts/test-win32.sh [--no-build] [GTEST-OPTIONS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

build=1
if [ "${1:-}" = "--no-build" ]; then
  build=0
  shift
fi
if [ "$build" = 1 ]; then
  bash scripts/setup.sh windows-test
  # The presets build the program and its zip; the tests run the probe beside it.
  for preset in windows-x64 windows-x86; do
    echo "== $preset: cross build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" --target paarfix paarfix_zip paarfix_installer paarfix_probe paarfix_probe_inside
  done
  echo "== host: the black-box tests"
  cmake -S . -B build/win32-host -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAARFIX_WERROR=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
  cmake --build build/win32-host -j "$jobs" --target win32_wine_tests
fi

echo "== imports: the four system DLLs of the start only"
# The shell and the common controls are loaded at their first use, not at start.
allowed='^(KERNEL32|USER32|GDI32|msvcrt)\.dll$'
for arch in x64:x86_64 x86:i686; do
  exe=build/windows-${arch%%:*}/paarfix.exe
  dlls=$("${arch#*:}-w64-mingw32-objdump" -p "$exe" | awk '/DLL Name:/ { print $3 }')
  echo "$exe: $(echo $dlls)"
  bad=$(echo "$dlls" | grep -Eiv "$allowed" || true)
  [ -z "$bad" ] || { echo "test-win32: $exe imports $bad" >&2; exit 1; }
  [ -n "$dlls" ] || { echo "test-win32: no imports read from $exe" >&2; exit 1; }
done
echo "== zips: the program, every picture with its twice-size file, the author's twice-size picture,"
echo "   the licence and the readme"
expected=$( (find Bilder -name '*.bmp'; printf '%s\n' autor@2x.bmp paarfix.exe LICENSE.txt LIESMICH.txt) | LC_ALL=C sort)
for zip in build/windows-x64/paarfix-*-win64.zip build/windows-x86/paarfix-*-win32.zip; do
  listed=$(LC_ALL=C.UTF-8 cmake -E tar tf "$zip" | grep -v '/$' | sed 's#^Paarfix/##' | LC_ALL=C sort)
  if [ "$listed" != "$expected" ]; then
    echo "test-win32: $zip holds other files than the program, its pictures and texts:" >&2
    diff <(echo "$expected") <(echo "$listed") >&2 || true
    exit 1
  fi
  echo "$zip: $(echo "$listed" | wc -l) files"
done
# The licence as it is, with Windows line ends.
unpacked=$(mktemp -d)
for zip in build/windows-x64/paarfix-*-win64.zip build/windows-x86/paarfix-*-win32.zip; do
  (cd "$unpacked" && LC_ALL=C.UTF-8 cmake -E tar xf "$top/$zip" Paarfix/LICENSE.txt)
  if ! cmp -s <(sed 's/$/\r/' LICENSE) "$unpacked/Paarfix/LICENSE.txt"; then
    echo "test-win32: $zip: Paarfix/LICENSE.txt is not the licence" >&2
    exit 1
  fi
done
rm -rf "$unpacked"
for exe in build/windows-x64/paarfix-*-win64-setup.exe build/windows-x86/paarfix-*-win32-setup.exe; do
  [ -f "$exe" ] || { echo "test-win32: no installer $exe: is nsis installed?" >&2; exit 1; }
  echo "$exe: $(stat -c %s "$exe") bytes"
done
# The stripped 64-bit program may take 400 KB at most.
size=$(stat -c %s build/windows-x64/paarfix.exe)
limit=409600
echo "build/windows-x64/paarfix.exe: $size bytes (at most $limit)"
[ "$size" -le "$limit" ] || { echo "test-win32: paarfix.exe is larger than $limit bytes" >&2; exit 1; }

echo "== Wine: the black-box tests under Xvfb"
# The 32-bit program needs 32-bit Wine (Debian's wine32:i386) beside wine64.
if [ ! -x /usr/lib/wine/wine ]; then
  echo "test-win32: /usr/lib/wine/wine is missing: install wine32:i386" >&2
  exit 1
fi
export WINEPREFIX=$top/build/wine-test
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
source scripts/wine-prefix.sh
paarfix_wine_session
# A new prefix each run: nothing of an earlier run's registry carries over.
paarfix_wine_prefix
wineserver -p >/dev/null 2>&1
for arch in x64 x86; do
  echo "== Wine: build/windows-$arch"
  PAARFIX_WIN32_BUILD=$top/build/windows-$arch build/win32-host/tests/frontends/win32/win32_wine_tests "$@"
done
