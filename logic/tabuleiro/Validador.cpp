/*
 * Answers whether a board obeys the three rules and, if not, where it first fails. The duplicate
 * and adjacency searches read the board directly; connectivity goes through TEstadosGrelha, whose
 * mask of non-black cells is flooded until it stops growing. The overloads that take a board build
 * that copy anew at each call, so a loop with many questions should hold its own TEstadosGrelha.
 * PretaMantemLigacao and CelulasDeCorte tell what blackening a cell would do, and both need the
 * non-black cells to form one region beforehand.
 */
#include "logic/tabuleiro/Validador.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace ombrix {

namespace {

constexpr std::int32_t MaximoCelulas = TamanhoMaximo * TamanhoMaximo;

// An undecided cell counts as open here, just like a white one.
bool NaoPreta(const TEstadosGrelha& AGrelha, std::int32_t AIndice) {
    return AGrelha[AIndice] != csBlack;
}

// Calls AVisita(vizinho) for each neighbour inside the grid, in the neighbour order.
template <typename F>
void ParaCadaVizinho(const TEstadosGrelha& AGrelha, std::int32_t AIndice, F&& AVisita) {
    const std::int32_t n = AGrelha.N;
    const std::int32_t r = AIndice / n;
    const std::int32_t c = AIndice % n;
    for (std::size_t d = 0; d < 4; ++d) {
        const std::int32_t nr = r + DeslocamentoLinha[d];
        const std::int32_t nc = c + DeslocamentoColuna[d];
        if (nr >= 0 && nr < n && nc >= 0 && nc < n)
            AVisita(nr * n + nc);
    }
}

// The non-black cells, AExcluida (row * N + column, or -1) counted as black.
TMascara NaoPretas(const TEstadosGrelha& AGrelha, std::int32_t AExcluida = -1) {
    TMascara abertas = AGrelha.NaoPretas();
    // The index is split back into coordinates for the mask: 7 in a grid of side 5 is row 1,
    // column 2.
    if (AExcluida >= 0)
        abertas.Desligar(AExcluida / AGrelha.N, AExcluida % AGrelha.N);
    return abertas;
}

// The cells that a flood fill from the first open cell reaches.
TMascara Alcance(const TMascara& AAbertas) {
    // Grows the mask one spread at a time until a spread changes nothing. The loop ends at that
    // fixed point, so no visited list or queue is needed.
    TMascara alcance = AAbertas.Primeira();
    for (;;) {
        const TMascara novo = alcance.Espalhar(AAbertas);
        if (novo == alcance)
            return alcance;
        alcance = novo;
    }
}

// Tarjan's cut vertices of the non-black region that holds AInicio, walked with an explicit
// stack: a cell is a cut when blackening it would split what remains of that region.
std::array<bool, MaximoCelulas> PontosDeCorte(const TEstadosGrelha& AGrelha, std::int32_t AInicio) {
    // In a row of three open cells 0, 1, 2 entered from 0, the discovery times are 1, 2, 3. When 2
    // is left, its minimum 3 is not below the time 2 of its parent 1, so 1 is a cut. Cell 0 is the
    // start and has one child, so it is not.
    const std::int32_t n = AGrelha.N;
    std::array<bool, MaximoCelulas> corte{};
    std::array<std::int32_t, MaximoCelulas> descoberta{};
    // Only "descoberta" needs clearing: the rest is set when a cell is entered.
    std::array<std::int32_t, MaximoCelulas> minimo;
    std::array<std::int32_t, MaximoCelulas> pai;
    std::array<std::int32_t, MaximoCelulas> filhos;
    std::array<std::uint8_t, MaximoCelulas> direccao;
    std::array<std::int32_t, MaximoCelulas> pilha;
    std::int32_t topo = 0;
    std::int32_t relogio = 0;
    // Zero in "descoberta" means not entered yet, so the clock is raised before use and the first
    // time is 1. A cell is entered once, which is why a stack of MaximoCelulas places is enough.
    auto entrar = [&](std::int32_t v, std::int32_t APai) {
        const auto sv = static_cast<std::size_t>(v);
        descoberta[sv] = minimo[sv] = ++relogio;
        pai[sv] = APai;
        filhos[sv] = 0;
        direccao[sv] = 0;
        pilha[static_cast<std::size_t>(topo++)] = v;
    };
    entrar(AInicio, -1);
    while (topo > 0) {
        const std::int32_t v = pilha[static_cast<std::size_t>(topo - 1)];
        const auto sv = static_cast<std::size_t>(v);
        if (direccao[sv] < 4) {
            // The direction is advanced before the neighbour is looked at, so when the walk comes
            // back from a child it goes on with the next direction instead of entering the same
            // one again.
            const std::size_t d = direccao[sv]++;
            const std::int32_t r = v / n + DeslocamentoLinha[d];
            const std::int32_t c = v % n + DeslocamentoColuna[d];
            if (r < 0 || r >= n || c < 0 || c >= n)
                continue;
            const std::int32_t w = r * n + c;
            const auto sw = static_cast<std::size_t>(w);
            if (!NaoPreta(AGrelha, w))
                continue;
            if (descoberta[sw] == 0) {
                ++filhos[sv];
                entrar(w, v);
            } else if (w != pai[sv]) {
                // An open neighbour already entered is a second way back: it can lower the minimum
                // of this cell to the neighbour's discovery time.
                minimo[sv] = std::min(minimo[sv], descoberta[sw]);
            }
            continue;
        }
        --topo;
        const std::int32_t p = pai[sv];
        if (p < 0) {
            // The start has no parent to be cut off from, so the test on minimums says nothing
            // about it. It is a cut when the walk had to leave it more than once, as its children
            // then have no other link.
            corte[sv] = filhos[sv] > 1;
            continue;
        }
        const auto sp = static_cast<std::size_t>(p);
        // The minimum is passed up before the test, so that a way back found deep in the walk also
        // clears the cells further up.
        minimo[sp] = std::min(minimo[sp], minimo[sv]);
        if (pai[sp] >= 0 && minimo[sv] >= descoberta[sp])
            corte[sp] = true;
    }
    return corte;
}

} // namespace

