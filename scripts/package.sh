#!/usr/bin/env bash
# Builds the Debian package build-pacote/ombrix_<version>_<arch>.deb: a release build with
# Debian's hardening flags, the programs in /usr/games as the policy wants for games.
# Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B build-pacote -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_BINDIR=games "$@" \
  > /dev/null
cmake --build build-pacote
rm -f build-pacote/ombrix_*.deb
(cd build-pacote && cpack -G DEB)
if command -v lintian > /dev/null; then
  lintian build-pacote/ombrix_*.deb || true
fi
ls build-pacote/ombrix_*.deb
