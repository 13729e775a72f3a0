#!/usr/bin/python3
# Reads Ombrix's window through the desktop accessibility bus, as a screen reader does, and
# checks what a blind player depends on: the named window, the grid as a table of named cells,
# the information box and the buttons.
import os
import re
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # no cache left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from barramento import aplicacao, processo_vivo  # noqa: E402


def todos(objecto, saida):
    saida.append(objecto)
    if objecto.getRoleName() == "table":
        return saida
    for i in range(objecto.childCount):
        todos(objecto.getChildAtIndex(i), saida)
    return saida


falhas = []
app = aplicacao("ombrix",
                vivo=lambda: processo_vivo(int(os.environ["OMBRIX_PID"])))
if app is None:
    sys.exit("ombrix did not appear on the accessibility bus")
# The first puzzle is made off the window's thread: its cells come once it is on the board.
for _ in range(120):
    objectos = todos(app, [])
    if any(o.getRoleName() == "table" and o.childCount == 81 for o in objectos):
        break
    time.sleep(0.25)
por_papel = {}
for o in objectos:
    por_papel.setdefault(o.getRoleName(), []).append(o)

janelas = [o.name for o in por_papel.get("frame", [])]
if janelas != ["OMBRIX | by Quelmar"]:
    falhas.append("window names: %r" % janelas)

tabelas = por_papel.get("table", [])
if len(tabelas) != 1 or tabelas[0].name != "Tabuleiro":
    falhas.append("tables: %r" % [t.name for t in tabelas])
else:
    tabela = tabelas[0].queryTable()
    if (tabela.nRows, tabela.nColumns, tabelas[0].childCount) != (9, 9, 81):
        falhas.append("table size: %d x %d, %d cells" % (tabela.nRows, tabela.nColumns,
                                                        tabelas[0].childCount))
    for linha, coluna in [(0, 0), (4, 7), (8, 8)]:
        celula = tabela.getAccessibleAt(linha, coluna)
        esperado = r"linha %d, coluna %d: [1-9], branca" % (linha + 1, coluna + 1)
        if celula is None or not re.fullmatch(esperado, celula.name):
            falhas.append("cell %d,%d: %r" % (linha, coluna, celula and celula.name))

if "Informação" not in [o.name for o in por_papel.get("text", [])]:
    falhas.append("no text named Informação")
# What shows: "Cancelar" of the status bar is there only while long work runs.
botoes = [o.name for o in por_papel.get("push button", [])
          if o.getState().contains(pyatspi.STATE_SHOWING)]
if len(botoes) != 13 or "Gerar Puzzle" not in botoes or "" in botoes:
    falhas.append("buttons: %r" % botoes)

for falha in falhas:
    print(falha)
sys.exit(1 if falhas else 0)
