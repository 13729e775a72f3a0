/*
 * Holds the board's out-of-line parts: construction with its size check, copying, the two state
 * resets and the coordinate error. Two helpers read the size tables, one to find the nearest
 * playable size and one to list the sizes for messages.
 */
#include "logic/tabuleiro/Tabuleiro.h"

#include "logic/sistema/Formatar.h"

#include <cstdlib>

namespace ombrix {

TOmbrixBoard::TOmbrixBoard(std::int32_t ASize) : FSize(ASize) {
    if (ASize < TamanhoMinimo || ASize > TamanhoMaximo)
        throw std::out_of_range(Formatar("Tamanho de tabuleiro inválido: %d (permitido: %d a %d).",
                                         ASize, TamanhoMinimo, TamanhoMaximo));
    // Reached only with a side of 1 to 15, so the product is at most 225 and never negative.
    FCells.assign(static_cast<std::size_t>(ASize * ASize), TOmbrixCell{});
}

std::unique_ptr<TOmbrixBoard> TOmbrixBoard::Clone() const {
    return std::make_unique<TOmbrixBoard>(*this);
}

void TOmbrixBoard::LimparJogada() noexcept {
    // Only State changes; Value and Solution survive both resets.
    for (TOmbrixCell& celula : FCells)
        celula.State = csWhite;
}

void TOmbrixBoard::LimparParaMotor() noexcept {
    for (TOmbrixCell& celula : FCells)
        celula.State = csUnset;
}

void TOmbrixBoard::FalharCoordenada(std::int32_t ARow, std::int32_t ACol) const {
    throw EOmbrixCoordenada(Formatar("Coordenada fora do tabuleiro: (%d,%d) num tabuleiro %dx%d.",
                                     ARow, ACol, FSize, FSize));
}

const TTamanhoJogavel& TamanhoMaisProximo(std::int32_t ATamanho) {
    std::size_t melhor = 0;
    // The strict comparison keeps the earlier row on a tie: 8 is one away from both 7 and 9 and
    // gives 7.
    for (std::size_t i = 1; i < TamanhosJogaveis.size(); ++i)
        if (std::abs(TamanhosJogaveis[i].Lado - ATamanho) <
            std::abs(TamanhosJogaveis[melhor].Lado - ATamanho))
            melhor = i;
    return TamanhosJogaveis[melhor];
}

std::string ListaTamanhos() {
    std::string lista;
    for (std::size_t i = 0; i < TamanhosTabuleiro.size(); ++i)
        lista += (i == 0                              ? ""
                  : i + 1 == TamanhosTabuleiro.size() ? " ou "
                                                      : ", ") +
                 std::to_string(TamanhosTabuleiro[i]);
    return lista;
}

} // namespace ombrix
