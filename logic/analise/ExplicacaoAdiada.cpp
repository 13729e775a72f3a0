// The explained solution where no thread can be started (a web page without shared memory): it is
// worked out on the caller's thread the first time it is asked for, never before.
#include "logic/analise/ExplicacaoEmFundo.h"

#include <chrono>

namespace ombrix {

TExplicacaoEmFundo::TExplicacaoEmFundo(const TOmbrixBoard& ANumeros) : FNumeros(ANumeros.Clone()) {
    FResultado = std::async(std::launch::deferred, [this] {
                     return std::make_shared<const TExplicacao>(ExplicarSolucao(*FNumeros));
                 }).share();
}

TExplicacaoEmFundo::~TExplicacaoEmFundo() = default;

std::shared_ptr<const TExplicacao> TExplicacaoEmFundo::Obter() const {
    return FResultado.get();
}

bool TExplicacaoEmFundo::Pronta() const {
    return FResultado.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace ombrix
