# The accessibility bus as the tests reach it: an application found by name once it appears. A
# loaded machine (the suite runs two tests at a time) can take well over 15 s to start one.
import time

import pyatspi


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
