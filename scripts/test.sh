#!/usr/bin/env bash
# Installs what is missing, builds (cmake options pass through: -DOMBRIX_WITH_FOTO=OFF), and runs
# every test; then the logic tests once more with their assertions alive (the fast search engine
# checked against the logic engine at every step); then the web page, in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-verificacoes -G Ninja -DOMBRIX_WITH_QT=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" > /dev/null
cmake --build build-verificacoes --target ombrix_logic_tests
ctest --test-dir build-verificacoes --output-on-failure -j2

# The web page: the engine built into WebAssembly, played in Debian's Chromium without a screen,
# then by keys on a virtual screen with Orca listening.
scripts/web.sh --construir
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && npm test)
tests/orca/ouvir_orca.sh tests/web/ouvir_orca.py build-web/site
