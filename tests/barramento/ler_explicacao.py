#!/usr/bin/python3
# Opens the explained solution with its key and reads it through the desktop accessibility bus:
# the steps as a tree named "Passos da solução", every item named by its sentence, the runs of
# one cell's consequences as items that open, and an assumption's deductions as the items that
# appear beneath it when it opens (reached with Alt+Right, opened with Right).
import os
import re
import sys

import pyatspi

sys.dont_write_bytecode = True  # no cache left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from barramento import ESPERA, aplicacao, esperar, focar, premir, procurar, processo_vivo  # noqa: E402


def itens(arvore):
    """The items in sight, in order: (name, states)."""
    lidos = []
    for i in range(arvore.childCount):
        item = arvore.getChildAtIndex(i)
        if item.getRoleName() in ("table cell", "tree item"):
            lidos.append((item.name, item.getState()))
    return lidos


falhas = []
app = aplicacao("ombrix", ESPERA,
                vivo=lambda: processo_vivo(int(os.environ["OMBRIX_PID"])))
if app is None:
    sys.exit("ombrix did not appear on the accessibility bus")
# The window manager's part: the window gets the keyboard.
focar("OMBRIX")
premir("ctrl+shift+e")
janela = esperar(lambda: procurar(app, "dialog", "OMBRIX | Explicação"))
if janela is None:
    sys.exit("Ctrl+Shift+E opened no window named OMBRIX | Explicação")
arvore = esperar(lambda: procurar(janela, "tree", "Passos da solução"))
if arvore is None:
    sys.exit("no tree named Passos da solução")

antes = itens(arvore)
nomes = [nome for nome, _ in antes]
if not nomes or not nomes[0].startswith("1. A célula da linha "):
    falhas.append("first item: %r" % nomes[:1])
sem_frase = [nome for nome in nomes if not nome.endswith(".")]
if sem_frase:
    falhas.append("items not named by a sentence: %r" % sem_frase[:5])
grupos = [nome for nome, estado in antes if estado.contains(pyatspi.STATE_EXPANDABLE)
          and nome.startswith("As ")]
if not grupos or not all(re.search(r"ficam (brancas|pretas) \(\d+ passos\)\.$", g)
                         for g in grupos):
    falhas.append("runs of consequences: %r" % grupos[:5])
hipotese = next((k for k, nome in enumerate(nomes)
                 if re.match(r"\d+\. Se a célula da linha \d+, coluna \d+ fosse ", nome)), None)
if hipotese is None or not antes[hipotese][1].contains(pyatspi.STATE_EXPANDABLE):
    falhas.append("no step by contradiction that opens among %d items" % len(nomes))
else:
    for _ in range(hipotese):
        premir("alt+Right")
    escolhido = esperar(lambda: itens(arvore)[hipotese][1].contains(pyatspi.STATE_SELECTED), 5)
    if not escolhido:
        falhas.append("Alt+Right %d times did not reach item %r" % (hipotese, nomes[hipotese]))
    premir("Right")
    depois = esperar(lambda: len(itens(arvore)) > len(antes) and itens(arvore), 5) or []
    filhos = [nome for nome, _ in depois[hipotese + 1:hipotese + 1 + len(depois) - len(antes)]]
    if not depois or not depois[hipotese][1].contains(pyatspi.STATE_EXPANDED):
        falhas.append("Right did not open %r" % nomes[hipotese])
    elif not filhos or any(re.match(r"\d+\. ", nome) or not nome.endswith(".")
                           for nome in filhos):
        falhas.append("deductions under %r: %r" % (nomes[hipotese], filhos))
    elif [nome for nome, _ in depois[hipotese + 1 + len(filhos):]] != nomes[hipotese + 1:]:
        falhas.append("the items after the deductions changed")

for falha in falhas:
    print(falha)
sys.exit(1 if falhas else 0)
