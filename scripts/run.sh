#!/usr/bin/env bash
# Installs what is missing, builds (cmake options pass through: -DOMBRIX_WITH_FOTO=OFF), and
# starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Ombrix foi compilado, mas não há ecrã (DISPLAY e WAYLAND_DISPLAY estão vazios)."
  echo "Para o abrir num ecrã virtual: xvfb-run -a build/ui/ombrix"
  echo "Sem janela: QT_QPA_PLATFORM=offscreen build/ui/ombrix, ou build/cli/ombrix-cli --help"
  exit 1
fi
exec build/ui/ombrix
