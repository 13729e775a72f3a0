// Long work off the window's thread: a puzzle, a batch PDF, an explanation, an import. The work
// runs on Qt's thread pool with a cancellation flag it polls; its result comes back to the
// window's thread, where the window takes it. One piece of work at a time.
#pragma once

#include "logic/geracao/Gerador.h"

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace ombrix {

class TTrabalho : public QObject {
    Q_OBJECT

public:
    explicit TTrabalho(QObject* APai = nullptr);
    ~TTrabalho() override;

    bool EmCurso() const { return FEmCurso; }
    // What the work polls; true once "Cancelar" was pressed.
    const TOmbrixCancelar& Cancelamento() const { return FCancelamento; }
    bool Cancelado() const { return FCancelado->load(); }

    // Runs ATrabalho on another thread, then ATerminar with its result on this one.
    template <class TResultado>
    void Iniciar(std::function<TResultado()> ATrabalho,
                 std::function<void(TResultado&)> ATerminar) {
        auto resultado = std::make_shared<TResultado>();
        auto erro = std::make_shared<std::exception_ptr>();
        Comecar(
            [ATrabalho = std::move(ATrabalho), resultado, erro] {
                try {
                    *resultado = ATrabalho();
                } catch (...) {
                    *erro = std::current_exception();
                }
            },
            // A fault of the work is raised on this thread, as if the command had run it.
            [ATerminar = std::move(ATerminar), resultado, erro] {
                if (*erro)
                    std::rethrow_exception(*erro);
                ATerminar(*resultado);
            });
    }

    void Cancelar();
    // Blocks until the work has ended and its result was taken (closing, and the tests).
    void Esperar();

signals:
    void Comecou();
    void Terminou();

private:
    void Comecar(std::function<void()> ATrabalho, std::function<void()> ATerminar);
    void Acabar();

    std::shared_ptr<std::atomic<bool>> FCancelado = std::make_shared<std::atomic<bool>>(false);
    TOmbrixCancelar FCancelamento;
    QFutureWatcher<void> FVigia;
    std::function<void()> FTerminar;
    bool FEmCurso = false;
};

} // namespace ombrix
