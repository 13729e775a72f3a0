#!/usr/bin/env bash
# Unpacks the built Debian package into a temporary folder and runs its programs as shipped: each
# command must exit 0 and write what it says.
set -euo pipefail
cd "$(dirname "$0")/.."
pacote=$(ls build-pacote/ombrix_*.deb)
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
dpkg-deb -x "$pacote" "$raiz/pacote"
cli="$raiz/pacote/usr/games/ombrix-cli"
saida="$raiz/saida"
mkdir "$saida"

falhar() { echo "pacote: $*" >&2; exit 1; }

"$cli" gerar --tamanho 9 --nivel dificil --semente 42 --saida "$saida/jogo.obx" > "$saida/gerar.json"
head -c 40 "$saida/jogo.obx" | grep -q 'OMBRIX tamanho=9 ' || falhar "gerar não escreveu o jogo"
grep -q '"Sucesso": true' "$saida/gerar.json" || falhar "gerar não diz que teve sucesso"

"$cli" pdf "$saida/jogo.obx" --saida "$saida/jogo.pdf"
pdfinfo "$saida/jogo.pdf" | grep -q '^Pages: *2$' || falhar "pdf não tem duas páginas"
pdftotext "$saida/jogo.pdf" - | grep -q '9 x 9 / Difícil — Solução' || falhar "pdf sem o texto da solução"

"$cli" lote --tamanho 7 --nivel facil --quantidade 3 --semente 7 --titulo Pacote \
  --saida "$saida/lote.pdf"
pdftotext "$saida/lote.pdf" - | grep -q 'Pacote' || falhar "lote sem o título"

"$cli" importar tests/fixtures/grelhas/nove.txt --saida "$saida/grelha.obx" > "$saida/importar.json"
grep -q '"Solucoes": 1' "$saida/importar.json" || falhar "importar não encontrou a solução"
[ -s "$saida/grelha.obx" ] || falhar "importar não gravou o jogo"

versao=$(QT_QPA_PLATFORM=offscreen "$raiz/pacote/usr/games/ombrix" --version)
[[ "$versao" =~ ^ombrix\ [0-9.]+$ ]] || falhar "ombrix --version disse \"$versao\""
echo "pacote: $(basename "$pacote"): gerar, pdf, lote, importar e --version passaram"
