// How a cell is drawn besides its colour, on the board in play and on an explained step's board.
#pragma once

#include <cstdint>

namespace ombrix {

// acConflito: a cell that breaks a rule now (shown only when the player asks for errors as they
// play).
enum TAspectoCelula : std::uint8_t { acNormal, acErrada, acDica, acRelacionada, acConflito };

} // namespace ombrix
