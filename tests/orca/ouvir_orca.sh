#!/usr/bin/env bash
# Plays Ombrix by keys with the Orca screen reader listening, as a blind player does: a virtual
# screen, a session bus with the accessibility bus, speech-dispatcher speaking into a silent
# audio driver, everything in European Portuguese, and Orca with its default settings.
# Usage: ouvir_orca.sh PLAYER.py ARGUMENT (the window's program, or the web page's folder)
set -euo pipefail
jogador="$(realpath "$1")"
programa="$(realpath "$2")"
pasta="$(cd "$(dirname "$0")" && pwd)"
# Orca runs once per user; the player's own reader is left alone.
if pgrep -u "$(id -u)" -x orca > /dev/null; then
  echo "Orca is already running for this user; close it to run this test." >&2
  exit 1
fi
casa="$(mktemp -d)"
trap 'rm -rf "$casa"' EXIT

mkdir -p "$casa/.config" "$casa/run"
chmod 700 "$casa/run"
cp -r /etc/speech-dispatcher "$casa/.config/speech-dispatcher"
echo 'AudioOutputMethod "libao"' >> "$casa/.config/speech-dispatcher/speechd.conf"
echo 'default_driver=null' > "$casa/.libao"

export HOME="$casa" XDG_CONFIG_HOME="$casa/.config" XDG_DATA_HOME="$casa/.local/share" \
  XDG_CACHE_HOME="$casa/.cache" XDG_RUNTIME_DIR="$casa/run" \
  LANG=pt_PT.UTF-8 LC_ALL=pt_PT.UTF-8 LANGUAGE=pt_PT:pt
"$pasta/../comum/ecra_virtual.sh" dbus-run-session -- "$pasta/sessao_orca.sh" "$jogador" "$programa" \
  2> >(grep -v "fd limit\|dbus-daemon\|SpiRegistry" >&2)
