// A set of cells as bits, cell (r, c) at bit r * 16 + c: one spare column per row keeps a shift
// by one from wrapping into the next row, so a flood fill step is a few word operations.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <tuple>

namespace ombrix {

class TMascara {
    // The ring places of the nine cells of a 3 × 3 block read as three rows of three bits (above,
    // the row itself, below; left to right), for every such reading.
    static constexpr std::array<std::uint8_t, 512> LugaresNoAnel = [] {
        // Bit of each ring place in the reading: N, NE, E, SE, S, SW, W, NW.
        constexpr std::array<std::uint32_t, 8> bitDoLugar = {1, 2, 5, 8, 7, 6, 3, 0};
        std::array<std::uint8_t, 512> lugares{};
        for (std::uint32_t leitura = 0; leitura < 512; ++leitura)
            for (std::size_t k = 0; k < 8; ++k)
                if ((leitura >> bitDoLugar[k]) & 1U)
                    lugares[leitura] = static_cast<std::uint8_t>(lugares[leitura] | (1U << k));
        return lugares;
    }();

public:
    static constexpr std::int32_t Passo = 16;

    // The cells of an N × N grid.
    static TMascara Grelha(std::int32_t AN) {
        TMascara grelha;
        const std::uint64_t linha = (std::uint64_t{1} << AN) - 1;
        for (std::int32_t r = 0; r < AN; ++r) {
            const auto bit = static_cast<std::uint32_t>(r * Passo);
            grelha.FPalavras[bit / 64] |= linha << (bit % 64);
        }
        return grelha;
    }

