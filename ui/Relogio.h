// The clock of the game in play: milliseconds played, which run only while the player can play
// (not while the window is minimised, a question is open, or the puzzle is solved).
#pragma once

#include <QElapsedTimer>

namespace ombrix {

class TRelogio {
public:
    // Starts over from AMilissegundos, stopped.
    void Recomecar(qint64 AMilissegundos = 0);
    void Correr(bool ACorrer);
    bool ACorrer() const { return FCorrida.isValid(); }
    qint64 Milissegundos() const;

private:
    qint64 FBase = 0;
    QElapsedTimer FCorrida; // invalid while stopped
};

} // namespace ombrix
