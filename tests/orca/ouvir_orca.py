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
from barramento import aplicacao  # noqa: E402

programa, registo = sys.argv[1], sys.argv[2]
ESPERA = 30  # seconds; the program may run under a sanitizer
# A speech may span lines: a label's text keeps its line breaks.
FALA = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{[^\n]*\n", re.DOTALL)
CELULA = re.compile(r"linha \d+, coluna \d+: \d+, (branca|preta)")

falhas = []


class Ouvido:
    """What Orca has spoken since the last key."""

    def __init__(self, caminho):
        limite = time.time() + ESPERA
        while not os.path.exists(caminho):
            if time.time() > limite:
                sys.exit("Orca wrote no log")
            time.sleep(0.1)
        self.ficheiro = open(caminho, encoding="utf-8", errors="replace")
        self.resto = ""
        self.ditas = []
        self.linhas = []  # the whole log, for a report

    def ler(self):
        self.resto += self.ficheiro.read()
        lido = 0
        for encontrada in FALA.finditer(self.resto):
            self.ditas.append(" ".join(encontrada.group(1).split()))
            lido = encontrada.end()
        # Kept for the next read: a speech whose line has not ended, else the last line.
        aberta = self.resto.find("SPEECH OUTPUT: '", lido)
        corte = aberta if aberta >= 0 else self.resto.rfind("\n") + 1
        corte = self.resto.rfind("\n", 0, corte) + 1
        self.linhas += self.resto[:corte].splitlines()
        self.resto = self.resto[corte:]

    def esperar(self, condicao, segundos=ESPERA):
        limite = time.time() + segundos
        while time.time() < limite:
            self.ler()
            if condicao(self.ditas):
                return True
            time.sleep(0.1)
        return False

    def premir(self, tecla):
        self.ler()
        self.ditas = []
        subprocess.run(["xdotool", "key", tecla], check=True)


def frase(texto):
    return texto.rstrip(". ")


def informacao(app):
    caixa = pyatspi.findDescendant(
        app, lambda o: o.getRoleName() == "text" and o.name == "Informação")
    texto = caixa.queryText()
    return texto.getText(0, texto.characterCount).strip().replace("\n", " ")


def verificar(descricao, condicao, ouvido, segundos=ESPERA):
    if not ouvido.esperar(condicao, segundos):
        falhas.append("%s; Orca said: %r" % (descricao, ouvido.ditas))
        return False
    return True


def celulas(ditas):
    return [d for d in ditas if CELULA.match(d)]


def desistir(motivo):
    ouvido.ler()
    print("\n".join(ouvido.linhas[-40:]))
    sys.exit(motivo)


ouvido = Ouvido(registo)
if not ouvido.esperar(lambda d: any("ORCA: Startup complete" in x for x in ouvido.linhas)):
    desistir("Orca did not start")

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
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "OMBRIX",
                    "windowfocus", "--sync"], check=True, timeout=ESPERA)

    verificar("the grid getting the focus names no cell",
              lambda d: any(frase(x).startswith("linha 1, coluna 1:") for x in celulas(d)),
              ouvido)

    ouvido.premir("Down")
    if verificar("a move down names no cell", celulas, ouvido):
        ouvido.esperar(lambda d: False, 2)  # whatever else the move makes Orca say
        ditas = celulas(ouvido.ditas)
        if len(ditas) != 1 or not ditas[0].startswith("linha 2, coluna 1:"):
            falhas.append("a move down should name one cell, Orca said: %r" % ouvido.ditas)

    ouvido.premir("space")
    verificar("Space does not say the cell is now black",
              lambda d: any(re.fullmatch(r"linha 2, coluna 1: \d+, preta", frase(x))
                            for x in d), ouvido)

    for tecla, nome in [("ctrl+e", "Verificar"), ("ctrl+d", "Dica"), ("ctrl+z", "undo")]:
        antes = informacao(app)
        ouvido.premir(tecla)
        limite = time.time() + ESPERA
        while informacao(app) == antes and time.time() < limite:
            time.sleep(0.1)
        linha = informacao(app)
        if verificar("%s's result %r is not spoken" % (nome, linha),
                     lambda d: frase(linha) in map(frase, d), ouvido):
            ouvido.esperar(lambda d: False, 1.5)
            vezes = list(map(frase, ouvido.ditas)).count(frase(linha))
            if vezes != 1:
                falhas.append("%s's result spoken %d times" % (nome, vezes))
        if nome == "Dica":
            verificar("the hinted cell is not named",
                      lambda d: any(frase(x).endswith(", preta, dica") for x in d), ouvido)
        if nome == "undo" and not linha.startswith("Dica desfeita: a célula da linha"):
            falhas.append("undo reported %r" % linha)

    # From a clear board: a mark of a cell known white, on the current cell.
    antes = informacao(app)
    ouvido.premir("ctrl+l")
    limite = time.time() + ESPERA
    while informacao(app) == antes and time.time() < limite:
        time.sleep(0.05)
    ouvido.premir("period")
    verificar("a mark is not spoken",
              lambda d: any(frase(x).endswith(", marcada") for x in d), ouvido)

    # The editor of a puzzle by hand: its count spoken as it opens, and its cells named by a move,
    # with the number typed in them.
    ouvido.premir("ctrl+alt+n")
    verificar("the editor's first count is not spoken",
              lambda d: any(frase(x).startswith("Soluções: por contar; falta escrever o número "
                                                "de 81 células") for x in d), ouvido)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Novo puzzle",
                    "windowfocus", "--sync"], check=True, timeout=ESPERA)
    ouvido.premir("Right")
    verificar("a move in the editor names no cell",
              lambda d: any("linha 1, coluna 2: vazia" in x for x in d), ouvido)
    # A number that can take no other digit moves on to the next cell, which is named; the
    # number typed is in its cell's name when the cell is met again (Orca may say the column's
    # header first).
    ouvido.premir("7")
    verificar("a number typed does not move on to the next cell",
              lambda d: any("linha 1, coluna 3: vazia" in x for x in d), ouvido)
    ouvido.premir("Left")
    verificar("a typed number is not in the cell's name",
              lambda d: any("linha 1, coluna 2: 7" in x for x in d), ouvido)
    ouvido.premir("Left")
    verificar("a move back in the editor names no cell",
              lambda d: any("linha 1, coluna 1: vazia" in x for x in d), ouvido)
    # Back to the main window, where the game goes on.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "OMBRIX",
                    "windowfocus", "--sync"], check=True, timeout=ESPERA)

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
    verificar("the congratulations are not spoken with their box",
              lambda d: any(x.startswith("alerta Informação: Parabéns! Puzzle resolvido "
                                         "correctamente. Tempo: ") for x in d), ouvido)

finally:
    ombrix.terminate()
    ombrix.wait(10)

for falha in falhas:
    print(falha)
sys.exit(1 if falhas else 0)
