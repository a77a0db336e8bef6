#!/usr/bin/env bash
# Start-up under Wine in Xvfb, beside the floor: time from CreateProcess to the first
# full paint of the 24 card backs, and to the floor's green client area, in
# alternation in one Wine session; medians.
#   bash bench/win32/startup.sh [RUNS]   (after cmake --build --preset windows-x64)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$top/build/windows-x64
runs=${1:-20}
for exe in paarfix.exe paarfix_floor.exe paarfix_startup_bench.exe; do
  [ -f "$build/$exe" ] || { echo "startup: $build/$exe is missing; build the windows-x64 preset" >&2; exit 1; }
done
session=$(mktemp -d)
export WINEPREFIX=$top/build/wine-bench WINEDEBUG=-all
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$session"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$session/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$session/display")
# The prefix is made once and kept: a new one would take longer than the runs.
source "$top/scripts/wine-prefix.sh"
[ -d "$WINEPREFIX/drive_c" ] || paarfix_wine_prefix
wineserver -p >/dev/null 2>&1
cd "$top"
wine "$build/paarfix_startup_bench.exe" "$(winepath -w "$build/paarfix.exe")" \
  "$(winepath -w "$build/paarfix_floor.exe")" "$runs" </dev/null
