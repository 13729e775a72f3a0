// The looks of the synthetic pictures, in four sets that share no font in the same weight and
// slant: the styles the digit network is trained on (the tests use these fonts too); the styles
// its design was checked against while it was made; the styles first read once the first reader
// was finished (and looked at since, while it was improved); and the styles kept back, in font
// families that no other set uses (each from a Debian package of its own), read only to measure.
#pragma once

#include "FotoSintetica.h"

#include <vector>

namespace ombrix {

std::vector<TEstiloFoto> EstilosTreino();
// Each font in several conditions: text around the grid, turns up to 5°, tilt, uneven light,
// soft focus, JPEG down to quality 55.
std::vector<TEstiloFoto> EstilosValidacao();
std::vector<TEstiloFoto> EstilosNovos();
// Each font in four conditions like the two above.
std::vector<TEstiloFoto> EstilosReservados();
// As phones take pictures, each font in four conditions: a page curved over a spine with a shadow
// and a glare; a small picture (about 200 to 650 pixels across) at JPEG quality 40; thin grey
// lines without an outer frame, seen at a slant; a screen photographed, with moiré. The first set
// in fonts of the sets above, looked at while the reader was made; the second in families of the
// kept-back set only, read only to measure.
std::vector<TEstiloFoto> EstilosTelemovel();
std::vector<TEstiloFoto> EstilosTelemovelReservados();
// A script font unlike any the network learnt, plain and small and rough: what it misreads must be
// unsure, never a wrong number taken as sure.
std::vector<TEstiloFoto> EstilosCursivos();

} // namespace ombrix
