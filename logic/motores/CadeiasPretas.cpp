/*
 * Tracks components with three tables: each cell's component name, its successor in a circular
 * list, and the size kept at the naming cell. Reiniciar comes first, as it sets the width and
 * offsets that FechaCiclo and Juntar use; Juntar then calls Unir when a cell already joined meets
 * another component. Once a mark is taken, each table write goes into one log, which Desfazer
 * plays back.
 */
#include "logic/motores/CadeiasPretas.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace ombrix {

namespace {

// The components of a grid without black cells, one list per size: every cell its own, and
// the frame one, named 0.
constexpr auto Vazias = [] {
    std::array<std::array<std::int16_t, TCadeiasPretas::CelulasComMoldura>, TamanhoMaximo + 1>
        vazias{};
    for (std::int32_t n = 0; n <= TamanhoMaximo; ++n) {
        const std::int32_t l = n + 2;
        auto& componente = vazias[static_cast<std::size_t>(n)];
        for (std::int32_t r = 0, i = 0; r < l; ++r)
            for (std::int32_t c = 0; c < l; ++c, ++i) {
                const bool moldura = r == 0 || c == 0 || r == l - 1 || c == l - 1;
                componente[static_cast<std::size_t>(i)] =
                    static_cast<std::int16_t>(moldura ? 0 : i);
            }
    }
    return vazias;
}();

// Every cell alone in its ring.
constexpr auto Sos = [] {
    std::array<std::int16_t, TCadeiasPretas::CelulasComMoldura> sos{};
    for (std::size_t i = 0; i < sos.size(); ++i)
        sos[i] = static_cast<std::int16_t>(i);
    return sos;
}();

// One cell in every component but the frame, which outnumbers any component of a grid.
constexpr std::int16_t TamanhoDaMoldura = 1000;
constexpr auto Unitarios = [] {
    std::array<std::int16_t, TCadeiasPretas::CelulasComMoldura> tamanhos{};
    tamanhos.fill(1);
    tamanhos[0] = TamanhoDaMoldura;
    return tamanhos;
}();

} // namespace

void TCadeiasPretas::Reiniciar(std::int32_t AN) {
    FLargura = AN + 2;
    const std::int32_t l = FLargura;
    // Clockwise from the cell above, in the ring's bit order; a 5 × 5 grid (l = 7) gives -7, -6,
    // 1, 8, 7, 6, -1, -8.
    FAnel = {-l, -l + 1, 1, l + 1, l, l - 1, -1, -l - 1};
    std::copy_n(Vazias.at(static_cast<std::size_t>(AN)).begin(), l * l, FComponente.begin());
    std::copy_n(Sos.begin(), l * l, FProximo.begin());
    std::copy_n(Unitarios.begin(), l * l, FTamanho.begin());
    FUnioes = 0;
    FGuardarMudancas = false;
    FMudancas.clear();
}

std::int16_t& TCadeiasPretas::Entrada(std::size_t ALugar) {
    constexpr std::size_t n = CelulasComMoldura;
    return ALugar < n       ? FComponente[ALugar]
           : ALugar < 2 * n ? FProximo[ALugar - n]
                            : FTamanho[ALugar - 2 * n];
}

void TCadeiasPretas::Desfazer(const TMarca& AMarca) {
    // Newest first, since an entry written twice must end with its oldest value.
    while (FMudancas.size() > AMarca.Mudancas) {
        Entrada(FMudancas.back().Lugar) = FMudancas.back().Antes;
        FMudancas.pop_back();
    }
    FUnioes = AMarca.Unioes;
}

// AMenor is never the frame, whose cells share the name 0 but not a ring, so a walk would miss
// most of them.
void TCadeiasPretas::Unir(std::int16_t AMaior, std::int16_t AMenor) {
    const auto maior = static_cast<std::size_t>(AMaior);
    const auto menor = static_cast<std::size_t>(AMenor);
    std::int16_t celula = AMenor;
    do {
        Escrever<Componente>(static_cast<std::size_t>(celula), AMaior);
        celula = FProximo[static_cast<std::size_t>(celula)];
    } while (celula != AMenor);
    // Two rings become one by trading one successor each.
    const std::int16_t depoisDoMaior = FProximo[maior];
    // Rings 5, 8 and 20, 21, joined at 5 and 20, become 5, 21, 20, 8.
    Escrever<Proximo>(maior, FProximo[menor]);
    Escrever<Proximo>(menor, depoisDoMaior);
    // The absorbed component's size stays behind, unread while no cell bears its name.
    Escrever<Tamanho>(maior, static_cast<std::int16_t>(FTamanho[maior] + FTamanho[menor]));
}

} // namespace ombrix
