#!/usr/bin/python3
# Opens every dialog a player can open from the window, each by its key, and reads it through the
# desktop accessibility bus as a screen reader does: no word of it is one of the English or
# Brazilian words of tests/comum/palavras_estrangeiras.txt, and it shows the words it is known by,
# so that a dialog that did not open, or opened without Qt's translations, fails too. Qt's print
# dialog is read with its options, its printer's properties and its file dialog: its printer
# "Imprimir para ficheiro (PDF)" is there with a print server or without one. Every object is
# read, shown or not yet shown (a tab not chosen, the options not yet opened), with its
# description and its text; only paths, the user's own words, are left out. First, a new
# puzzle's time is written with a decimal comma, though the program runs in the C locale.
import os
import re
import sys

import pyatspi

sys.dont_write_bytecode = True  # no cache left in the source tree
PASTA = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(PASTA, "..", "comum"))
from barramento import aplicacao, esperar, focar, premir, procurar, processo_vivo  # noqa: E402

JANELA = "OMBRIX | by Quelmar"

# What opens each dialog: keys on the main window, or a button (its name in brackets) of the last
# dialog left open; the dialog's role and name; what it must show; the button that closes it, or
# None to leave it open.
DIALOGOS = [
    ("ctrl+o", "dialog", "Abrir",
     {"Procurar em:", "Nome do ficheiro:", "Tipo de ficheiro:", "Todos os ficheiros (*)"},
     "Cancelar"),
    ("ctrl+shift+s", "dialog", "Guardar", {"Nome do ficheiro:", "Criar pasta nova"}, "Cancelar"),
    ("ctrl+alt+p", "dialog", "Guardar", {"Nome do ficheiro:", "PDF (*.pdf)"}, "Cancelar"),
    ("ctrl+shift+p", "dialog", "Guardar", {"Nome do ficheiro:", "PDF (*.pdf)"}, "Cancelar"),
    ("ctrl+shift+n", "dialog", "OMBRIX", {"OK", "Cancelar"}, "Cancelar"),
    ("ctrl+k", "dialog", "OMBRIX | Configurar", {"Novo Puzzle", "Exportar Lote"}, "Cancelar"),
    ("F1", "dialog", "OMBRIX | Ajuda", {"Ajuda"}, "OK"),
    ("shift+F1", "dialog", "OMBRIX | Sobre", {"um jogo de Quelmar"}, "OK"),
    ("ctrl+t", "dialog", "OMBRIX | Estatísticas", {"Tempo mediano"}, "OK"),
    ("ctrl+shift+e", "dialog", "OMBRIX | Explicação", {"Passos da solução"}, "Fechar"),
    # The print dialog stays open while its own dialogs are read.
    ("ctrl+p", "dialog", "Imprimir",
     {"Impressora", "Imprimir para ficheiro (PDF)", "Ficheiro local", "Ficheiro de saída:",
      "Propriedades", "Opções >>", "Páginas a imprimir", "Cópias:", "Tons de cinzento",
      "Impressão em frente e verso"}, None),
    ("[Opções >>]", "dialog", "Imprimir", {"Opções <<"}, None),
    ("[Propriedades]", "dialog", "Propriedades da impressora",
     {"Tamanho da página:", "Vertical", "Margens", "Disposição das páginas",
      "Páginas por folha:", "Controlo do trabalho", "Páginas de rosto", "A4",
      "Carta / ANSI A"}, "Cancelar"),
    ("[…]", "dialog", "Imprimir para ficheiro…", {"Nome do ficheiro:"}, "Cancelar"),
    (None, "dialog", "Imprimir", set(), "Cancelar"),
    # A move first, so that a new puzzle asks.
    ("space ctrl+n", "alert", "Confirmação", {"Sim", "Não", "Cancelar"}, "Cancelar"),
    # Last: a window with no key or button that closes it.
    ("ctrl+alt+n", "filler", "Novo puzzle à mão - Ombrix", {"Números do puzzle", "Jogar"},
     None),
]


