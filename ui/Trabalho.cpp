/*
 * Takes one piece of work from the window's thread to the pool and back. FEmCurso spans the whole
 * trip and lets Acabar act once, whether the watcher's signal or Esperar gets there first.
 */
#include "ui/Trabalho.h"

#include <cassert>
#include <utility>

namespace ombrix {

TTrabalho::TTrabalho(QObject* APai) : QObject(APai) {
    // Holds its own share of the flag, so a copy of this function stays usable after the object is
    // gone.
    FCancelamento = [cancelado = FCancelado] { return cancelado->load(); };
    connect(&FVigia, &QFutureWatcher<void>::finished, this, &TTrabalho::Acabar);
}

TTrabalho::~TTrabalho() {
    // The work may still use what its owner lends it: it must end before the owner does.
    FCancelado->store(true);
    FVigia.waitForFinished();
}

void TTrabalho::Comecar(std::function<void()> ATrabalho, std::function<void()> ATerminar) {
    assert(!FEmCurso);
    FEmCurso = true;
    // Cleared before Comecou is emitted, so a Cancelar called by one of its listeners still
    // reaches the work.
    FCancelado->store(false);
    FTerminar = std::move(ATerminar);
    emit Comecou();
    FVigia.setFuture(QtConcurrent::run(std::move(ATrabalho)));
}

void TTrabalho::Acabar() {
    if (!FEmCurso)
        return;
    FEmCurso = false;
    // The state is reset before the step runs, since the step may throw the work's exception.
    const std::function<void()> terminar = std::exchange(FTerminar, {});
    emit Terminou();
    FVigia.future().waitForFinished();
    terminar();
}

void TTrabalho::Cancelar() {
    if (FEmCurso)
        FCancelado->store(true);
}

void TTrabalho::Esperar() {
    if (!FEmCurso)
        return;
    FVigia.waitForFinished();
    // The watcher's signal may still arrive later; it then finds FEmCurso false and does nothing.
    Acabar();
}

} // namespace ombrix
