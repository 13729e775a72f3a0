// What a saved game keeps besides the puzzle: the player's marks, the time played, the hints
// used, whether the solution was seen. It goes in a section after the puzzle's closing tag,
// which readers of the puzzle alone never read, and only when there is a mark to keep, so that
// a game without marks is written byte for byte as the puzzle alone. The autosave always has it.
#pragma once

#include "logic/jogo/Historico.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

// Bounds far above any real game, so that a time or a count read from a file never overflows when
// the clock runs on or a hint is added.
inline constexpr std::int64_t TempoMaximoJogo = 10'000LL * 60 * 60 * 1000; // 10,000 hours
inline constexpr std::int32_t DicasMaximas = 1'000'000;

struct TExtrasJogo {
    TMarcas Marcas; // empty: none
    std::int64_t TempoMs = 0;
    std::int32_t Dicas = 0;
    bool SolucaoVista = false;
    std::string Ficheiro; // the game's own file: kept by the autosave only
};

// The puzzle's text followed by the game's section: when AExtras has a mark, or always with
// ASempre.
std::string TextoJogoObx(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                         const TExtrasJogo& AExtras, bool ASempre = false);

// The game's section of a whole file for a board of side ATamanho; what is missing or damaged
// reads as nothing (no marks, no time), never as a fault: the puzzle itself is what matters. A
// time or a count past its bound reads as the bound.
TExtrasJogo LerExtrasJogo(std::string_view AConteudo, std::int32_t ATamanho);

} // namespace ombrix
