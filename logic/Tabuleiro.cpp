/*
 * Holds the board's construction, copying, resets and coordinate error; cell access itself is
 * inline in the class.
 */
#include "logic/Tabuleiro.h"

#include "logic/Formatar.h"

TOmbrixBoard::TOmbrixBoard(std::int32_t ASize) : FSize(ASize) {
    // Checked before the allocation, so ASize * ASize lies between 1 and 225.
    if (ASize < TamanhoMinimo || ASize > TamanhoMaximo)
        throw std::out_of_range(Formatar("Tamanho de tabuleiro inválido: %d (permitido: %d a %d).",
                                         ASize, TamanhoMinimo, TamanhoMaximo));
    FCells.assign(static_cast<std::size_t>(ASize * ASize), TOmbrixCell{});
}

std::unique_ptr<TOmbrixBoard> TOmbrixBoard::Clone() const {
    return std::make_unique<TOmbrixBoard>(*this);
}

// Only State is reset; the numbers and the solution remain, so the same puzzle can be played
// again.
void TOmbrixBoard::LimparJogada() noexcept {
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
