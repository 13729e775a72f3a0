/*
 * Keeps the time as FBase, the sum of the finished runs, plus the run in progress, if there is
 * one.
 */
#include "ui/Relogio.h"

namespace ombrix {

void TRelogio::Recomecar(qint64 AMilissegundos) {
    FBase = AMilissegundos;
    FCorrida.invalidate();
}

void TRelogio::Correr(bool ACorrer) {
    // Asking for the present state changes nothing: starting a running timer again would lose its
    // run so far.
    if (ACorrer == FCorrida.isValid())
        return;
    if (ACorrer) {
        FCorrida.start();
    } else {
        FBase += FCorrida.elapsed();
        FCorrida.invalidate();
    }
}

qint64 TRelogio::Milissegundos() const {
    return FBase + (FCorrida.isValid() ? FCorrida.elapsed() : 0);
}

} // namespace ombrix
