#!/usr/bin/env bash
# Whole-process figures under Xvfb, each beside a bare Qt main window built in the
# same tree: time from exec to the first full paint, peak memory, and the context
# switches of an idle process.
#
#   bash bench/qt/startup.sh [-b BUILD_DIR] [-n RUNS] [-r IDLE_ROUNDS] [-i IDLE_SECONDS] [-s SETTLE_SECONDS] [-v]
#
# BUILD_DIR (default build/bench, the bench preset's) must hold the targets paarfix,
# paarfix_firstpaint, paarfix_floor and paarfix_xfocus, e.g.
#   cmake --preset bench
#   cmake --build --preset bench --target paarfix paarfix_firstpaint paarfix_floor paarfix_xfocus
# The programs run in the project's top folder, where the pictures are. The game
# and the floor run in alternation in one X session; medians are reported.
# -v lists the context switches of every thread in the idle rounds.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build/bench
runs=20
idle_rounds=3
idle_seconds=10
settle_seconds=3
verbose=0
under_xvfb=0

while [ $# -gt 0 ]; do
  case $1 in
    -b) build=$(cd "$2" && pwd); shift 2 ;;
    -n) runs=$2; shift 2 ;;
    -r) idle_rounds=$2; shift 2 ;;
    -i) idle_seconds=$2; shift 2 ;;
    -s) settle_seconds=$2; shift 2 ;;
    -v) verbose=1; shift ;;
    --under-xvfb) under_xvfb=1; shift ;;
    *) echo "usage: $0 [-b BUILD_DIR] [-n RUNS] [-r IDLE_ROUNDS] [-i IDLE_SECONDS] [-s SETTLE_SECONDS] [-v]" >&2; exit 2 ;;
  esac
done

game=$build/bench/qt/paarfix_firstpaint
floor=$build/bench/qt/paarfix_floor
program=$build/frontends/qt/ui/paarfix
focus=$build/bench/qt/paarfix_xfocus
for exe in "$game" "$floor" "$program"; do
  [ -x "$exe" ] || { echo "startup: $exe is missing; build it first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "startup: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }
[ -f "$root/Bilder/SpielKarten/Deckblatt.bmp" ] || { echo "startup: no pictures under $root/Bilder" >&2; exit 1; }

# One X server for the whole session.
if [ "$under_xvfb" -eq 0 ]; then
  args=(-b "$build" -n "$runs" -r "$idle_rounds" -i "$idle_seconds" -s "$settle_seconds")
  [ "$verbose" -eq 1 ] && args+=(-v)
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "${BASH_SOURCE[0]}" "${args[@]}" --under-xvfb
fi
unset SESSION_MANAGER
export QT_QPA_PLATFORM=xcb

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime

# The median of the numbers on stdin.
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Microseconds from exec to the first full paint. The start time is taken in the
# subshell that then replaces itself with the program.
first_paint() {
  local out
  out=$(cd "$root" && exec "$1" "${EPOCHREALTIME//[.,]/}")
  [[ $out =~ firstpaint_us=([0-9]+) ]] || { echo "startup: $1 printed no time" >&2; exit 1; }
  echo "${BASH_REMATCH[1]}"
}

# Peak resident memory in KiB over the whole run, by /usr/bin/time -v.
peak_memory() {
  (cd "$root" && /usr/bin/time -v -o "$tmp/time" "$1" "${EPOCHREALTIME//[.,]/}" >/dev/null)
  awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$tmp/time"
}

# "tid name switches" for every thread of a process.
thread_switches() {
  local task
  for task in /proc/"$1"/task/*; do
    [ -r "$task/status" ] || continue
    awk -v tid="${task##*/}" '
      /^Name:/ { name = $2 }
      /^(voluntary|nonvoluntary)_ctxt_switches:/ { sum += $2 }
      END { print tid, name, sum }' "$task/status"
  done
}

