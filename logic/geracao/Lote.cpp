/*
 * Works out which difficulty a position in a progressive batch gets, and builds a batch's default
 * file name; neither function keeps any state.
 */
#include "logic/geracao/Lote.h"

#include "logic/sistema/Formatar.h"

namespace ombrix {

TOmbrixDificuldade DificuldadeProgressiva(std::int32_t AIndice, std::int32_t AQuantidade) {
    const auto niveis = static_cast<std::int32_t>(NumeroNiveis);
    const std::int32_t q = AQuantidade / niveis;
    const std::int32_t r = AQuantidade % niveis;
    std::int32_t soma = 0;
    for (std::int32_t k = 0; k < niveis; ++k) {
        // Ten puzzles over four levels give q = 2 and r = 2, so groups of 3, 3, 2 and 2: index 6
        // passes sums 3 and 6 and stops at 8.
        soma += q + (k < r ? 1 : 0);
        if (AIndice < soma)
            return static_cast<TOmbrixDificuldade>(k);
    }
    return static_cast<TOmbrixDificuldade>(niveis - 1);
}

std::string NomeFicheiroLote(TModoDificuldadeLote AModo, TOmbrixDificuldade ADificuldade,
                             std::int32_t ATamanho, std::int32_t AQuantidade) {
    const std::string codigo =
        AModo == mdlProgressivo ? std::string("P") : std::string(CodigosDificuldade[ADificuldade]);
    return Formatar("Ombrix_%s_%dx%d_%d", codigo.c_str(), ATamanho, ATamanho, AQuantidade);
}

} // namespace ombrix
