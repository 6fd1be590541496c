#!/usr/bin/env bash
# Builds fuzz/zld_load with clang into BUILD_DIR and runs it for a few
# seconds, seeded with the drawing files of tests/data.
#   fuzz/run_smoke.sh BUILD_DIR [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: run_smoke.sh BUILD_DIR [SECONDS]}"
seconds="${2:-5}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ > "$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j 2

corpus="$build/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
cp "$here"/../tests/data/*.zld "$corpus"/
"$build/zld_load" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 \
  -print_final_stats=1 "$corpus"