bool ProcurarDuplicadoBranco(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol,
                             std::int32_t& ARow2, std::int32_t& ACol2) {
    // The outputs are set to -1 first, so they never keep an old value when nothing is found. In a
    // row 2 2 1 3, the first 2 finds the second at column 1 if that cell is white, and passes over
    // it if it is black or undecided.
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
        // The coordinate test must come first: a cell on the edge has neighbours off the board,
        // such as (-1, 0) above (0, 0).
        if (ABoard.IsValidCoordinate(nr, nc) && ABoard.GetState(nr, nc) == csBlack) {
            ARow2 = nr;
            ACol2 = nc;
            return true;
        }
    }
    return false;
}

TEstadosGrelha::TEstadosGrelha(const TOmbrixBoard& ABoard)
    : N(ABoard.Size()), FNaoPretas(TMascara::Grelha(ABoard.Size())) {
    // The mask of non-black cells starts full and loses the black ones, while the set of undecided
    // cells starts empty and gains the unset ones. The running index i relies on the board's cells
    // being stored row by row.
    const std::vector<TOmbrixCell>& celulas = ABoard.Celulas();
    for (std::int32_t r = 0, i = 0; r < N; ++r)
        for (std::int32_t c = 0; c < N; ++c, ++i) {
            const TCellState estado = celulas[static_cast<std::size_t>(i)].State;
            FEstado[static_cast<std::size_t>(i)] = estado;
            if (estado == csBlack)
                FNaoPretas.Desligar(r, c);
            else if (estado == csUnset)
                FIndecisas.Ligar(i);
        }
}

TEstadosGrelha::TEstadosGrelha(std::int32_t AN, TCellState AEstado) : N(AN) {
    // Places past AN * AN keep their initial value, so the defaulted comparison, which looks at
    // the whole array, finds two equal grids equal.
    std::fill_n(FEstado.begin(), AN * AN, AEstado);
    if (AEstado != csBlack)
        FNaoPretas = TMascara::Grelha(AN);
    if (AEstado == csUnset)
        FIndecisas = TIndices::Ate(AN * AN);
}

bool ProcurarBrancaDesligada(const TOmbrixBoard& ABoard, std::int32_t& ARow, std::int32_t& ACol) {
    return ProcurarBrancaDesligada(TEstadosGrelha(ABoard), ARow, ACol);
}

bool ProcurarBrancaDesligada(const TEstadosGrelha& AGrelha, std::int32_t& ARow,
                             std::int32_t& ACol) {
    ARow = -1;
    ACol = -1;
    const TMascara abertas = NaoPretas(AGrelha);
    const TMascara alcance = Alcance(abertas);
    // With no open cell at all both masks are empty, so the grid counts as connected.
    if (alcance == abertas)
        return false;
    const std::int32_t n = AGrelha.N;
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (abertas.Tem(r, c) && !alcance.Tem(r, c)) {
                ARow = r;
                ACol = c;
                return true;
            }
        }
    }
    return true;
}

bool BrancasLigadas(const TOmbrixBoard& ABoard) {
    return BrancasLigadas(TEstadosGrelha(ABoard));
}

bool BrancasLigadas(const TEstadosGrelha& AGrelha) {
    const TMascara abertas = NaoPretas(AGrelha);
    return Alcance(abertas) == abertas;
}

