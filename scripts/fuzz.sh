#!/usr/bin/env bash
# Builds the fuzz targets of the .obx reader and of the grid-of-numbers reader with clang and runs
# each for a bounded time (seconds per target, 60 by default), starting from the seed
# files in tests/fixtures.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOMBRIX_WITH_QT=OFF -DOMBRIX_FUZZ=ON > /dev/null
cmake --build build-fuzz --target fuzz_leitor fuzz_grelha
for alvo in "fuzz_leitor obx" "fuzz_grelha grelhas"; do
  read -r programa sementes <<< "$alvo"
  mkdir -p "build-fuzz/corpus-$programa"
  # The progress lines go to a log; a failure shows its end, where libFuzzer reports the fault.
  if ! "build-fuzz/tests/fuzz/$programa" -max_total_time="$segundos" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "build-fuzz/corpus-$programa" \
    "tests/fixtures/$sementes" > "build-fuzz/$programa.log" 2>&1; then
    tail -n 60 "build-fuzz/$programa.log"
    exit 1
  fi
  echo "$programa:"
  grep -E '^(Done|stat::)' "build-fuzz/$programa.log"
done
