/*
 * Checks a board against three rules: no number twice among the white cells of a row or column, no
 * two black cells side by side, and the other cells in one piece. Undecided cells count as open
 * for the connection but not as white for repeats, so a half-played board can be checked too. The
 * connection tests share a flood fill over a copy of the states, and the search for a cut cell
 * adds a depth-first walk when the region is whole. The search functions set their output
 * coordinates to -1 when they find nothing.
 */
#include "UnitOmbrixValidador.h"

#include <algorithm>

namespace {

constexpr std::int32_t MaximoCelulas = TamanhoMaximo * TamanhoMaximo;

// The board's states copied once into a fixed array, so that the graph walks below neither
// allocate nor re-check coordinates; index = row * N + column.
struct TGrelhaEstados {
    std::int32_t N = 0;
    std::array<TCellState, MaximoCelulas> Estado{};

    explicit TGrelhaEstados(const TOmbrixBoard& ABoard) : N(ABoard.Size()) {
        for (std::int32_t r = 0; r < N; ++r)
            for (std::int32_t c = 0; c < N; ++c)
                Estado[static_cast<std::size_t>(r * N + c)] = ABoard.GetState(r, c);
    }

    bool NaoPreta(std::int32_t AIndice) const {
        return Estado[static_cast<std::size_t>(AIndice)] != csBlack;
    }

    // Calls AVisita(vizinho) for each neighbour inside the grid, in the neighbour order.
    template <typename F> void ParaCadaVizinho(std::int32_t AIndice, F&& AVisita) const {
        const std::int32_t r = AIndice / N;
        const std::int32_t c = AIndice % N;
        for (std::size_t d = 0; d < 4; ++d) {
            const std::int32_t nr = r + DeslocamentoLinha[d];
            const std::int32_t nc = c + DeslocamentoColuna[d];
            if (nr >= 0 && nr < N && nc >= 0 && nc < N)
                AVisita(nr * N + nc);
        }
    }
};

// Breadth-first flood fill of the non-black cells from the first of them, with AExcluida (an
// index, or -1) taken as black. Returns how many cells were reached; ATotal receives how many
// non-black cells there are.
std::int32_t Inundar(const TGrelhaEstados& AGrelha, std::int32_t AExcluida,
                     std::array<bool, MaximoCelulas>& AVisitada, std::int32_t& ATotal) {
    const std::int32_t celulas = AGrelha.N * AGrelha.N;
    auto conta = [&](std::int32_t i) { return i != AExcluida && AGrelha.NaoPreta(i); };
    ATotal = 0;
    std::int32_t inicio = -1;
    for (std::int32_t i = 0; i < celulas; ++i) {
        AVisitada[static_cast<std::size_t>(i)] = false;
        if (conta(i)) {
            ++ATotal;
            if (inicio < 0)
                inicio = i;
        }
    }
    // Reached and total are both 0 here, so a board without open cells counts as connected.
    if (ATotal == 0)
        return 0;
    std::array<std::int32_t, MaximoCelulas> fila;
    std::int32_t cabeca = 0;
    std::int32_t cauda = 0;
    fila[static_cast<std::size_t>(cauda++)] = inicio;
    AVisitada[static_cast<std::size_t>(inicio)] = true;
    while (cabeca < cauda) {
        AGrelha.ParaCadaVizinho(fila[static_cast<std::size_t>(cabeca++)], [&](std::int32_t v) {
            if (conta(v) && !AVisitada[static_cast<std::size_t>(v)]) {
                // Marked on entering the queue, not on leaving it: a cell is queued at most once,
                // so the fixed array suffices and cauda ends as the number reached.
                AVisitada[static_cast<std::size_t>(v)] = true;
                fila[static_cast<std::size_t>(cauda++)] = v;
            }
        });
    }
    return cauda;
}

// Tarjan's cut vertices of the non-black region, from the region's first cell.
struct TPontosDeCorte {
    const TGrelhaEstados& Grelha;
    // Order of discovery, counted from 1; 0 means not visited yet.
    std::array<std::int32_t, MaximoCelulas> Descoberta{};
    // The earliest discovery number that a cell's subtree reaches, using at most one edge outside
    // the tree.
    std::array<std::int32_t, MaximoCelulas> Minimo{};
    std::array<bool, MaximoCelulas> Corte{};
    std::int32_t Relogio = 0;

