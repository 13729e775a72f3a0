// A puzzle from a picture, as the command line and the window import it: the grid read, then,
// when every cell holds a number, its solutions counted. It becomes a game only when every cell
// was read surely and the solution is unique: an unsure number never becomes a game silently,
// and numbers read surely that make no puzzle put the reading in doubt, not the puzzle.
#pragma once

#include "foto/LerFoto.h"
#include "logic/ficheiros/Importar.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

// A picture file over this size is refused before it is decoded.
inline constexpr std::size_t LimiteFicheiroFoto = 64 * 1024 * 1024;

struct TFotoImportada {
    TFotoLida Foto;
    // Every cell holds a number from 1 to N, so the solutions were counted (sure or not).
    bool Contada = false;
    TOmbrixImportacao Importacao;
    // Every cell was read surely, yet the numbers have no solution or several: a printed puzzle
    // has one, so the reading is in doubt, and the cells read least surely were made unsure.
    bool LeituraEmDuvida = false;

    // Every cell sure and exactly one solution: Importacao.Board is the game.
    bool Jogo() const { return Foto.Lida() && Foto.Inseguras().empty() && Importacao.Unica(); }
    // Why it is no game; empty when it is one.
    std::string Motivo() const;
};

TFotoImportada ImportarFoto(std::string_view ABytes);

} // namespace ombrix
