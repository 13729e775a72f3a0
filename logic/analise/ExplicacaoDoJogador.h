// The explained solution from the player's own board: the cells the player has right taken as
// known, and the wrong ones named first, in the words of the hint that names mistakes first.
#pragma once

#include "logic/tabuleiro/Sombreado.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <string>
#include <vector>

namespace ombrix {

struct TErroJogador {
    TCelula Celula;
    TCellState Cor = csUnset; // what the player made of it
    TCelula Outra;            // the cell it breaks a rule with as the board stands, or -1, -1
    std::string Frase;
};

struct TPartidaJogador {
    // Row-major: black cells black in the solution, marked cells white in it; csUnset elsewhere.
    std::vector<TCellState> Conhecidas;
    std::vector<TErroJogador> Erros; // row-major
};

// Reads ABoard's shading and solution with AMarcas, the player's marks of white cells (empty:
// none).
TPartidaJogador PartidaDoJogador(const TOmbrixBoard& ABoard, const TMarcas& AMarcas);

} // namespace ombrix
