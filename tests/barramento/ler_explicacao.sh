#!/usr/bin/env bash
# Opens the explained solution of a puzzle that needs an assumption by its key, on a virtual
# screen with the accessibility bus, and reads its steps through the bus as a screen reader does.
set -euo pipefail
programa="$1"
cli="$2"
pasta="$(dirname "$0")"
jogos="$(mktemp -d)"
trap 'rm -rf "$jogos"' EXIT
"$cli" gerar --tamanho 7 --nivel muito-dificil --semente 3 --saida "$jogos/jogo.obx" > /dev/null
"$pasta/no_barramento.sh" "$pasta/ler_explicacao.py" "$programa" "$jogos/jogo.obx"
