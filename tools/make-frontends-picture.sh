#!/usr/bin/env bash
# Photographs the main window as each front-end shows it at 100 %, in one state (a
# deal with the first two cards of the top row turned up as a pair) and writes the
# three side by side, captioned, to docs/frontends.png: the Linux desktop (Qt on the
# offscreen platform, the window without a title bar), Windows (the Win32 program
# under Wine in Xvfb, with Wine's caption and menu bar) and the browser (headless
# Chromium, the page's own window). Builds the dev, windows-x64 and web presets first.
# Needs only what scripts/setup.sh installs. Each run deals anew: the pair's picture
# is the one the Windows program happens to turn up, and the others deal until they
# show the same.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=4
export NODE_PATH=/usr/share/nodejs
for preset in dev windows-x64 web; do
  echo "== $preset: build"
  cmake --preset "$preset" >/dev/null
done
cmake --build --preset dev --target boardshot frontshot_win32 -j "$jobs"
cmake --build --preset windows-x64 -j "$jobs"
cmake --build --preset web -j "$jobs"

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

echo "== Windows: under Wine in Xvfb"
# A subshell: the Wine session's own exit trap stops its X server and Wine there.
(
  export WINEPREFIX=$top/build/wine-shot
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  source scripts/wine-prefix.sh
  paarfix_wine_session
  paarfix_wine_prefix
  wineserver -p >/dev/null 2>&1
  build/dev/tools/frontshot_win32 "$shots" >"$shots/win32.log" || { cat "$shots/win32.log" >&2; exit 1; }
)
slot=$(cat "$shots/slot")
echo "the pair turned up: slot $slot"

echo "== browser: headless Chromium"
python3 tools/frontends/web_window.py --site build/web/site "$slot" "$shots/web.png"

echo "== Linux desktop: Qt on the offscreen platform"
build/dev/tools/boardshot --window "$slot" "$shots/qt.png"

mkdir -p docs
build/dev/tools/boardshot --captioned docs/frontends.png \
  "$shots/qt.png" "Linux desktop (Qt)" \
  "$shots/win32.ppm" "Windows (Win32, here under Wine)" \
  "$shots/web.png" "Browser (WebAssembly)"
echo "docs/frontends.png: $(stat -c %s docs/frontends.png) bytes"
