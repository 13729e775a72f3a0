#!/usr/bin/python3
# Plays the web page in Chromium by keys while Orca listens, as a blind player does, and checks what
# Orca spoke: the board named as it takes the focus, a cell for a move down, the cell's new shading
# after Space and its mark after ".", and an undo's result through the live region, once.
import json
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache left in the source tree
aqui = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(aqui, "..", "comum"))
sys.path.insert(0, os.path.join(aqui, "..", "orca"))
import pyatspi  # noqa: E402
from barramento import aplicacao, focar  # noqa: E402
from ouvido import Ouvido, celulas, frase  # noqa: E402

sitio, registo = sys.argv[1], sys.argv[2]
PORTA = "8471"

ouvido = Ouvido(registo)
if not ouvido.esperar(lambda d: any("ORCA: Startup complete" in x for x in ouvido.linhas)):
    ouvido.desistir("Orca did not start")

servidor = subprocess.Popen(["python3", "-m", "http.server", PORTA, "--bind", "127.0.0.1",
                             "--directory", sitio],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# A Chromium whose own words are English offers to translate the Portuguese page, and the offer's
# bubble takes the focus from the board: the profile says the page's language is the reader's and
# turns translation off.
perfil = os.path.join(os.environ["HOME"], "chromium")
os.makedirs(os.path.join(perfil, "Default"))
with open(os.path.join(perfil, "Default", "Preferences"), "w") as preferencias:
    json.dump({"intl": {"accept_languages": "pt-PT,pt"}, "translate": {"enabled": False}},
              preferencias)
cromio = subprocess.Popen(
    # --test-type: no bar above the page about --no-sandbox, which the keys would reach first.
    ["chromium", "--no-sandbox", "--test-type", "--force-renderer-accessibility", "--disable-gpu",
     "--user-data-dir=" + perfil, "--no-first-run",
     "--no-default-browser-check", "--lang=pt-PT", "--window-size=1280,800",
     "--app=http://127.0.0.1:%s/" % PORTA],
    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = aplicacao("Chromium", 60, vivo=lambda: cromio.poll() is None)
    if app is None:
        sys.exit("Chromium did not appear on the accessibility bus")
    focar("Ombrix")
    # The first puzzle on the board, as the bus shows it.
    limite = time.time() + 60
    while pyatspi.findDescendant(app, lambda o: o.name.startswith("linha 1, coluna 1:")) is None:
        if time.time() > limite:
            ouvido.desistir("the first puzzle did not reach the accessibility bus")
        time.sleep(0.5)

    # Regras, Tamanho, Nível, Gerar Puzzle, then the board's current cell: each heard before the
    # next key. A Tab may go unheard while the page is still taking the focus, or land on the
    # browser's own controls first: up to a whole round of the page's controls is pressed.
    def no_tabuleiro(ditas):
        return any(frase(x).startswith("linha 1, coluna 1:") for x in celulas(ditas))

    for _ in range(24):
        ouvido.premir("Tab")
        if ouvido.esperar(no_tabuleiro, 4):
            break
    ouvido.verificar("the board getting the focus names no cell", no_tabuleiro, 1)
    # The arrows reach the board, not the reader's own reading of the page.
    ouvido.verificar("the reader does not pass the keys to the board",
                     lambda d: "Modo de foco" in map(frase, d))

    ouvido.premir("Down")
    ouvido.verificar("a move down names no cell",
                     lambda d: any(frase(x).startswith("linha 2, coluna 1:") for x in celulas(d)))
    ouvido.premir("space")
    ouvido.verificar("Space does not say the cell is now black",
                     lambda d: any(frase(x).startswith("linha 2, coluna 1:")
                                   and frase(x).endswith(", preta") for x in d))
    ouvido.premir("Right")
    ouvido.premir("period")
    ouvido.verificar("a mark is not spoken",
                     lambda d: any(frase(x).startswith("linha 2, coluna 2:")
                                   and frase(x).endswith(", marcada") for x in d))
    ouvido.premir("ctrl+z")
    desfeita = "Marca desfeita: a célula da linha 2, coluna 2 voltou a ser branca"
    if ouvido.verificar("the undo's result is not spoken",
                        lambda d: desfeita in map(frase, d)):
        ouvido.esperar(lambda d: False, 1.5)
        vezes = list(map(frase, ouvido.ditas)).count(desfeita)
        if vezes != 1:
            ouvido.falhas.append("the undo's result spoken %d times" % vezes)
finally:
    cromio.terminate()
    servidor.terminate()
    cromio.wait(10)

ouvido.acabar()
