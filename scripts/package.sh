#!/usr/bin/env bash
# Builds every deliverable of this machine and leaves them together in build/dist/:
# the Debian package, the 64-bit and the 32-bit Windows zip and installer, and the
# browser site's zip.
#   bash scripts/package.sh
# Sets up what the builds need first (scripts/setup.sh deb web windows).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
dist=$top/build/dist

# One deliverable a line: the preset that builds it, the target, and its file below
# build/<preset>/ (a pattern that matches exactly one file).
deliverables=(
  "deb          paarfix_deb  paarfix_*_amd64.deb"
  "windows-x64  paarfix_zip  paarfix-*-win64.zip"
  "windows-x64  paarfix_installer  paarfix-*-win64-setup.exe"
  "windows-x86  paarfix_zip  paarfix-*-win32.zip"
  "windows-x86  paarfix_installer  paarfix-*-win32-setup.exe"
  "web          all          paarfix-web.zip"
)

bash scripts/setup.sh deb web windows
export NODE_PATH=/usr/share/nodejs
rm -rf "$dist"
mkdir -p "$dist"
configured=" "
for row in "${deliverables[@]}"; do
  read -r preset target pattern <<<"$row"
  if [[ $configured != *" $preset "* ]]; then
    cmake --preset "$preset" >/dev/null
    configured+="$preset "
  fi
  echo "== $preset: $target"
  cmake --build --preset "$preset" -j "$jobs" --target "$target"
  # A leftover of an earlier version would match as well: the newest is this build's.
  file=$(ls -t build/"$preset"/$pattern 2>/dev/null | head -n 1)
  [ -n "$file" ] || { echo "package: $target of $preset left no build/$preset/$pattern" >&2; exit 1; }
  cp "$file" "$dist/"
done
echo "== build/dist:"
(cd "$dist" && ls -l --time-style=+ | awk 'NR > 1 { printf "%12d  %s\n", $5, $NF }')
