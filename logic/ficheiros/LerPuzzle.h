// A puzzle from a file's content, a saved game or a grid of numbers, told apart by what the file
// holds rather than by its name: a game opens with the .obx header.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <memory>
#include <string_view>

namespace ombrix {

struct TPuzzleLido {
    std::unique_ptr<TOmbrixBoard> Board;
    TOmbrixDificuldade Dificuldade = odFacil;
    bool Jogo = false; // a saved game, with shading and solution; a grid has numbers only
};

// Whether the first line is the .obx header, past a byte-order mark and blanks.
bool ComecaPorCabecalhoObx(std::string_view AConteudo);

// Reads a game when the content opens with the header, a grid otherwise. Raises EOmbrixFicheiro
// for a game's fault and EOmbrixGrelha for a grid's; content that is neither is reported as a grid,
// unless ANome ends in ".obx" (in any case): then the game's missing header is the fault named.
TPuzzleLido LerPuzzle(std::string_view AConteudo, std::string_view ANome);

} // namespace ombrix
