#include "UnitOmbrixCadeias.h"

#include <algorithm>
#include <bit>

namespace {

// The union-find of a grid without black cells, one per size: every cell its own component,
// and the frame one component rooted at its first cell.
struct TVazia {
    std::array<std::int16_t, TCadeiasPretas::CelulasComMoldura> Pai{};
    std::array<std::uint8_t, TCadeiasPretas::CelulasComMoldura> Fechada{};
};

constexpr std::array<TVazia, TamanhoMaximo + 1> Vazias = [] {
    std::array<TVazia, TamanhoMaximo + 1> vazias{};
    for (std::int32_t n = 0; n <= TamanhoMaximo; ++n) {
        const std::int32_t l = n + 2;
        auto& vazia = vazias[static_cast<std::size_t>(n)];
        for (std::int32_t r = 0, i = 0; r < l; ++r) {
            for (std::int32_t c = 0; c < l; ++c, ++i) {
                const bool moldura = r == 0 || c == 0 || r == l - 1 || c == l - 1;
                vazia.Pai[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(moldura ? 0 : i);
                vazia.Fechada[static_cast<std::size_t>(i)] = moldura ? 1 : 0;
            }
        }
    }
    return vazias;
}();

} // namespace

void TCadeiasPretas::Reiniciar(std::int32_t AN) {
    FLargura = AN + 2;
    const std::int32_t l = FLargura;
    FAnel = {-l, -l + 1, 1, l + 1, l, l - 1, -1, -l - 1};
    const TVazia& vazia = Vazias.at(static_cast<std::size_t>(AN));
    const auto celulas = static_cast<std::size_t>(l * l);
    std::copy_n(vazia.Pai.begin(), celulas, FPai.begin());
    std::copy_n(vazia.Fechada.begin(), celulas, FFechada.begin());
}

std::int16_t TCadeiasPretas::Encontrar(std::int16_t ANo) {
    while (FPai[static_cast<std::size_t>(ANo)] != ANo) {
        auto& pai = FPai[static_cast<std::size_t>(ANo)];
        pai = FPai[static_cast<std::size_t>(pai)];
        ANo = pai;
    }
    return ANo;
}

std::uint32_t TCadeiasPretas::InicioDosTrechos(std::int32_t ACentro) const {
    std::uint32_t fechadas = 0;
    for (std::size_t k = 0; k < 8; ++k)
        fechadas |= std::uint32_t{FFechada[static_cast<std::size_t>(ACentro + FAnel[k])]} << k;
    // Closed places whose predecessor in the ring (place k - 1, 7 before 0) is open.
    const std::uint32_t antes = ((fechadas << 1) | (fechadas >> 7)) & 0xFFU;
    return fechadas == 0xFFU ? 1U : fechadas & ~antes;
}

bool TCadeiasPretas::FechaCiclo(std::int32_t ARow, std::int32_t ACol) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    // Consecutive closed cells of the ring touch, so they are one component already: the first
    // cell of each stretch stands for it.
    std::array<std::int16_t, 4> trechos{};
    std::size_t quantos = 0;
    for (std::uint32_t inicios = InicioDosTrechos(centro); inicios != 0; inicios &= inicios - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(inicios));
        const std::int16_t raiz = Encontrar(static_cast<std::int16_t>(centro + FAnel[k]));
        for (std::size_t t = 0; t < quantos; ++t)
            if (trechos[t] == raiz)
                return true;
        trechos[quantos++] = raiz;
    }
    return false;
}

void TCadeiasPretas::Juntar(std::int32_t ARow, std::int32_t ACol) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    const std::uint32_t inicios = InicioDosTrechos(centro);
    FFechada[static_cast<std::size_t>(centro)] = 1;
    const auto eu = Encontrar(static_cast<std::int16_t>(centro));
    for (std::uint32_t resto = inicios; resto != 0; resto &= resto - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(resto));
        const std::int16_t raiz = Encontrar(static_cast<std::int16_t>(centro + FAnel[k]));
        if (raiz != eu)
            FPai[static_cast<std::size_t>(raiz)] = eu;
    }
}