    // Goes one call deeper per cell on the current path, so the recursion can be as deep as the
    // region has cells. APai is -1 for the start.
    void Visitar(std::int32_t v, std::int32_t APai) {
        const auto sv = static_cast<std::size_t>(v);
        Descoberta[sv] = Minimo[sv] = ++Relogio;
        std::int32_t filhos = 0;
        Grelha.ParaCadaVizinho(v, [&](std::int32_t w) {
            if (!Grelha.NaoPreta(w))
                return;
            const auto sw = static_cast<std::size_t>(w);
            if (Descoberta[sw] == 0) {
                ++filhos;
                Visitar(w, v);
                Minimo[sv] = std::min(Minimo[sv], Minimo[sw]);
                // The child's subtree reaches nothing above v except through v. In a line of three
                // found as 1, 2, 3, the last has Minimo 3, not below 2, so the middle one is a
                // cut. In a 2 by 2 block the fourth cell touches the first, and its 1 passes back
                // up: no cut.
                if (APai >= 0 && Minimo[sw] >= Descoberta[sv])
                    Corte[sv] = true;
            } else if (w != APai) {
                Minimo[sv] = std::min(Minimo[sv], Descoberta[sw]);
            }
        });
        // Nothing lies above the start, so its branches decide: a neighbour still unvisited after
        // the first branch returned can be reached only through the start.
        if (APai < 0 && filhos > 1)
            Corte[sv] = true;
    }
};

} // namespace

// The cell's own state is not looked at, so the caller must decide whether it counts as white. The
// row is searched before the column, and the first match is reported.
bool ProcurarDuplicadoBranco(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol,
                             std::int32_t& ARow2, std::int32_t& ACol2) {
    ARow2 = -1;
    ACol2 = -1;
    const std::int32_t n = ABoard.Size();
    const std::int32_t v = ABoard.GetValue(ARow, ACol);
    for (std::int32_t k = 0; k < n; ++k) {
        if (k != ACol && ABoard.GetState(ARow, k) == csWhite && ABoard.GetValue(ARow, k) == v) {
            ARow2 = ARow;
            ACol2 = k;
            return true;
        }
    }
    for (std::int32_t k = 0; k < n; ++k) {
        if (k != ARow && ABoard.GetState(k, ACol) == csWhite && ABoard.GetValue(k, ACol) == v) {
            ARow2 = k;
            ACol2 = ACol;
            return true;
        }
    }
    return false;
}

bool ProcurarVizinhoPreto(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol,
                          std::int32_t& ARow2, std::int32_t& ACol2) {
    ARow2 = -1;
    ACol2 = -1;
    for (std::size_t d = 0; d < 4; ++d) {
        const std::int32_t nr = ARow + DeslocamentoLinha[d];
        const std::int32_t nc = ACol + DeslocamentoColuna[d];
        if (ABoard.IsValidCoordinate(nr, nc) && ABoard.GetState(nr, nc) == csBlack) {
            ARow2 = nr;
            ACol2 = nc;
            return true;
        }
    }
    return false;
}

bool TemVizinhoPreto(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol) {
    std::int32_t r;
    std::int32_t c;
    return ProcurarVizinhoPreto(ABoard, ARow, ACol, r, c);
}

bool ProcurarBrancaDesligada(const TOmbrixBoard& ABoard, std::int32_t& ARow, std::int32_t& ACol) {
    ARow = -1;
    ACol = -1;
    const TGrelhaEstados grelha(ABoard);
    std::array<bool, MaximoCelulas> visitada;
    std::int32_t total;
    if (Inundar(grelha, -1, visitada, total) == total)
        return false;
    const std::int32_t n = grelha.N;
    // The flood starts at the first open cell, however small its part. On a 3 by 3 grid with (0,
    // 1) and (1, 0) black it reaches 1 cell of 7, and the cell reported is (0, 2).
    for (std::int32_t i = 0; i < n * n; ++i) {
        if (grelha.NaoPreta(i) && !visitada[static_cast<std::size_t>(i)]) {
            ARow = i / n;
            ACol = i % n;
            break;
        }
    }
    return true;
}

