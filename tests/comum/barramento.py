# The accessibility bus as the tests reach it: an application found by name once it appears.
import time

import pyatspi


def aplicacao(nome, segundos=15):
    """The application on the desktop named nome, waited for up to segundos; None if it never
    appears."""
    for _ in range(int(segundos / 0.25)):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == nome:
                return app
        time.sleep(0.25)
    return None