# Context switches of all threads over idle_seconds, after settle_seconds. The
# window (titled $2) is given the keyboard focus first, as a window manager would
# give it, so that a focused field would show a blinking cursor if it had one.
idle_switches() {
  local pid before after
  (cd "$root" && exec "$1") &
  pid=$!
  if [ -x "$focus" ]; then
    "$focus" "$2" || echo "startup: $2 did not get the focus" >&2
  fi
  sleep "$settle_seconds"
  thread_switches "$pid" >"$tmp/before"
  sleep "$idle_seconds"
  thread_switches "$pid" >"$tmp/after"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  if [ "$verbose" -eq 1 ]; then
    join "$tmp/before" "$tmp/after" | awk -v prog="${1##*/}" '{ printf "    %s thread %s (%s): %d\n", prog, $1, $2, $5 - $3 }' >&2
  fi
  before=$(awk '{ s += $3 } END { print s + 0 }' "$tmp/before")
  after=$(awk '{ s += $3 } END { print s + 0 }' "$tmp/after")
  echo $((after - before))
}

echo "startup: $runs runs each of paarfix_firstpaint and paarfix_floor, alternating" >&2
: >"$tmp/paint.game"; : >"$tmp/paint.floor"; : >"$tmp/mem.game"; : >"$tmp/mem.floor"
# One of each first, not counted: the first runs fill the file cache.
first_paint "$game" >/dev/null
first_paint "$floor" >/dev/null
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then order=(game floor); else order=(floor game); fi
  for who in "${order[@]}"; do
    if [ "$who" = game ]; then exe=$game; else exe=$floor; fi
    first_paint "$exe" >>"$tmp/paint.$who"
    peak_memory "$exe" >>"$tmp/mem.$who"
  done
done

echo "startup: $idle_rounds idle rounds of ${idle_seconds} s each of paarfix and paarfix_floor" >&2
: >"$tmp/idle.game"; : >"$tmp/idle.floor"
for ((i = 0; i < idle_rounds; i++)); do
  idle_switches "$program" Paarfix >>"$tmp/idle.game"
  idle_switches "$floor" Floor >>"$tmp/idle.floor"
done

paint_game=$(median <"$tmp/paint.game")
paint_floor=$(median <"$tmp/paint.floor")
mem_game=$(median <"$tmp/mem.game")
mem_floor=$(median <"$tmp/mem.floor")
idle_game=$(median <"$tmp/idle.game")
idle_floor=$(median <"$tmp/idle.floor")

awk -v pg="$paint_game" -v pf="$paint_floor" -v mg="$mem_game" -v mf="$mem_floor" \
    -v ig="$idle_game" -v if_="$idle_floor" -v runs="$runs" -v rounds="$idle_rounds" -v secs="$idle_seconds" \
    -v igall="$(tr '\n' ' ' <"$tmp/idle.game")" -v ifall="$(tr '\n' ' ' <"$tmp/idle.floor")" '
  function verdict(ok) { return ok ? "met" : "NOT met" }
  BEGIN {
    printf "%-34s %12s %12s %12s  %s\n", "figure", "paarfix", "floor", "ratio/diff", "target"
    printf "%-34s %12.1f %12.1f %11.2fx  <= 1.1x: %s\n", "first full paint, ms (median of " runs ")",
           pg / 1000, pf / 1000, pg / pf, verdict(pg <= 1.1 * pf)
    printf "%-34s %12.1f %12.1f %+10.1f M  <= +8 MiB: %s\n", "peak memory, MiB (median of " runs ")",
           mg / 1024, mf / 1024, (mg - mf) / 1024, verdict(mg - mf <= 8 * 1024)
    printf "%-34s %12d %12d %+11d  own wakeups 0: %s\n", "context switches in " secs " s idle",
           ig, if_, ig - if_, verdict(ig <= if_)
    printf "  (idle rounds: paarfix %s| floor %s)\n", igall, ifall
  }'
