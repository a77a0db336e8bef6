#!/usr/bin/env bash
# Builds the picture decoder's fuzz target with clang and runs it for the given number
# of seconds (default 60), starting from the generated seed corpus and, when it is there,
# the shared bitmap test suite. The target is the whole decoder of bitmap/, headers to
# pixels, with coverage guidance throughout; it needs no Qt, and the build leaves Qt out.
# libFuzzer's log goes to build/fuzz/fuzz.log and its findings to build/fuzz/findings/;
# a finding fails the script.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$top/build/fuzz"

(cd "$top" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$(nproc)" --target bitmap_fuzzer bitmap_seeds)

rm -rf "$build/seeds"
mkdir -p "$build/seeds" "$build/corpus" "$build/findings"
"$build/fuzz/bitmap_seeds" "$build/seeds"
inputs=("$build/corpus" "$build/seeds")
for sub in g q b x; do
  if [ -d "$top/../shared/bmpsuite/$sub" ]; then
    inputs+=("$top/../shared/bmpsuite/$sub")
  fi
done

# One input may decode a picture of up to 64 MiB (the decoder's cap); an allocation past
# 65 MiB is a finding, as is an input that takes longer than 10 s.
echo "fuzz: running the picture decoder for $seconds s"
if ! "$build/fuzz/bitmap_fuzzer" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=65 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/" \
  "${inputs[@]}" >"$build/fuzz.log" 2>&1; then
  tail -n 60 "$build/fuzz.log"
  echo "fuzz: finding in $build/findings/" >&2
  exit 1
fi
grep '^stat::' "$build/fuzz.log"
