#include "UnitOmbrixCadeias.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// The parents of a grid without black cells, one list per size: every cell its own component,
// and the frame one component rooted at its first cell.
constexpr auto Vazias = [] {
    std::array<std::array<std::int16_t, TCadeiasPretas::CelulasComMoldura>, TamanhoMaximo + 1>
        vazias{};
    for (std::int32_t n = 0; n <= TamanhoMaximo; ++n) {
        const std::int32_t l = n + 2;
        auto& pai = vazias[static_cast<std::size_t>(n)];
        for (std::int32_t r = 0, i = 0; r < l; ++r)
            for (std::int32_t c = 0; c < l; ++c, ++i) {
                const bool moldura = r == 0 || c == 0 || r == l - 1 || c == l - 1;
                pai[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(moldura ? 0 : i);
            }
    }
    return vazias;
}();

// The ring places where a stretch of closed cells (black, or outside the grid) begins, as bits:
// closed places whose predecessor (place k - 1, 7 before 0) is open. A ring closed all round is
// one stretch, begun at place 0.
std::uint32_t InicioDosTrechos(std::uint32_t AAbertas) {
    const std::uint32_t fechadas = ~AAbertas & 0xFFU;
    const std::uint32_t antes = ((fechadas << 1) | (fechadas >> 7)) & 0xFFU;
    return fechadas == 0xFFU ? 1U : fechadas & ~antes;
}

} // namespace

void TCadeiasPretas::Reiniciar(std::int32_t AN) {
    FLargura = AN + 2;
    const std::int32_t l = FLargura;
    FAnel = {-l, -l + 1, 1, l + 1, l, l - 1, -1, -l - 1};
    std::copy_n(Vazias.at(static_cast<std::size_t>(AN)).begin(), l * l, FPai.begin());
    std::fill_n(FAltura.begin(), l * l, std::uint8_t{0});
    FAltura[0] = 1; // the frame's root, with the other frame cells under it
}

std::int16_t TCadeiasPretas::Encontrar(std::int16_t ANo) {
    // Path halving, writing only where a node moves.
    for (;;) {
        auto& pai = FPai[static_cast<std::size_t>(ANo)];
        if (pai == ANo)
            return ANo;
        const std::int16_t avo = FPai[static_cast<std::size_t>(pai)];
        if (avo == pai)
            return pai;
        pai = avo;
        ANo = avo;
    }
}

bool TCadeiasPretas::FechaCiclo(std::int32_t ARow, std::int32_t ACol, std::uint32_t AAbertas) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    // Consecutive closed cells of the ring touch, so they are one component already: the first
    // cell of each stretch stands for it.
    const std::uint32_t todos = InicioDosTrechos(AAbertas);
    if ((todos & (todos - 1)) == 0)
        return false; // a loop needs two stretches
    std::array<std::int16_t, 4> trechos{};
    std::size_t quantos = 0;
    for (std::uint32_t inicios = todos; inicios != 0; inicios &= inicios - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(inicios));
        const std::int16_t raiz = Encontrar(static_cast<std::int16_t>(centro + FAnel[k]));
        for (std::size_t t = 0; t < quantos; ++t)
            if (trechos[t] == raiz)
                return true;
        trechos[quantos++] = raiz;
    }
    return false;
}

void TCadeiasPretas::Juntar(std::int32_t ARow, std::int32_t ACol, std::uint32_t AAbertas) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    // A cell turning black is alone in its component until now.
    auto eu = static_cast<std::int16_t>(centro);
    assert(Encontrar(eu) == eu);
    for (std::uint32_t inicios = InicioDosTrechos(AAbertas); inicios != 0; inicios &= inicios - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(inicios));
        std::int16_t raiz = Encontrar(static_cast<std::int16_t>(centro + FAnel[k]));
        if (raiz == eu)
            continue;
        // The lower tree goes under the higher one, so that paths stay short.
        auto& altoEu = FAltura[static_cast<std::size_t>(eu)];
        auto& altoRaiz = FAltura[static_cast<std::size_t>(raiz)];
        if (altoEu < altoRaiz)
            std::swap(eu, raiz);
        else if (altoEu == altoRaiz)
            ++altoEu;
        FPai[static_cast<std::size_t>(raiz)] = eu;
    }
}
