#!/usr/bin/env bash
# Opens the explained solution of a puzzle that needs an assumption by its key, on a virtual
# screen with the accessibility bus, and reads its steps through the bus as a screen reader does.
set -euo pipefail
programa="$1"
cli="$2"
pasta="$(cd "$(dirname "$0")" && pwd)"
# A first start, with none of the user's settings, opening the game made here.
configuracao="$(mktemp -d)"
trap 'rm -rf "$configuracao"' EXIT
export XDG_CONFIG_HOME="$configuracao" XDG_DATA_HOME="$configuracao/dados"
"$cli" gerar --tamanho 7 --nivel muito-dificil --semente 3 --saida "$configuracao/jogo.obx" \
  > /dev/null
"$pasta/../comum/ecra_virtual.sh" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" "$2" > /dev/null 2> "$3" &
  ombrix=$!
  trap "kill $ombrix 2> /dev/null" EXIT
  OMBRIX_PID=$ombrix /usr/bin/python3 "$1" || { echo "--- ombrix:"; cat "$3"; exit 1; }
' "$programa" "$pasta/ler_explicacao.py" "$configuracao/jogo.obx" "$configuracao/ombrix.err" \
  2> >(grep -v "fd limit\|dbus-daemon\|SpiRegistry" >&2)
