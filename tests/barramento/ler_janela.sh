#!/usr/bin/env bash
# Starts a session bus with the accessibility bus on a virtual screen, runs Ombrix with Qt's
# bridge switched on, and reads its window through the bus; what the program said on stderr is
# shown when the reading fails.
set -euo pipefail
programa="$1"
pasta="$(dirname "$0")"
# A first start: none of the user's kept settings (a size other than 9 x 9, say) and no game
# left unfinished to resume.
configuracao="$(mktemp -d)"
trap 'rm -rf "$configuracao"' EXIT
export XDG_CONFIG_HOME="$configuracao" XDG_DATA_HOME="$configuracao/dados"
"$pasta/../comum/ecra_virtual.sh" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" > /dev/null 2> "$2" &
  ombrix=$!
  trap "kill $ombrix 2> /dev/null" EXIT
  OMBRIX_PID=$ombrix /usr/bin/python3 "$1" || { echo "--- ombrix:"; cat "$2"; exit 1; }
' "$programa" "$pasta/ler_janela.py" "$configuracao/ombrix.err" 2> >(grep -v "fd limit" >&2)
