// A puzzle's explained solution worked out on a thread of its own as soon as the puzzle is on the
// board, once: hints, the explanation window and the verdict take it from here.
#pragma once

#include "logic/analise/Explicacao.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace ombrix {

class TExplicacaoEmFundo {
public:
    // Starts explaining ANumeros' numbers (a copy is kept).
    explicit TExplicacaoEmFundo(const TOmbrixBoard& ANumeros);
    // An explanation no longer wanted is stopped short, and waited for.
    ~TExplicacaoEmFundo();
    TExplicacaoEmFundo(const TExplicacaoEmFundo&) = delete;
    TExplicacaoEmFundo& operator=(const TExplicacaoEmFundo&) = delete;

    // The explanation, waited for when it is not ready yet; raises what explaining raised.
    std::shared_ptr<const TExplicacao> Obter() const;
    bool Pronta() const;
    const TOmbrixBoard& Numeros() const { return *FNumeros; }

private:
    std::unique_ptr<TOmbrixBoard> FNumeros;
    std::atomic<bool> FParar{false};
    std::shared_future<std::shared_ptr<const TExplicacao>> FResultado;
    std::thread FFio;
};

} // namespace ombrix
