// What the player has put on a board, cell by cell: its shading and its marks.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <vector>

namespace ombrix {

// The player's states of every cell, row-major.
using TSombreado = std::vector<TCellState>;
// The player's marks of cells known to be white, row-major; a mark is a note only, the cell is
// white for every rule.
using TMarcas = std::vector<bool>;

} // namespace ombrix
