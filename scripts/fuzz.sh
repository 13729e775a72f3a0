#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (seconds per target, 60 by
# default), starting from the seed files in tests/fixtures: the .obx reader, the grid-of-numbers
# reader, a saved game's extra section with resuming and the record of solved games (the logic
# alone, without Qt); then the picture reader and the settings file (a configuration with Qt).
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOMBRIX_WITH_QT=OFF -DOMBRIX_FUZZ=ON > /dev/null
cmake --build build-fuzz --target fuzz_leitor fuzz_grelha fuzz_jogo fuzz_estatisticas
CXX=clang++ cmake -S . -B build-fuzz-qt -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOMBRIX_FUZZ=ON > /dev/null
cmake --build build-fuzz-qt --target fuzz_foto fuzz_definicoes
for alvo in "build-fuzz fuzz_leitor obx" "build-fuzz fuzz_grelha grelhas" \
  "build-fuzz fuzz_jogo jogos" "build-fuzz fuzz_estatisticas estatisticas" \
  "build-fuzz-qt fuzz_foto imagens" "build-fuzz-qt fuzz_definicoes definicoes"; do
  read -r pasta programa sementes <<< "$alvo"
  mkdir -p "$pasta/corpus-$programa"
  # The progress lines go to a log; a failure shows its end, where libFuzzer reports the fault.
  if ! QT_QPA_PLATFORM=offscreen "$pasta/tests/fuzz/$programa" -max_total_time="$segundos" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$pasta/corpus-$programa" \
    "tests/fixtures/$sementes" > "$pasta/$programa.log" 2>&1; then
    tail -n 60 "$pasta/$programa.log"
    exit 1
  fi
  echo "$programa:"
  grep -E '^(Done|stat::)' "$pasta/$programa.log"
done
