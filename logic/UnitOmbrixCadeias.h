// The black cells joined through their corners, and to the border, which is one more component
// outside the grid. When no two black cells are side by side, blackening a non-black cell cuts
// the non-black cells apart exactly when it closes a loop: when two separate stretches of black
// (or outside) cells around it already belong to one component.
#pragma once

#include "UnitOmbrixTipos.h"

#include <array>
#include <cstdint>
#include <vector>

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
