// A board's stored solution written into its states, for the rule checks.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <memory>

namespace ombrix {

inline std::unique_ptr<TOmbrixBoard> ComoSolucao(const TOmbrixBoard& ABoard) {
    auto solucao = ABoard.Clone();
    for (std::int32_t r = 0; r < ABoard.Size(); ++r)
        for (std::int32_t c = 0; c < ABoard.Size(); ++c)
            solucao->SetState(r, c, ABoard.GetSolution(r, c));
    return solucao;
}

} // namespace ombrix
