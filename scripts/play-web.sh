#!/usr/bin/env bash
# Sets up what the browser front-end's build needs (scripts/setup.sh web), builds its
# site and serves it on http://127.0.0.1:8000/ (this machine only) until Ctrl+C. The
# site in build/web/site, or its zip in build/web/paarfix-web.zip, can go on any
# static web server as it is.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
bash "$top/scripts/setup.sh" web
cd "$top"
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
exec python3 "$top/frontends/web/serve.py" "$top/build/web/site" 8000
