#!/usr/bin/env bash
# Builds the .obx reader's fuzz target with clang and runs it for a bounded time (seconds, 60 by
# default), starting from the seed files in tests/fixtures/obx.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOMBRIX_WITH_QT=OFF -DOMBRIX_FUZZ=ON > /dev/null
cmake --build build-fuzz --target fuzz_leitor
mkdir -p build-fuzz/corpus
# The progress lines go to a log; a failure shows its end, where libFuzzer reports the fault.
if ! build-fuzz/tests/fuzz/fuzz_leitor -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/corpus tests/fixtures/obx > build-fuzz/fuzz.log 2>&1; then
  tail -n 60 build-fuzz/fuzz.log
  exit 1
fi
grep -E '^(Done|stat::)' build-fuzz/fuzz.log
