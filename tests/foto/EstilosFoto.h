// The looks of the synthetic pictures, in three sets that share no font (nor weight of one): the
// styles the digit network is trained on (the tests use these fonts too); the styles its design
// was checked against while it was made; and the styles the benchmark measures the reading rate
// on, which were first read only once the reader was finished.
#pragma once

#include "FotoSintetica.h"

#include <vector>

std::vector<TEstiloFoto> EstilosTreino();
// Each font in several conditions: text around the grid, turns up to 5°, tilt, uneven light,
// soft focus, JPEG down to quality 55.
std::vector<TEstiloFoto> EstilosValidacao();
std::vector<TEstiloFoto> EstilosNovos();
