/*
 * Runs ExplicarSolucao on a thread started by the constructor and hands its result, or its
 * exception, to callers through a shared future. The destructor raises FParar, which the task
 * polls, then joins before the members it uses go.
 */
#include "logic/analise/ExplicacaoEmFundo.h"

#include <chrono>

namespace ombrix {

TExplicacaoEmFundo::TExplicacaoEmFundo(const TOmbrixBoard& ANumeros) : FNumeros(ANumeros.Clone()) {
    std::packaged_task<std::shared_ptr<const TExplicacao>()> tarefa([this] {
        return std::make_shared<const TExplicacao>(
            ExplicarSolucao(*FNumeros, [this] { return FParar.load(std::memory_order_relaxed); }));
    });
    // The future must be taken before the task is moved into the thread.
    FResultado = tarefa.get_future().share();
    FFio = std::thread(std::move(tarefa));
}

TExplicacaoEmFundo::~TExplicacaoEmFundo() {
    FParar = true;
    FFio.join();
}

std::shared_ptr<const TExplicacao> TExplicacaoEmFundo::Obter() const {
    return FResultado.get();
}

bool TExplicacaoEmFundo::Pronta() const {
    return FResultado.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace ombrix