bool PretaMantemLigacao(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol) {
    return PretaMantemLigacao(TEstadosGrelha(ABoard), ARow, ACol);
}

bool PretaMantemLigacao(const TEstadosGrelha& AGrelha, std::int32_t ARow, std::int32_t ACol) {
    // The ring of eight cells around this one often settles the question: if its open cells
    // already join the neighbours, no flood is needed.
    const std::uint32_t padrao = AGrelha.NaoPretas().Anel(ARow, ACol);
    if (AnelAbertoLigado(padrao))
        return true;
    const std::int32_t n = AGrelha.N;
    const std::int32_t celula = ARow * n + ACol;
    const TAnel anel(padrao);
    std::array<TMascara, 4> trocos{};
    std::array<int, 4> ids{};
    std::size_t distintos = 0;
    // Each run of open ring cells is listed once. The step of two looks at the even ring positions
    // alone, so a run that is open just at odd positions gets no flood.
    for (std::size_t k = 0; k < 8; k += 2) {
        if (!anel.Aberta[k])
            continue;
        std::size_t j = 0;
        while (j < distintos && ids[j] != anel.Troco[k])
            ++j;
        if (j == distintos)
            ids[distintos++] = anel.Troco[k];
    }
    assert(distintos > 1);
    // Every open ring cell seeds the flood of its run.
    for (std::size_t k = 0; k < 8; ++k) {
        if (!anel.Aberta[k])
            continue;
        for (std::size_t j = 0; j < distintos; ++j)
            if (ids[j] == anel.Troco[k])
                trocos[j].Ligar(ARow + TAnel::Dr[k], ACol + TAnel::Dc[k]);
    }
    // One flood a run, grown in turn and merged as they meet: connected runs meet halfway, and
    // a run shut in a pocket stops growing early.
    const TMascara abertas = NaoPretas(AGrelha, celula);
    for (std::size_t j = 0;; j = (j + 1) % distintos) {
        const TMascara novo = trocos[j].Espalhar(abertas);
        bool juntou = false;
        for (std::size_t k = 0; k < distintos; ++k) {
            if (k == j || !novo.Toca(trocos[k]))
                continue;
            // The union takes both floods as they stood before this spread. The grown mask is
            // dropped and worked out again on a later turn. The last flood then fills the freed
            // place, which keeps the live ones packed at the front.
            trocos[j] |= trocos[k];
            trocos[k] = trocos[--distintos];
            juntou = true;
            break;
        }
        if (juntou) {
            if (distintos == 1)
                return true;
            continue;
        }
        // This flood can grow no further and has met none of the others, so at least one neighbour
        // is shut off from the rest.
        if (novo == trocos[j])
            return false;
        trocos[j] = novo;
    }
}

TMapaCelulas CelulasDeCorte(const TEstadosGrelha& AGrelha) {
    const std::int32_t n = AGrelha.N;
    // One start is enough because the open cells must form a single region. A grid with no open
    // cell gets a map without flags.
    for (std::int32_t i = 0; i < n * n; ++i)
        if (NaoPreta(AGrelha, i))
            return PontosDeCorte(AGrelha, i);
    return {};
}

TOmbrixResultadoValidacao ValidarTabuleiro(const TOmbrixBoard& ABoard) {
    TOmbrixResultadoValidacao resultado;
    const std::int32_t n = ABoard.Size();
    // The flat list fills the two cells in order, row before column, so the arguments must keep
    // this order.
    auto falha = [&](TErroValidacao AErro, std::int32_t r, std::int32_t c, std::int32_t r2,
                     std::int32_t c2) {
        resultado = {false, AErro, r, c, r2, c2};
        return resultado;
    };
    std::int32_t r2;
    std::int32_t c2;
    // Each rule gets its own pass over the whole board, and this fixes which error is reported.
    // The example puzzle with every cell white stops here at (0, 0) with (0, 1) as the second
    // cell, since both hold a 2.
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (ABoard.GetState(r, c) == csWhite && ProcurarDuplicadoBranco(ABoard, r, c, r2, c2))
                return falha(veDuplicadoBranco, r, c, r2, c2);
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (ABoard.GetState(r, c) == csBlack && ProcurarVizinhoPreto(ABoard, r, c, r2, c2))
                return falha(vePretoAdjacente, r, c, r2, c2);
    if (ProcurarBrancaDesligada(ABoard, r2, c2))
        return falha(veBrancoDesligado, r2, c2, -1, -1);
    return resultado;
}

bool TabuleiroResolvido(const TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    // Needed besides the validation, which accepts undecided cells: they are not duplicates and
    // count as open.
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (ABoard.GetState(r, c) == csUnset)
                return false;
    return ValidarTabuleiro(ABoard).Valido;
}

} // namespace ombrix
