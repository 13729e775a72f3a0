/*
 * Keeps the time played as a settled base plus, while running, the time since the last start;
 * stopping folds that stretch into the base.
 */
#include "logic/jogo/RelogioJogo.h"

#include "logic/jogo/FicheiroJogo.h"

#include <algorithm>
#include <chrono>

namespace ombrix {

TRelogioJogo::TRelogioJogo(TAgora AAgora) : FAgora(std::move(AAgora)) {
    if (!FAgora)
        FAgora = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
}

void TRelogioJogo::Recomecar(std::int64_t AMilissegundos) {
    FBase = std::clamp<std::int64_t>(AMilissegundos, 0, TempoMaximoJogo);
    FDesde.reset();
}

void TRelogioJogo::Correr(bool ALigar) {
    if (ALigar == ACorrer())
        return;
    if (ALigar) {
        FDesde = FAgora();
        return;
    }
    // The total is read before FDesde is cleared, or the stretch just played would be lost.
    FBase = Milissegundos();
    FDesde.reset();
}

std::int64_t TRelogioJogo::Milissegundos() const {
    const std::int64_t corrido = FDesde ? std::max<std::int64_t>(0, FAgora() - *FDesde) : 0;
    // The stretch is capped before the sum, so neither term exceeds TempoMaximoJogo.
    return std::min(FBase + std::min(corrido, TempoMaximoJogo), TempoMaximoJogo);
}

} // namespace ombrix
