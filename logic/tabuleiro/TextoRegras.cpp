/*
 * Builds a new board for the example puzzle at each call, from the digit and letter tables, and
 * hands its ownership to the caller.
 */
#include "logic/tabuleiro/TextoRegras.h"

namespace ombrix {

std::unique_ptr<TOmbrixBoard> CriarTabuleiroExemplo() {
    const auto n = static_cast<std::int32_t>(ExemploValores.size());
    auto board = std::make_unique<TOmbrixBoard>(n);
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            const auto i = static_cast<std::size_t>(c);
            board->SetValue(r, c, ExemploValores[static_cast<std::size_t>(r)][i] - '0');
            // Any letter but 'B' gives a white cell.
            board->SetSolution(
                r, c, ExemploSolucao[static_cast<std::size_t>(r)][i] == 'B' ? csBlack : csWhite);
        }
    }
    board->LimparJogada();
    return board;
}

} // namespace ombrix
