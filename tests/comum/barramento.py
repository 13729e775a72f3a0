# The accessibility bus as the tests reach it: an application found by name once it appears, keys
# pressed on the virtual screen, objects found by role and name. A loaded machine (the suite runs
# two tests at a time) can take well over 15 s to start one.
import subprocess
import time

import pyatspi

ESPERA = 30


def processo_vivo(pid):
    """Whether process pid still runs: neither gone nor ended and waiting to be reaped."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def aplicacao(nome, segundos=60, vivo=lambda: True):
    """The application on the desktop named nome, waited for up to segundos while vivo() says
    its program runs; None if it never appears."""
    for _ in range(int(segundos / 0.25)):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == nome:
                return app
        if not vivo():
            return None
        time.sleep(0.25)
    return None


def focar(nome):
    """Gives the keyboard to the visible window whose title matches the pattern nome. A window
    found can be gone before it takes the focus (a browser replaces its first windows as it
    starts), so the search is made again until a window takes it or ESPERA runs out."""
    limite = time.time() + ESPERA
    while True:
        resto = max(1, limite - time.time())
        try:
            feito = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", nome,
                                    "windowfocus", "--sync"], timeout=resto,
                                   stderr=subprocess.PIPE, text=True)
        except subprocess.TimeoutExpired:
            raise RuntimeError("no window titled %r took the focus" % nome)
        if feito.returncode == 0:
            return
        if time.time() > limite:
            raise RuntimeError("no window titled %r took the focus: %s" % (nome, feito.stderr))
        time.sleep(0.5)


def premir(tecla):
    subprocess.run(["xdotool", "key", tecla], check=True, timeout=ESPERA)
    time.sleep(0.3)


def esperar(condicao, segundos=ESPERA):
    """The first true value of condicao() within segundos, or None."""
    for _ in range(int(segundos / 0.25)):
        valor = condicao()
        if valor:
            return valor
        time.sleep(0.25)
    return None


def procurar(objecto, papel, nome):
    """The first object with role papel and name nome in objecto's tree, or None."""
    if objecto is None:  # an item of a view being filled again
        return None
    if objecto.getRoleName() == papel and objecto.name == nome:
        return objecto
    for i in range(objecto.childCount):
        achado = procurar(objecto.getChildAtIndex(i), papel, nome)
        if achado is not None:
            return achado
    return None
