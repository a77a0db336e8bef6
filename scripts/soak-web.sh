#!/usr/bin/env bash
# Runs every browser test ROUNDS times (default 20) on a snapshot of the built site and
# the tests, while one busy loop per core keeps every core it may use loaded, and
# ends with one line per failing test and "N of M rounds passed". Not part of the test
# run: a test that fails here only on a loaded machine is one that races.
#
#   bash scripts/soak-web.sh [ROUNDS]        every core of the machine
#   taskset -c 0-3 bash scripts/soak-web.sh  only cores 0 to 3 (busy loops included),
#                                            so that others sharing the machine keep theirs
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-20}
site="$top/build/web/site"
[ -f "$site/index.html" ] || { echo "no site at $site: build it with cmake --preset web" >&2; exit 2; }

# A snapshot, so that building or editing while the soak runs changes nothing of it.
work=$(mktemp -d /tmp/paarfix-soak-XXXXXX)
spinners=()
cleanup() {
  for pid in "${spinners[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/tests/frontends" "$work/frontends/web"
cp -r "$site" "$work/site"
cp -r "$top/tests/frontends/web" "$work/tests/frontends/web"
cp "$top/frontends/web/serve.py" "$work/frontends/web/serve.py"

# One busy loop per core this script may run on, at the lowest priority, so that the
# tests always find every core taken but are never starved outright.
cores=$(nproc)
for _ in $(seq "$cores"); do
  nice -n 19 sh -c 'while :; do :; done' &
  spinners+=("$!")
done
echo "== soak: $rounds rounds of the browser tests, $cores cores busy"

passed=0
failures="$work/failures"
: >"$failures"
for round in $(seq "$rounds"); do
  log="$work/round-$round.log"
  start=$(date +%s)
  if PYTHONDONTWRITEBYTECODE=1 PAARFIX_WEB_SITE="$work/site" \
      python3 "$work/tests/frontends/web/run_tests.py" >"$log" 2>&1; then
    passed=$((passed + 1))
  fi
  grep -E '^(FAIL|ERROR):' "$log" | sed "s/^/round $round: /" >>"$failures" || true
  echo "round $round: $(tail -n 1 "$log") ($(( $(date +%s) - start )) s)"
done
cat "$failures"
echo "soak: $passed of $rounds rounds passed"
[ "$passed" -eq "$rounds" ]