    void Ligar(std::int32_t r, std::int32_t c) {
        const auto bit = static_cast<std::uint32_t>(r * Passo + c);
        FPalavras[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    void Desligar(std::int32_t r, std::int32_t c) {
        const auto bit = static_cast<std::uint32_t>(r * Passo + c);
        FPalavras[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
    }
    bool Tem(std::int32_t r, std::int32_t c) const {
        const auto bit = static_cast<std::uint32_t>(r * Passo + c);
        return (FPalavras[bit / 64] >> (bit % 64)) & 1U;
    }
    // The eight cells around (ARow, ACol) as bits, ring place k at bit k: 0 above, then clockwise
    // (1 above right, 2 right, ..., 7 above left). Cells outside the grid read as absent, for a
    // set with nothing in the spare column.
    std::uint32_t Anel(std::int32_t ARow, std::int32_t ACol) const {
        // The 64 bits from the block's top left cell on hold its three rows at bits 0, 16, 32;
        // above the first row, and left of a row's first cell (the spare column of the row
        // before), nothing is set.
        const std::int32_t inicio = (ARow - 1) * Passo + ACol - 1;
        std::uint64_t janela;
        if (inicio < 0) {
            janela = FPalavras[0] << -inicio;
        } else {
            const auto w = static_cast<std::size_t>(inicio) / 64;
            const auto desvio = static_cast<std::uint32_t>(inicio) % 64;
            janela = FPalavras[w] >> desvio;
            if (desvio != 0 && w + 1 < FPalavras.size())
                janela |= FPalavras[w + 1] << (64 - desvio);
        }
        const auto tres = static_cast<std::size_t>((janela & 7U) | ((janela >> 13) & 070U) |
                                                   ((janela >> 26) & 0700U));
        return LugaresNoAnel[tres];
    }
    // The lowest cell, which is the first in row-major order; only for a mask that is not empty.
    TMascara Primeira() const {
        TMascara primeira;
        for (std::size_t w = 0; w < FPalavras.size(); ++w) {
            if (FPalavras[w] != 0) {
                primeira.FPalavras[w] = FPalavras[w] & (~FPalavras[w] + 1);
                break;
            }
        }
        return primeira;
    }
    // This set grown by one step in the four directions, kept inside AAbertas.
    TMascara Crescer(const TMascara& AAbertas) const {
        TMascara novo;
        const auto& p = FPalavras;
        for (std::size_t w = 0; w < p.size(); ++w) {
            const std::uint64_t abaixo = w > 0 ? p[w - 1] : 0;
            const std::uint64_t acima = w + 1 < p.size() ? p[w + 1] : 0;
            const std::uint64_t esquerda = (p[w] << 1) | (abaixo >> 63);
            const std::uint64_t direita = (p[w] >> 1) | (acima << 63);
            const std::uint64_t baixo = (p[w] << Passo) | (abaixo >> (64 - Passo));
            const std::uint64_t cima = (p[w] >> Passo) | (acima << (64 - Passo));
            novo.FPalavras[w] = (p[w] | esquerda | direita | baixo | cima) & AAbertas.FPalavras[w];
        }
        return novo;
    }
    // This set grown by one step in the four directions and then along each row to the right as
    // far as AAbertas goes: adding the set to the open cells carries through each run from the
    // set's cells to its end, and the spare column, never open, stops the carry at the row's end.
    TMascara Espalhar(const TMascara& AAbertas) const {
        TMascara novo = Crescer(AAbertas);
        for (std::size_t w = 0; w < FPalavras.size(); ++w) {
            const std::uint64_t m = AAbertas.FPalavras[w];
            const std::uint64_t s = novo.FPalavras[w];
            novo.FPalavras[w] = (((m + s) ^ m) | s) & m;
        }
        return novo;
    }
    // Bit x of the result is bit x + D of this set (a cell's neighbour D places on, in the
    // row-major order of 16-bit rows); bits from outside the 256 read as absent.
    template <std::int32_t D> TMascara Deslocada() const {
        static_assert(D > -64 && D < 64);
        TMascara novo;
        const auto& p = FPalavras;
        constexpr std::size_t palavras = std::tuple_size_v<decltype(FPalavras)>;
        for (std::size_t w = 0; w < palavras; ++w) {
            if constexpr (D > 0)
                novo.FPalavras[w] = (p[w] >> D) | (w + 1 < palavras ? p[w + 1] << (64 - D) : 0);
            else if constexpr (D < 0)
                novo.FPalavras[w] = (p[w] << -D) | (w > 0 ? p[w - 1] >> (64 + D) : 0);
            else
                novo.FPalavras[w] = p[w];
        }
        return novo;
    }
    // The cells whose orthogonal neighbours include one of this set (the set's own cells only
    // when they have such a neighbour), spare column and all: mask with the grid.
    TMascara Vizinhas() const {
        return Deslocada<1>() | Deslocada<-1>() | Deslocada<Passo>() | Deslocada<-Passo>();
    }
    // Row ARow as the bits of its columns.
    std::uint32_t Linha(std::int32_t ARow) const {
        const auto bit = static_cast<std::uint32_t>(ARow * Passo);
        return static_cast<std::uint32_t>((FPalavras[bit / 64] >> (bit % 64)) & 0xFFFFU);
    }
    // Adds the columns AColunas (bits, below 1 << 16) to row ARow.
    void JuntarLinha(std::int32_t ARow, std::uint32_t AColunas) {
        const auto bit = static_cast<std::uint32_t>(ARow * Passo);
        FPalavras[bit / 64] |= std::uint64_t{AColunas} << (bit % 64);
    }
    // Adds the rows ALinhas (bits, below 1 << 16) of column ACol, without a branch on the bits:
    // each word's four rows are spread to its places 16 k by a multiplication that lays copies
    // of the four bits 15 places apart, so that bit k lands on place 16 k.
    void JuntarColuna(std::int32_t ACol, std::uint32_t ALinhas) {
        for (std::size_t w = 0; w < FPalavras.size(); ++w) {
            const std::uint64_t quatro = (ALinhas >> (4 * w)) & 0xFU;
            FPalavras[w] |= ((quatro * 0x0000200040008001ULL) & 0x0001000100010001ULL) << ACol;
        }
    }
    bool Vazia() const { return (FPalavras[0] | FPalavras[1] | FPalavras[2] | FPalavras[3]) == 0; }
    // The set as four 64-bit words of four rows each, row 4w + k at bits 16k of word w.
    static constexpr std::size_t Palavras = 4;
    std::uint64_t Palavra(std::size_t AW) const { return FPalavras[AW]; }
    void JuntarPalavra(std::size_t AW, std::uint64_t ABits) { FPalavras[AW] |= ABits; }
    // Calls AVisita(row, column) for the cells of the set in row-major order while it returns
    // true; whether every cell was visited.
    template <typename F> bool ParaCada(F&& AVisita) const {
        for (std::size_t w = 0; w < FPalavras.size(); ++w)
            for (std::uint64_t resto = FPalavras[w]; resto != 0; resto &= resto - 1) {
                const auto bit = static_cast<std::int32_t>(w * 64) + std::countr_zero(resto);
                if (!AVisita(bit / Passo, bit % Passo))
                    return false;
            }
        return true;
    }
    friend TMascara operator|(TMascara A, const TMascara& B) {
        for (std::size_t w = 0; w < A.FPalavras.size(); ++w)
            A.FPalavras[w] |= B.FPalavras[w];
        return A;
    }
    friend TMascara operator&(TMascara A, const TMascara& B) {
        for (std::size_t w = 0; w < A.FPalavras.size(); ++w)
            A.FPalavras[w] &= B.FPalavras[w];
        return A;
    }
    // The cells of this set that are not in AOutra.
    TMascara Menos(const TMascara& AOutra) const {
        TMascara resto;
        for (std::size_t w = 0; w < FPalavras.size(); ++w)
            resto.FPalavras[w] = FPalavras[w] & ~AOutra.FPalavras[w];
        return resto;
    }
    TMascara& operator|=(const TMascara& AOutra) { return *this = *this | AOutra; }
    bool operator==(const TMascara&) const = default;
    // Whether the two sets share a cell.
    bool Toca(const TMascara& AOutra) const {
        return ((FPalavras[0] & AOutra.FPalavras[0]) | (FPalavras[1] & AOutra.FPalavras[1]) |
                (FPalavras[2] & AOutra.FPalavras[2]) | (FPalavras[3] & AOutra.FPalavras[3])) != 0;
    }

private:
    std::array<std::uint64_t, Palavras> FPalavras{};
};

// A set of indices below 256 (cells by row-major index, places in an order), walked in rising
// order.
class TIndices {
public:
    void Ligar(std::int32_t AIndice) {
        FPalavras[static_cast<std::size_t>(AIndice) / 64] |= std::uint64_t{1} << (AIndice % 64);
    }
    void Desligar(std::int32_t AIndice) {
        FPalavras[static_cast<std::size_t>(AIndice) / 64] &= ~(std::uint64_t{1} << (AIndice % 64));
    }
    void Limpar() { FPalavras = {}; }
    // Every index below AFim.
    static TIndices Ate(std::int32_t AFim) {
        TIndices indices;
        for (std::size_t w = 0; w < indices.FPalavras.size(); ++w) {
            const std::int32_t bits = AFim - static_cast<std::int32_t>(w) * 64;
            indices.FPalavras[w] = bits >= 64  ? ~std::uint64_t{0}
                                   : bits <= 0 ? 0
                                               : (std::uint64_t{1} << bits) - 1;
        }
        return indices;
    }
    bool Vazio() const { return (FPalavras[0] | FPalavras[1] | FPalavras[2] | FPalavras[3]) == 0; }
    bool operator==(const TIndices&) const = default;
    // The lowest index in the set from AInicio on, or -1.
    std::int32_t Seguinte(std::int32_t AInicio) const {
        auto w = static_cast<std::size_t>(AInicio) / 64;
        if (w >= FPalavras.size())
            return -1;
        std::uint64_t resto = FPalavras[w] & (~std::uint64_t{0} << (AInicio % 64));
        while (resto == 0) {
            if (++w == FPalavras.size())
                return -1;
            resto = FPalavras[w];
        }
        return static_cast<std::int32_t>(w * 64) + std::countr_zero(resto);
    }

private:
    std::array<std::uint64_t, 4> FPalavras{};
};

} // namespace ombrix
