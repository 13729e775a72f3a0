// What a batch of puzzles for the PDF booklet is made of: its difficulty mode, the level of each
// position in a progressive batch, and the default file name.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

enum TModoDificuldadeLote : std::uint8_t { mdlFixa, mdlProgressivo };

inline constexpr std::int32_t QuantidadeMaximaLote = 40;
inline constexpr std::int32_t QuantidadeMinimaProgressivo = 4;

// The level of position AIndice (from 0) in a progressive batch of AQuantidade puzzles: four
// consecutive groups, "Fácil" to "Muito Difícil", the first groups taking the remainder.
TOmbrixDificuldade DificuldadeProgressiva(std::int32_t AIndice, std::int32_t AQuantidade);

// "Ombrix_%s_%dx%d_%d": the level's code ("P" when progressive), the size twice and the count.
std::string NomeFicheiroLote(TModoDificuldadeLote AModo, TOmbrixDificuldade ADificuldade,
                             std::int32_t ATamanho, std::int32_t AQuantidade);

} // namespace ombrix
