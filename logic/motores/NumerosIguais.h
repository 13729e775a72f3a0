// The numbers of a board as small codes, and for each cell the columns of its row and the rows of
// its column that hold the same number: what the deduction rules read to find duplicates.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace ombrix {

class TNumerosIguais {
public:
    // A code for each cell, with room to read eight at a time from any cell.
    using TCodigos = std::array<std::uint8_t, TamanhoMaximo * TamanhoMaximo + 8>;

    void Carregar(const TOmbrixBoard& ABoard);
    // Cell by cell, for numbers 0 to 15: Comecar empties the tables of an N x N grid, and each
    // Juntar adds one cell with its number. What many boards share is built once and copied.
    void Comecar(std::int32_t AN);
    void Juntar(std::int32_t ARow, std::int32_t ACol, std::int32_t ANumero) {
        assert(ANumero >= 0 && static_cast<std::size_t>(ANumero) < CodigosPequenos);
        JuntarCodigo(ARow, ACol, static_cast<std::size_t>(ANumero));
    }

    // The columns of row ARow (rows of column ACol) holding the cell's number, itself included.
    std::uint32_t NaLinha(std::int32_t ARow, std::int32_t ACol) const {
        return FLinhasDoNumero[Codigo(ARow, ACol)][static_cast<std::size_t>(ARow)];
    }
    std::uint32_t NaColuna(std::int32_t ARow, std::int32_t ACol) const {
        return FColunasDoNumero[Codigo(ARow, ACol)][static_cast<std::size_t>(ACol)];
    }
    // The codes row-major, and column-major (cell (r, c) at c * N + r): equal numbers, equal codes.
    const TCodigos& PorLinha() const { return FCodigoPorLinha; }
    const TCodigos& PorColuna() const { return FCodigoPorColuna; }

    // Debug check: the tables agree with the board's numbers.
    bool Coerentes(const TOmbrixBoard& ABoard) const;

private:
    std::size_t Codigo(std::int32_t ARow, std::int32_t ACol) const {
        return FCodigoPorLinha[static_cast<std::size_t>(ARow * FN + ACol)];
    }
    void JuntarCodigo(std::int32_t ARow, std::int32_t ACol, std::size_t ACodigo) {
        FCodigoPorLinha[static_cast<std::size_t>(ARow * FN + ACol)] =
            static_cast<std::uint8_t>(ACodigo);
        FCodigoPorColuna[static_cast<std::size_t>(ACol * FN + ARow)] =
            static_cast<std::uint8_t>(ACodigo);
        FLinhasDoNumero[ACodigo][static_cast<std::size_t>(ARow)] |=
            static_cast<std::uint16_t>(1U << ACol);
        FColunasDoNumero[ACodigo][static_cast<std::size_t>(ACol)] |=
            static_cast<std::uint16_t>(1U << ARow);
    }
    // Numbers 0 to 15 are their own code; any other number gets the next free code from 16 on.
    static constexpr std::size_t CodigosPequenos = TamanhoMaximo + 1;
    using TLinhas = std::array<std::uint16_t, TamanhoMaximo + 1>;

    std::int32_t FN = 0;
    TCodigos FCodigoPorLinha{};
    TCodigos FCodigoPorColuna{};
    // The cells of each code, as the columns of each row and the rows of each column.
    std::vector<TLinhas> FLinhasDoNumero = std::vector<TLinhas>(CodigosPequenos);
    std::vector<TLinhas> FColunasDoNumero = std::vector<TLinhas>(CodigosPequenos);
    std::vector<std::int32_t> FNumerosGrandes;
};

} // namespace ombrix
