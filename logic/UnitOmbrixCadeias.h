// The black cells joined through their corners, and to the border, which is one more component
// outside the grid. When no two black cells are side by side, blackening a non-black cell cuts
// the non-black cells apart exactly when it closes a loop: when two separate stretches of black
// (or outside) cells around it already belong to one component.
#pragma once

#include "UnitOmbrixTipos.h"

#include <array>
#include <cstdint>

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

private:
    // The cells of component AMenor join component AMaior.
    void Unir(std::int16_t AMaior, std::int16_t AMenor);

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
};
