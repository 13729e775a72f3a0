// The .obx puzzle file: UTF-8 with a byte-order mark, CR LF line ends, a header with size and
// level, the sections VALUE, STATE and SOLUTION, a closing tag.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrix {

// Every fault of a puzzle file, with a Portuguese message.
class EOmbrixFicheiro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The .obx text of a board, byte for byte as GuardarFicheiro writes it.
std::string TextoFicheiroObx(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade);

// Reads a puzzle from the whole content of an .obx file; raises EOmbrixFicheiro for any fault.
std::unique_ptr<TOmbrixBoard> LerFicheiroObx(std::string_view AConteudo,
                                             TOmbrixDificuldade& ADificuldade);

} // namespace ombrix
