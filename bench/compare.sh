#!/usr/bin/env bash
# Compares the generation benchmark of a base commit with the working tree's:
#
#   bench/compare.sh BASE [ROUNDS] [FIRST LAST]
#
# Builds BASE in a separate work tree (build-compare/), with today's benchmark sources so that both
# are measured the same way (CPU time of the thread), builds the working tree's benchmark, runs
# the two alternately ROUNDS times (3 by default) over seeds FIRST..LAST (1..20), and prints for each
# size × call the median over the rounds of both medians and both 95th percentiles, the ratios
# base / today, and both signatures.
set -euo pipefail
cd "$(dirname "$0")/.."
base="${1:?usage: bench/compare.sh BASE [ROUNDS] [FIRST LAST]}"
rondas="${2:-3}"
sementes=("${3:-1}" "${4:-20}")
pasta=build-compare

git worktree remove --force "$pasta/base" 2>/dev/null || rm -rf "$pasta/base"
mkdir -p "$pasta"
git worktree add --detach "$pasta/base" "$base" > /dev/null
cp bench/CMakeLists.txt bench/*.cpp bench/*.h "$pasta/base/bench/"
# A base from before the logic took its rooms includes its headers straight from logic/.
if [ ! -f "$pasta/base/logic/tabuleiro/Tabuleiro.h" ]; then
  sed -i -E 's|"logic/[a-z]+/(\w+\.h)"|"logic/\1"|' "$pasta"/base/bench/*.cpp "$pasta"/base/bench/*.h
fi
# A base from before the logic headers took their present names includes them by the old ones.
if [ ! -f "$pasta/base/logic/Tabuleiro.h" ] && [ ! -f "$pasta/base/logic/tabuleiro/Tabuleiro.h" ]; then
  sed -i -e 's|"logic/Gerador.h"|"UnitOmbrixGerador.h"|' -e 's|"logic/Tabuleiro.h"|"UnitOmbrixTipos.h"|' \
    -e 's|"bench/GeracaoMedida.h"|"GeracaoMedida.h"|' -e 's|"bench/Percentil.h"|"Percentil.h"|' \
    "$pasta"/base/bench/*.cpp "$pasta"/base/bench/*.h
  echo 'target_include_directories(ombrix_geracao_medida PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})' \
    >> "$pasta/base/bench/CMakeLists.txt"
fi
for arvore in "$pasta/base" .; do
  destino="$pasta/build-$( [ "$arvore" = . ] && echo hoje || echo base )"
  cmake -S "$arvore" -B "$destino" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_WITH_QT=OFF \
    > /dev/null
  cmake --build "$destino" --target ombrix_bench > /dev/null
done

# Results of an earlier run with more rounds must not join this one's.
rm -f "$pasta"/base-*.txt "$pasta"/hoje-*.txt
for ((r = 1; r <= rondas; ++r)); do
  for lado in base hoje; do
    "$pasta/build-$lado/bench/ombrix_bench" "${sementes[@]}" > "$pasta/$lado-$r.txt"
  done
done

# Rows: size, call, then med, p95, max, puzzles, nodes, failures, us/cand, us/node.
awk -v rondas="$rondas" '
  function mediana(lista,    n, v, i, j, t) {
    n = split(lista, v, " ")
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  FNR == 1 { lado = (FILENAME ~ /\/base-/) ? "base" : "hoje"; next }
  /^assinatura/ { assinatura[lado] = $2; next }
  /^memoria/ { memoria[lado] = $3; next }
  {
    chamada = $2; for (i = 3; i <= NF - 8; ++i) chamada = chamada " " $i
    chave = sprintf("%-6s %-28s", $1, chamada)
    if (!(chave in visto)) { visto[chave] = 1; ordem[++linhas] = chave }
    med[lado, chave] = med[lado, chave] " " $(NF - 7)
    p95[lado, chave] = p95[lado, chave] " " $(NF - 6)
  }
  END {
    printf("%-35s %10s %10s %7s %10s %10s %7s\n", "CPU ms, median of " rondas " rounds", "med base", "med hoje", "x", "p95 base", "p95 hoje", "x")
    for (l = 1; l <= linhas; ++l) {
      k = ordem[l]
      mb = mediana(med["base", k]); mh = mediana(med["hoje", k])
      pb = mediana(p95["base", k]); ph = mediana(p95["hoje", k])
      printf("%-35s %10.3f %10.3f %7.2f %10.3f %10.3f %7.2f\n", k, mb, mh, (mh > 0 ? mb / mh : 0), pb, ph, (ph > 0 ? pb / ph : 0))
    }
    printf("assinatura base %s, hoje %s\nmemoria maxima base %s MB, hoje %s MB\n", assinatura["base"], assinatura["hoje"], memoria["base"], memoria["hoje"])
  }' "$pasta"/base-*.txt "$pasta"/hoje-*.txt
git worktree remove --force "$pasta/base"