def estrangeiras():
    with open(os.path.join(PASTA, "..", "comum", "palavras_estrangeiras.txt"),
              encoding="utf-8") as lista:
        return {linha.strip() for linha in lista
                if linha.strip() and not linha.startswith("#")}


def textos(objecto, saida):
    """The names, descriptions and texts of objecto and of everything beneath it."""
    if objecto is None:  # an item of a view being filled again
        return saida
    saida += [objecto.name, objecto.description]
    try:
        saida.append(objecto.queryText().getText(0, -1))
    except NotImplementedError:
        pass
    for i in range(objecto.childCount):
        textos(objecto.getChildAtIndex(i), saida)
    return saida


def dialogo(app, papel, nome):
    """The window of app with role papel and name nome on screen, or None."""
    for i in range(app.childCount):
        janela = app.getChildAtIndex(i)
        if (janela is not None and janela.getRoleName() == papel and janela.name == nome
                and janela.getState().contains(pyatspi.STATE_SHOWING)):
            return janela
    return None


def focar_janela(nome):
    """Gives the keyboard to the window titled nome: the virtual screen has no window manager to
    give it back to a window when a dialog above it closes."""
    focar("^%s$" % re.escape(nome))


def carregar(janela, nome):
    """Presses janela's button nome through the bus; False when there is none."""
    botao = procurar(janela, "push button", nome)
    if botao is None:
        return False
    botao.queryAction().doAction(0)
    return True


def abrir_com(janela, nome):
    """Presses janela's button nome with the keyboard, as a press through the bus can wait for
    the dialog it opens to close; False when there is none."""
    botao = procurar(janela, "push button", nome)
    if botao is None:
        return False
    focar_janela(janela.name)
    botao.queryComponent().grabFocus()
    premir("space")
    return True


falhas = []
app = aplicacao("ombrix", vivo=lambda: processo_vivo(int(os.environ["OMBRIX_PID"])))
if app is None:
    sys.exit("ombrix did not appear on the accessibility bus")
# A new puzzle says how long it took, once the first one, made off the window's thread, is on
# the board.
tabuleiro = esperar(lambda: procurar(app, "table", "Tabuleiro"))
esperar(lambda: tabuleiro.childCount == 81)
focar_janela(JANELA)
premir("ctrl+n")
informacao = procurar(app, "text", "Informação").queryText()
relato = esperar(lambda: informacao.getText(0, -1))
if not relato or not re.fullmatch(r"Puzzle gerado: 9x9 / Médio\. Tempo: \d+,\ds\.", relato):
    falhas.append("a new puzzle's time, with a decimal comma: %r" % relato)
proibidas = estrangeiras()
aberto_antes = None
for abrir, papel, nome, esperadas, fechar in DIALOGOS:
    if abrir and abrir.startswith("["):
        if aberto_antes is None or not abrir_com(aberto_antes, abrir[1:-1]):
            falhas.append("no button %s in %s" % (abrir, aberto_antes and aberto_antes.name))
            break
    elif abrir:
        for tecla in abrir.split():
            focar_janela(JANELA)
            premir(tecla)
    aberto = esperar(lambda: dialogo(app, papel, nome))
    if aberto is None:
        falhas.append("%s opened no %s named %r" % (abrir, papel, nome))
        break
    lidos = {t for t in textos(aberto, []) if t and not t.startswith("/")}
    for texto in sorted(lidos):
        for palavra in re.findall(r"[^\W\d_]+", texto.replace("&", "")):
            if palavra.lower() in proibidas:
                falhas.append("%s: %r in %r" % (nome, palavra, texto))
    em_falta = esperadas - lidos
    if em_falta:
        falhas.append("%s: none of %r" % (nome, sorted(em_falta)))
    if fechar and not carregar(aberto, fechar):
        falhas.append("%s: no button %r" % (nome, fechar))
        break
    if fechar and not esperar(lambda: dialogo(app, papel, nome) is None, 10):
        falhas.append("%s did not close" % nome)
        break
    if not fechar:
        aberto_antes = aberto

for falha in falhas:
    print(falha)
sys.exit(1 if falhas else 0)
