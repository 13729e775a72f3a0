# What Orca speaks, as its debug log marks it, read while keys are pressed on the virtual screen;
# the checks that fail are kept to be reported at the end.
import os
import re
import subprocess
import sys
import time

ESPERA = 30  # seconds; the program may run under a sanitizer
# A speech may span lines: a label's text keeps its line breaks.
FALA = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{[^\n]*\n", re.DOTALL)
CELULA = re.compile(r"linha \d+, coluna \d+: \d+, (branca|preta)")


def frase(texto):
    return texto.rstrip(". ")


def celulas(ditas):
    return [d for d in ditas if CELULA.match(frase(d))]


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
        self.falhas = []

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

    def verificar(self, descricao, condicao, segundos=ESPERA):
        """Waits for condicao on what was spoken; a failure is kept with what Orca said."""
        if not self.esperar(condicao, segundos):
            self.falhas.append("%s; Orca said: %r" % (descricao, self.ditas))
            return False
        return True

    def desistir(self, motivo):
        self.ler()
        print("\n".join(self.linhas[-40:]))
        sys.exit(motivo)

    def acabar(self):
        """Reports the failed checks and ends with their verdict."""
        for falha in self.falhas:
            print(falha)
        sys.exit(1 if self.falhas else 0)
