#!/usr/bin/env bash
# Inside the virtual screen's session: the accessibility bus, Orca, then the player.
# Usage: sessao_orca.sh PLAYER.py ARGUMENT
set -euo pipefail
pasta="$(cd "$(dirname "$0")" && pwd)"
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null &
barramento=$!
/usr/bin/python3 "$pasta/lancar_orca.py" --debug-file="$HOME/orca.log" > "$HOME/orca.out" 2>&1 &
orca=$!
# Orca is waited for: the next Orca of this user refuses to start while this one lives.
parar() {
  kill "$orca" 2> /dev/null || true
  for _ in $(seq 50); do
    kill -0 "$orca" 2> /dev/null || break
    sleep 0.2
  done
  kill -9 "$orca" "$barramento" 2> /dev/null || true
  # speech-dispatcher, which Orca started, and its voice: everything run from this home.
  pkill -f -- "$HOME/" 2> /dev/null || true
  wait 2> /dev/null || true
}
trap parar EXIT
/usr/bin/python3 "$1" "$2" "$HOME/orca.log"
