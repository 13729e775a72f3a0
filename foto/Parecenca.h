// One picture prints each digit alike. A glyph the network read surely as one digit, but that looks
// more like the picture's glyphs of another digit than like the other glyphs of its own, is in
// doubt: a font unlike those the network learnt can make it sure and wrong. This tells only where
// the picture holds the two digits read apart; a digit misread the same way every time leaves no
// glyphs of its own to compare with, and only the puzzle's solutions can tell then.
#pragma once

#include "foto/Glifos.h"

#include <cstdint>
#include <vector>

namespace ombrix {

struct TGlifoLido {
    TGlifo Glifo;
    std::int32_t Digito = 0;
};

// Each glyph's likeness to its own digit: the median distance to the glyphs of the nearest other
// digit over the median distance to the other glyphs of its own. Under 1 it looks more like that
// other digit; ParecencaSemComparacao when there are fewer than two glyphs of either to compare.
inline constexpr float ParecencaSemComparacao = 1e9f;
std::vector<float> Parecencas(const std::vector<TGlifoLido>& AGlifos);

} // namespace ombrix
