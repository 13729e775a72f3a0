/*
 * Turns a board's numbers into codes in one row-major pass, setting each cell's bit in the row and
 * column masks of its code; debug builds then compare the masks with the board.
 */
#include "logic/motores/NumerosIguais.h"

#include <algorithm>
#include <cassert>

namespace ombrix {

void TNumerosIguais::Comecar(std::int32_t AN) {
    FN = AN;
    // JuntarCodigo only sets bits, so any left from an earlier board would show up as false
    // duplicates.
    std::fill(FLinhasDoNumero.begin(), FLinhasDoNumero.end(), TLinhas{});
    std::fill(FColunasDoNumero.begin(), FColunasDoNumero.end(), TLinhas{});
    FNumerosGrandes.clear();
}

void TNumerosIguais::Carregar(const TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    Comecar(n);
    // A local pointer: the byte stores below could alias the vector's own.
    const TOmbrixCell* const celulas = ABoard.Celulas().data();
    for (std::int32_t r = 0, i = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c, ++i) {
            const std::int32_t valor = celulas[i].Value;
            auto codigo = static_cast<std::size_t>(valor);
            if (valor < 0 || codigo >= CodigosPequenos) {
                const auto grande =
                    std::find(FNumerosGrandes.begin(), FNumerosGrandes.end(), valor);
                // Computed before push_back can invalidate grande: a first 40 gets 16 + 0, a new
                // 99 then gets 17, and a second 40 finds 16 again.
                codigo =
                    CodigosPequenos + static_cast<std::size_t>(grande - FNumerosGrandes.begin());
                if (grande == FNumerosGrandes.end())
                    FNumerosGrandes.push_back(valor);
                if (FLinhasDoNumero.size() <= codigo) {
                    FLinhasDoNumero.resize(codigo + 1);
                    FColunasDoNumero.resize(codigo + 1);
                }
            }
            // With at most 15 x 15 cells, codes end at 16 + 224 = 240 and fit their byte.
            JuntarCodigo(r, c, codigo);
        }
    assert(Coerentes(ABoard));
}

bool TNumerosIguais::Coerentes(const TOmbrixBoard& ABoard) const {
    const std::int32_t n = ABoard.Size();
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            for (std::int32_t k = 0; k < n; ++k) {
                const std::int32_t v = ABoard.GetValue(r, c);
                // Both a missing bit and an extra one fail, so two numbers sharing a code in one
                // line are caught.
                if (((NaLinha(r, c) >> k) & 1U) != (ABoard.GetValue(r, k) == v ? 1U : 0U) ||
                    ((NaColuna(r, c) >> k) & 1U) != (ABoard.GetValue(k, c) == v ? 1U : 0U))
                    return false;
            }
    return true;
}

} // namespace ombrix
