#!/usr/bin/env bash
# Builds boardshot and photographs the main window's board (its frame and top-left
# six cards, after a deal with their pairs turned up) at 100 %, 150 % and 200 % on
# the offscreen platform, from the checkout's own pictures, then puts the three
# side by side in docs/board-scales.png. Each run deals anew, so the cards differ.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/dev"
cd "$top"
cmake --preset dev >/dev/null
cmake --build --preset dev --target boardshot -j 8
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for scale in 1 1.5 2; do
  "$build/tools/boardshot" --scale "$scale" "$shots/$scale.png"
done
mkdir -p "$top/docs"
"$build/tools/boardshot" --combine "$top/docs/board-scales.png" "$shots/1.png" "$shots/1.5.png" "$shots/2.png"
