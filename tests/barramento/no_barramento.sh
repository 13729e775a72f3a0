#!/usr/bin/env bash
# Runs Ombrix on a virtual screen of its own, with a session bus, the accessibility bus and Qt's
# bridge switched on, and a reader that reads it through the bus as a screen reader does; what
# the program said on stderr is shown when the reading fails.
# Usage: no_barramento.sh READER.py OMBRIX [ARGUMENTS FOR OMBRIX...]
# A first start: none of the user's kept settings (a size other than 9 x 9, say), no game left
# unfinished to resume, a home and a working folder of its own (what the file dialogs list), and
# the C locale, so that what the window writes in Portuguese is the program's doing.
set -euo pipefail
leitor="$(realpath "$1")"
programa="$(realpath "$2")"
shift 2
comum="$(cd "$(dirname "$0")/../comum" && pwd)"
configuracao="$(mktemp -d)"
trap 'rm -rf "$configuracao"' EXIT
mkdir "$configuracao/casa"
cd "$configuracao/casa"
export HOME="$configuracao/casa" XDG_CONFIG_HOME="$configuracao" \
  XDG_DATA_HOME="$configuracao/dados" LC_ALL=C.UTF-8
"$comum/ecra_virtual.sh" dbus-run-session -- bash -c '
  erros="$1" leitor="$2"
  shift 2
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" > /dev/null 2> "$erros" &
  ombrix=$!
  trap "kill $ombrix 2> /dev/null" EXIT
  OMBRIX_PID=$ombrix /usr/bin/python3 "$leitor" || { echo "--- ombrix:"; cat "$erros"; exit 1; }
' bash "$configuracao/ombrix.err" "$leitor" "$programa" "$@" \
  2> >(grep -v "fd limit\|dbus-daemon\|SpiRegistry" >&2)