bool BrancasLigadas(const TOmbrixBoard& ABoard) {
    std::int32_t r;
    std::int32_t c;
    return !ProcurarBrancaDesligada(ABoard, r, c);
}

// Finds an undecided cell whose blackening would leave the open cells split. White cells can be
// cut cells too, but are passed over as already decided.
bool ProcurarCelulaDeCorte(const TOmbrixBoard& ABoard, std::int32_t& ARow, std::int32_t& ACol) {
    ARow = -1;
    ACol = -1;
    const TGrelhaEstados grelha(ABoard);
    const std::int32_t n = grelha.N;
    std::array<bool, MaximoCelulas> visitada;
    std::int32_t total;
    const std::int32_t alcancadas = Inundar(grelha, -1, visitada, total);
    if (total == 0)
        return false;

    if (alcancadas == total) {
        TPontosDeCorte cortes{grelha};
        // The region is whole, so one start covers it, and a single walk replaces a flood fill per
        // cell.
        for (std::int32_t i = 0; i < n * n; ++i) {
            if (grelha.NaoPreta(i)) {
                cortes.Visitar(i, -1);
                break;
            }
        }
        for (std::int32_t i = 0; i < n * n; ++i) {
            if (grelha.Estado[static_cast<std::size_t>(i)] == csUnset &&
                cortes.Corte[static_cast<std::size_t>(i)]) {
                ARow = i / n;
                ACol = i % n;
                return true;
            }
        }
        return false;
    }
    // An already split region has no cut vertices to speak of: test each cell directly.
    auto separa = [&](std::int32_t i) {
        std::array<bool, MaximoCelulas> outra;
        std::int32_t resto;
        return Inundar(grelha, i, outra, resto) != resto;
    };
    // Blackening a cell mends the split when that cell alone was one of just two parts, so the
    // answer can differ from cell to cell.
    for (std::int32_t i = 0; i < n * n; ++i) {
        if (grelha.Estado[static_cast<std::size_t>(i)] == csUnset && separa(i)) {
            ARow = i / n;
            ACol = i % n;
            return true;
        }
    }
    return false;
}

// Reports the first breach found, in the order repeats, touching black cells, connection; this
// decides the error shown when several rules are broken.
TOmbrixResultadoValidacao ValidarTabuleiro(const TOmbrixBoard& ABoard) {
    TOmbrixResultadoValidacao resultado;
    const std::int32_t n = ABoard.Size();
    auto falha = [&](TErroValidacao AErro, std::int32_t r, std::int32_t c, std::int32_t r2,
                     std::int32_t c2) {
        resultado = {false, AErro, r, c, r2, c2};
        return resultado;
    };
    std::int32_t r2;
    std::int32_t c2;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (ABoard.GetState(r, c) == csWhite && ProcurarDuplicadoBranco(ABoard, r, c, r2, c2))
                return falha(veDuplicadoBranco, r, c, r2, c2);
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (ABoard.GetState(r, c) == csBlack && ProcurarVizinhoPreto(ABoard, r, c, r2, c2))
                return falha(vePretoAdjacente, r, c, r2, c2);
    // This error has one cell, found in r2 and c2, so the second pair is -1.
    if (ProcurarBrancaDesligada(ABoard, r2, c2))
        return falha(veBrancoDesligado, r2, c2, -1, -1);
    return resultado;
}

bool TabuleiroResolvido(const TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    // ValidarTabuleiro does not treat undecided cells as an error, so they are ruled out first.
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (ABoard.GetState(r, c) == csUnset)
                return false;
    return ValidarTabuleiro(ABoard).Valido;
}
