#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ ! -x build/ui/ombrix ]; then
  echo "Ombrix foi compilado; a janela do jogo ainda não existe nesta versão."
  exit 0
fi
exec build/ui/ombrix
