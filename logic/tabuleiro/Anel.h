// The ring of eight cells around a cell, read as bits (TMascara::Anel: place 0 above, then
// clockwise): its runs of open cells, and whether the open orthogonal neighbours reach each other
// around the cell.
#pragma once

#include <array>
#include <cstdint>

namespace ombrix {

// The open runs of the eight cells around a cell: which cells are open, and for each one the run
// it belongs to, a run being open cells each orthogonally next to the following one. Open
// neighbours in one run reach each other without the cell.
struct TAnel {
    // The ring in order, each cell orthogonally next to the following one; even places are the
    // orthogonal neighbours.
    static constexpr std::array<std::int32_t, 8> Dr = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr std::array<std::int32_t, 8> Dc = {0, 1, 1, 1, 0, -1, -1, -1};

    std::array<bool, 8> Aberta{};
    std::array<int, 8> Troco{};

    // From the open places as bits (TMascara::Anel).
    constexpr explicit TAnel(std::uint32_t AAbertas) {
        for (std::size_t k = 0; k < 8; ++k)
            Aberta[k] = (AAbertas >> k) & 1U;
        // Number the runs; a run that wraps round joins the first one.
        int trocos = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            if (!Aberta[k])
                Troco[k] = -1;
            else
                Troco[k] = (k > 0 && Aberta[k - 1]) ? Troco[k - 1] : trocos++;
        }
        if (Aberta[0] && Aberta[7] && Troco[7] != Troco[0]) {
            const int ultimo = Troco[7];
            for (int& t : Troco)
                if (t == ultimo)
                    t = Troco[0];
        }
    }

    // At most one open orthogonal neighbour (a region that hung on this cell alone loses nothing
    // but the cell), or all of them in one run: they reach each other around the cell.
    constexpr bool OrtogonaisLigadas() const {
        int unico = -1;
        for (std::size_t k = 0; k < 8; k += 2) {
            if (!Aberta[k])
                continue;
            if (unico >= 0 && Troco[k] != unico)
                return false;
            unico = Troco[k];
        }
        return true;
    }
};

// TAnel::OrtogonaisLigadas for each pattern of open places.
inline constexpr std::array<bool, 256> AnelLigado = [] {
    std::array<bool, 256> ligado{};
    for (std::uint32_t padrao = 0; padrao < 256; ++padrao)
        ligado[padrao] = TAnel(padrao).OrtogonaisLigadas();
    return ligado;
}();

// The quick half of PretaMantemLigacao, from the cell's ring of non-black cells (TMascara::Anel
// of the non-black cells): true when those eight cells alone show that blackening the cell
// splits nothing; false when only a flood fill can tell.
inline bool AnelAbertoLigado(std::uint32_t AAbertas) {
    return AnelLigado[AAbertas & 0xFFU];
}

} // namespace ombrix
