#!/usr/bin/env bash
# Start-up under Wine in Xvfb, beside the floor: time from CreateProcess to the first
# full paint of the 24 card backs, and to the floor's green client area, one after
# the other in one Wine session, the order changing every run; the medians of each
# order and of both.
#   bash bench/win32/startup.sh [RUNS]   (after cmake --build --preset windows-x64)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$top/build/windows-x64
runs=${1:-20}
# The preset builds the program alone; the floor and the timer are the benchmark's.
(cd "$top" && cmake --preset windows-x64 >/dev/null &&
  cmake --build --preset windows-x64 --target paarfix paarfix_floor paarfix_startup_bench >/dev/null)
for exe in paarfix.exe paarfix_floor.exe paarfix_startup_bench.exe; do
  [ -f "$build/$exe" ] || { echo "startup: $build/$exe is missing; build the windows-x64 preset" >&2; exit 1; }
done
export WINEPREFIX=$top/build/wine-bench WINEDEBUG=-all
source "$top/scripts/wine-prefix.sh"
paarfix_wine_session
# The prefix is made once and kept: a new one would take longer than the runs.
[ -d "$WINEPREFIX/drive_c" ] || paarfix_wine_prefix
wineserver -p >/dev/null 2>&1
cd "$top"
wine "$build/paarfix_startup_bench.exe" "$(winepath -w "$build/paarfix.exe")" \
  "$(winepath -w "$build/paarfix_floor.exe")" "$runs" </dev/null
