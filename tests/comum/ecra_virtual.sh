#!/usr/bin/env bash
# Runs a command on a virtual screen of its own and returns only once that screen is gone.
# xvfb-run picks a display by a look at the lock files and does not wait for its server to end:
# a server still ending can remove the next one's socket, and the next window then finds no
# screen. Here the server picks a free display itself and is waited for. Without -noreset the
# server resets each time its last client leaves (the bus launcher setting its root property, say),
# and a window connecting during that reset finds no screen.
set -euo pipefail
numero="$(mktemp)"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3> "$numero" 2> /dev/null &
servidor=$!
terminar() {
  kill "$servidor" 2> /dev/null || true
  wait "$servidor" 2> /dev/null || true
  rm -f "$numero"
}
trap terminar EXIT
# The number is written once the server takes connections.
for _ in $(seq 300); do
  grep -q . "$numero" && break
  kill -0 "$servidor" 2> /dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q . "$numero" || { echo "Xvfb did not answer within 30 s" >&2; exit 1; }
set +e
DISPLAY=":$(head -n 1 "$numero")" "$@"
resultado=$?
set -e
exit "$resultado"
