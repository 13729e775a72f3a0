// The three rules of the puzzle checked on a board's State: duplicates among white cells,
// adjacent black cells, and connectivity of the non-black cells. Nothing here changes a board.
#pragma once

#include "logic/tabuleiro/Anel.h"
#include "logic/tabuleiro/Mascara.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <array>
#include <cstdint>

namespace ombrix {

// Neighbours are always visited up, down, left, right.
inline constexpr std::array<std::int32_t, 4> DeslocamentoLinha = {-1, 1, 0, 0};
inline constexpr std::array<std::int32_t, 4> DeslocamentoColuna = {0, 0, -1, 1};

enum TErroValidacao : std::uint8_t {
    veNenhum,
    veDuplicadoBranco,
    vePretoAdjacente,
    veBrancoDesligado
};

struct TOmbrixResultadoValidacao {
    bool Valido = true;
    TErroValidacao Erro = veNenhum;
    TCelula Celula;  // the first cell found breaking the rule
    TCelula Segunda; // the cell it clashes with, for a duplicate or two touching blacks

    friend bool operator==(const TOmbrixResultadoValidacao&,
                           const TOmbrixResultadoValidacao&) = default;
};

// The states of a board copied row-major (index row * N + column) into a fixed array, so that the
// graph walks of the solvers' inner loops neither allocate nor re-check coordinates, with the
// non-black cells kept as a bit mask for the flood fills. Written only through Definir.
class TEstadosGrelha {
public:
    std::int32_t N = 0;

    TEstadosGrelha() = default;
    explicit TEstadosGrelha(const TOmbrixBoard& ABoard);
    // N × N cells, all in AEstado.
    TEstadosGrelha(std::int32_t AN, TCellState AEstado);
    bool operator==(const TEstadosGrelha&) const = default;

    TCellState operator[](std::int32_t AIndice) const {
        return FEstado[static_cast<std::size_t>(AIndice)];
    }
    void Definir(std::int32_t ARow, std::int32_t ACol, TCellState AEstado) {
        const std::int32_t i = ARow * N + ACol;
        FEstado[static_cast<std::size_t>(i)] = AEstado;
        if (AEstado == csUnset)
            FIndecisas.Ligar(i);
        else
            FIndecisas.Desligar(i);
        if (AEstado == csBlack)
            FNaoPretas.Desligar(ARow, ACol);
        else
            FNaoPretas.Ligar(ARow, ACol);
    }
    void Definir(std::int32_t AIndice, TCellState AEstado) {
        Definir(AIndice / N, AIndice % N, AEstado);
    }
    const TMascara& NaoPretas() const { return FNaoPretas; }
    const TIndices& Indecisas() const { return FIndecisas; }

private:
    std::array<TCellState, TamanhoMaximo * TamanhoMaximo> FEstado{};
    TMascara FNaoPretas;
    TIndices FIndecisas;
};

// Another white cell in the row (searched first) or column of the cell with the same number; the
// lowest index wins. The cell's own state is not examined.
bool ProcurarDuplicadoBranco(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol,
                             std::int32_t& ARow2, std::int32_t& ACol2);

// The first black neighbour of the cell (up, down, left, right).
bool ProcurarVizinhoPreto(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol,
                          std::int32_t& ARow2, std::int32_t& ACol2);

// True when the non-black cells are not one region; the output is the first non-black cell in
// row-major order that a flood fill from the first non-black cell does not reach.
bool ProcurarBrancaDesligada(const TOmbrixBoard& ABoard, std::int32_t& ARow, std::int32_t& ACol);

bool ProcurarBrancaDesligada(const TEstadosGrelha& AGrelha, std::int32_t& ARow, std::int32_t& ACol);

// The non-black cells form one region (also when there are none).
bool BrancasLigadas(const TOmbrixBoard& ABoard);
bool BrancasLigadas(const TEstadosGrelha& AGrelha);

// Whether the non-black cells, which must form one region, still do once the non-black cell
// (ARow, ACol) turns black: its non-black neighbours must still reach each other. Same answer as
// blackening the cell and asking BrancasLigadas, usually without walking the whole grid.
bool PretaMantemLigacao(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol);
bool PretaMantemLigacao(const TEstadosGrelha& AGrelha, std::int32_t ARow, std::int32_t ACol);

// One flag a cell, index row * N + column.
using TMapaCelulas = std::array<bool, TamanhoMaximo * TamanhoMaximo>;

// The cut cells of the non-black cells, which must form one region: the cells whose blackening
// would leave what remains in more than one region. Depends on the black cells only.
TMapaCelulas CelulasDeCorte(const TEstadosGrelha& AGrelha);

// The first broken rule: duplicates before adjacency before connectivity.
TOmbrixResultadoValidacao ValidarTabuleiro(const TOmbrixBoard& ABoard);

// A complete shading (no csUnset cell) that obeys all three rules.
bool TabuleiroResolvido(const TOmbrixBoard& ABoard);

} // namespace ombrix
