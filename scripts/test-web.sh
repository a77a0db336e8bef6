#!/usr/bin/env bash
# The browser front-end's test stage: builds the site with the web preset, then plays
# it in headless Chromium through the DevTools protocol, the site served on
# 127.0.0.1 only. Exits non-zero on any failure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

bash "$top/scripts/setup.sh" web-test

echo "== browser front-end"
cd "$top"
# Debian's emscripten runs its tools on Node with Debian's JavaScript modules, also
# where the machine's node is another one.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
PYTHONDONTWRITEBYTECODE=1 PAARFIX_WEB_SITE="$top/build/web/site" \
  python3 "$top/tests/frontends/web/run_tests.py"
