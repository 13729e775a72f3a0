// How the window presents itself to the desktop: its version, the desktop entry it belongs to
// (the dock and the task switcher match windows to menu entries by it) and its icon.
#pragma once

class QApplication;

namespace ombrix {

void AplicarIdentidade(QApplication& AAplicacao);

} // namespace ombrix
