// A deduction of the logic engine told in words: the sentence of its rule with the cells filled
// in, and the cells that justify it, as the hint and the explained solution show them.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <string>

namespace ombrix {

// "linha R, coluna C", counted from 1.
std::string NomeCelula(std::int32_t ARow, std::int32_t ACol);

struct TJogadaContada {
    std::string Frase;
    std::string FraseSemCelula; // the rule at work, the decided cell unnamed
    TCelula Relacionada;        // the cell that forces it, when there is one
    TCelula Outra;              // the pair's second cell, or the sandwich's far side
};

TJogadaContada ContarJogada(const TOmbrixBoard& ANumeros, const TOmbrixJogada& AJogada);

} // namespace ombrix
