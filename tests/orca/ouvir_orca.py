#!/usr/bin/python3
# Drives Ombrix by keys while Orca listens, and checks what Orca spoke, from the lines its debug
# log marks as speech: the current cell when the grid gets the focus, one cell for a move down,
# the cell's new shading after Space, and the result lines of Verificar, Dica and undo, each
# once and as the information box shows it; then the editor of a puzzle by hand.
import os
import re
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # no cache left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from barramento import aplicacao, focar  # noqa: E402
from ouvido import ESPERA, Ouvido, celulas, frase  # noqa: E402

programa, registo = sys.argv[1], sys.argv[2]


def informacao(app):
    caixa = pyatspi.findDescendant(
        app, lambda o: o.getRoleName() == "text" and o.name == "Informação")
    texto = caixa.queryText()
    return texto.getText(0, texto.characterCount).strip().replace("\n", " ")


ouvido = Ouvido(registo)
if not ouvido.esperar(lambda d: any("ORCA: Startup complete" in x for x in ouvido.linhas)):
    ouvido.desistir("Orca did not start")

ambiente = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
ombrix = subprocess.Popen([programa], env=ambiente, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
try:
    app = aplicacao("ombrix", ESPERA, vivo=lambda: ombrix.poll() is None)
    if app is None:
        sys.exit("ombrix did not appear on the accessibility bus")
    ouvido.ler()
    ouvido.ditas = []
    # The window manager's part: the window gets the keyboard.
    focar("OMBRIX")

    ouvido.verificar("the grid getting the focus names no cell",
                     lambda d: any(frase(x).startswith("linha 1, coluna 1:")
                                   for x in celulas(d)))

    ouvido.premir("Down")
    if ouvido.verificar("a move down names no cell", celulas):
        ouvido.esperar(lambda d: False, 2)  # whatever else the move makes Orca say
        ditas = celulas(ouvido.ditas)
        if len(ditas) != 1 or not ditas[0].startswith("linha 2, coluna 1:"):
            ouvido.falhas.append("a move down should name one cell, Orca said: %r"
                                 % ouvido.ditas)

    ouvido.premir("space")
    ouvido.verificar("Space does not say the cell is now black",
                     lambda d: any(re.fullmatch(r"linha 2, coluna 1: \d+, preta", frase(x))
                                   for x in d))

    for tecla, nome in [("ctrl+e", "Verificar"), ("ctrl+d", "Dica"), ("ctrl+z", "undo")]:
        antes = informacao(app)
        ouvido.premir(tecla)
        limite = time.time() + ESPERA
        while informacao(app) == antes and time.time() < limite:
            time.sleep(0.1)
        linha = informacao(app)
        if ouvido.verificar("%s's result %r is not spoken" % (nome, linha),
                            lambda d: frase(linha) in map(frase, d)):
            ouvido.esperar(lambda d: False, 1.5)
            vezes = list(map(frase, ouvido.ditas)).count(frase(linha))
            if vezes != 1:
                ouvido.falhas.append("%s's result spoken %d times" % (nome, vezes))
        if nome == "Dica":
            ouvido.verificar("the hinted cell is not named",
                             lambda d: any(frase(x).endswith(", preta, dica") for x in d))
        if nome == "undo" and not linha.startswith("Dica desfeita: a célula da linha"):
            ouvido.falhas.append("undo reported %r" % linha)

    # From a clear board: a mark of a cell known white, on the current cell.
    antes = informacao(app)
    ouvido.premir("ctrl+l")
    limite = time.time() + ESPERA
    while informacao(app) == antes and time.time() < limite:
        time.sleep(0.05)
    ouvido.premir("period")
    ouvido.verificar("a mark is not spoken",
                     lambda d: any(frase(x).endswith(", marcada") for x in d))

    # The editor of a puzzle by hand: its count spoken as it opens, and its cells named by a move,
    # with the number typed in them.
    ouvido.premir("ctrl+alt+n")
    ouvido.verificar("the editor's first count is not spoken",
                     lambda d: any(frase(x).startswith("Soluções: por contar; falta escrever o "
                                                       "número de 81 células") for x in d))
    focar("Novo puzzle")
    ouvido.premir("Right")
    ouvido.verificar("a move in the editor names no cell",
                     lambda d: any("linha 1, coluna 2: vazia" in x for x in d))
    # A number that can take no other digit moves on to the next cell, which is named; the
    # number typed is in its cell's name when the cell is met again (Orca may say the column's
    # header first).
    ouvido.premir("7")
    ouvido.verificar("a number typed does not move on to the next cell",
                     lambda d: any("linha 1, coluna 3: vazia" in x for x in d))
    ouvido.premir("Left")
    ouvido.verificar("a typed number is not in the cell's name",
                     lambda d: any("linha 1, coluna 2: 7" in x for x in d))
    ouvido.premir("Left")
    ouvido.verificar("a move back in the editor names no cell",
                     lambda d: any("linha 1, coluna 1: vazia" in x for x in d))
    # Back to the main window, where the game goes on.
    focar("OMBRIX")

    # Solved by hints: the move that completes the puzzle is congratulated aloud.
    for _ in range(100):
        antes = informacao(app)
        if antes.startswith("Parabéns"):
            break
        ouvido.premir("ctrl+d")
        limite = time.time() + ESPERA
        while informacao(app) == antes and time.time() < limite:
            time.sleep(0.05)
        if informacao(app) == antes:
            break  # no hint came: the check below says so
    # The information box that follows says them too, whatever Orca had time to say before.
    ouvido.verificar("the congratulations are not spoken with their box",
                     lambda d: any(x.startswith("alerta Informação: Parabéns! Puzzle resolvido "
                                                "correctamente. Tempo: ") for x in d))

finally:
    ombrix.terminate()
    ombrix.wait(10)

ouvido.acabar()
