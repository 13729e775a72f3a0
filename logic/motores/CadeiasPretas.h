// The black cells joined through their corners, and to the border, which is one more component
// outside the grid. When no two black cells are side by side, blackening a non-black cell cuts
// the non-black cells apart exactly when it closes a loop: when two separate stretches of black
// (or outside) cells around it already belong to one component.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

namespace ombrix {

class TCadeiasPretas {
    // Cells are numbered on the grid with a frame of outside cells, (r + 1) * (N + 2) + c + 1,
    // so that no look-up needs a bounds check; the frame is one component from the start.
    static constexpr std::int32_t LarguraMaxima = TamanhoMaximo + 2;

public:
    static constexpr std::size_t CelulasComMoldura = LarguraMaxima * LarguraMaxima;

    TCadeiasPretas() = default;
    explicit TCadeiasPretas(std::int32_t AN) { Reiniciar(AN); }

    // No black cell on an N × N grid.
    void Reiniciar(std::int32_t AN);

    // Both take the cell's ring of open cells, the non-black cells inside the grid around it
    // (TMascara::Anel of the non-black cells), which must agree with the black cells joined.

    // Whether blackening the cell would close a loop; the cell and its orthogonal neighbours
    // must not be black.
    bool FechaCiclo(std::int32_t ARow, std::int32_t ACol, std::uint32_t AAbertas);

    // The cell turns black: joined to the black cells at its corners and to the border.
    void Juntar(std::int32_t ARow, std::int32_t ACol, std::uint32_t AAbertas);

    // How many times a black cell joined two components into one. While it does not change,
    // a cell's loop test changes only when a black cell joins at its corner.
    std::int32_t Unioes() const { return FUnioes; }

    // From the first mark on (until Reiniciar), every change is kept so that Desfazer can take
    // the chains back to any mark: a search step undoes a few writes instead of copying them all.
    struct TMarca {
        std::size_t Mudancas = 0;
        std::int32_t Unioes = 0;
    };
    TMarca Marcar() {
        FGuardarMudancas = true;
        return {FMudancas.size(), FUnioes};
    }
    void Desfazer(const TMarca& AMarca);

private:
    // The ring places where a stretch of closed cells (black, or outside the grid) begins, as bits:
    // closed places whose predecessor (place k - 1, 7 before 0) is open. A ring closed all round is
    // one stretch, begun at place 0.
    static std::uint32_t InicioDosTrechos(std::uint32_t AAbertas) {
        const std::uint32_t fechadas = ~AAbertas & 0xFFU;
        const std::uint32_t antes = ((fechadas << 1) | (fechadas >> 7)) & 0xFFU;
        return fechadas == 0xFFU ? 1U : fechadas & ~antes;
    }

    // The cells of component AMenor join component AMaior.
    void Unir(std::int16_t AMaior, std::int16_t AMenor);

    // A change to one of the tables, kept when asked; Lugar counts the cells of the tables
    // before it.
    struct TMudanca {
        std::uint16_t Lugar;
        std::int16_t Antes;
    };
    static constexpr std::size_t Componente = 0;
    static constexpr std::size_t Proximo = 1;
    static constexpr std::size_t Tamanho = 2;
    std::int16_t& Entrada(std::size_t ALugar);
    template <std::size_t ATabela> void Escrever(std::size_t ACelula, std::int16_t AValor) {
        auto& tabela = ATabela == Componente ? FComponente
                       : ATabela == Proximo  ? FProximo
                                             : FTamanho;
        std::int16_t& entrada = tabela[ACelula];
        if (FGuardarMudancas)
            FMudancas.push_back(
                {static_cast<std::uint16_t>(ATabela * CelulasComMoldura + ACelula), entrada});
        entrada = AValor;
    }

    std::int32_t FLargura = 0;
    std::array<std::int32_t, 8> FAnel{};
    // Each cell's component, named by one of its cells: the frame's by its first cell, 0. A
    // look-up is one read, and a union renames the smaller component's cells, found round a
    // ring through FProximo; FTamanho counts each component's cells, the frame's as more than
    // any other.
    std::array<std::int16_t, CelulasComMoldura> FComponente{};
    std::array<std::int16_t, CelulasComMoldura> FProximo{};
    std::array<std::int16_t, CelulasComMoldura> FTamanho{};
    std::int32_t FUnioes = 0;
    bool FGuardarMudancas = false;
    std::vector<TMudanca> FMudancas;
};

inline bool TCadeiasPretas::FechaCiclo(std::int32_t ARow, std::int32_t ACol,
                                       std::uint32_t AAbertas) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    const std::uint32_t todos = InicioDosTrechos(AAbertas);
    if ((todos & (todos - 1)) == 0)
        return false; // a loop needs two stretches
    // Consecutive closed cells of the ring touch, so they are one component already: the first
    // cell of each stretch stands for it.
    std::array<std::int16_t, 4> trechos{};
    std::size_t quantos = 0;
    for (std::uint32_t inicios = todos; inicios != 0; inicios &= inicios - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(inicios));
        const std::int16_t componente = FComponente[static_cast<std::size_t>(centro + FAnel[k])];
        for (std::size_t t = 0; t < quantos; ++t)
            if (trechos[t] == componente)
                return true;
        trechos[quantos++] = componente;
    }
    return false;
}

inline void TCadeiasPretas::Juntar(std::int32_t ARow, std::int32_t ACol, std::uint32_t AAbertas) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    // A cell turning black is alone in its component until now.
    auto eu = static_cast<std::int16_t>(centro);
    assert(FComponente[static_cast<std::size_t>(eu)] == eu &&
           FTamanho[static_cast<std::size_t>(eu)] == 1);
    for (std::uint32_t inicios = InicioDosTrechos(AAbertas); inicios != 0; inicios &= inicios - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(inicios));
        const std::int16_t outro = FComponente[static_cast<std::size_t>(centro + FAnel[k])];
        if (outro == eu)
            continue;
        if (eu == centro) {
            // Alone so far: the cell goes into the other component's ring.
            const auto o = static_cast<std::size_t>(outro);
            const auto e = static_cast<std::size_t>(centro);
            if (FGuardarMudancas) {
                constexpr std::size_t n = CelulasComMoldura;
                FMudancas.push_back({static_cast<std::uint16_t>(e), FComponente[e]});
                FMudancas.push_back({static_cast<std::uint16_t>(n + e), FProximo[e]});
                FMudancas.push_back({static_cast<std::uint16_t>(n + o), FProximo[o]});
                FMudancas.push_back({static_cast<std::uint16_t>(2 * n + o), FTamanho[o]});
            }
            FComponente[e] = outro;
            FProximo[e] = FProximo[o];
            FProximo[o] = eu;
            ++FTamanho[o];
            eu = outro;
            continue;
        }
        ++FUnioes; // two components that were apart become one
        if (FTamanho[static_cast<std::size_t>(outro)] >= FTamanho[static_cast<std::size_t>(eu)]) {
            Unir(outro, eu);
            eu = outro;
        } else {
            Unir(eu, outro);
        }
    }
}

} // namespace ombrix
