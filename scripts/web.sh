#!/usr/bin/env bash
# Builds the engine into WebAssembly and the page beside it in build-web/site, then serves them on
# http://localhost:8080 (PORT=… for another port). With --construir, builds only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Debian's Emscripten runs its tools with the machine's Node.js, which may not look where Debian
# keeps the modules they need.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-web
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp web/pagina/* build-web/ombrix.mjs build-web/ombrix.wasm "$site"/
cp data/icones/pt.quelmar.Ombrix.svg "$site"/icone.svg
for lado in 192 512; do
  rsvg-convert -w "$lado" -h "$lado" data/icones/pt.quelmar.Ombrix.svg -o "$site/icone-$lado.png"
done
[ "${1:-}" = --construir ] && exit 0
porta="${PORT:-8080}"
echo "Ombrix no navegador: http://localhost:$porta"
exec python3 -m http.server "$porta" --bind 127.0.0.1 --directory "$site"
