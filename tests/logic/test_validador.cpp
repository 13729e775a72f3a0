/*
 * Checks the rule validator, first on tables of hand-made boards and then on random ones. The
 * tables pair rows of digits with rows of B, W and a dot for undecided, and compare the whole
 * result, including which cells are reported. The random tests compare the quick answers about
 * splitting the white cells with blackening the cell, asking BrancasLigadas and undoing the
 * change. Their seeds are fixed, and each ends by requiring more than 1000 useful cases, so it
 * cannot pass by skipping nearly everything.
 */
#include "logic/tabuleiro/Validador.h"

#include "logic/motores/CadeiasPretas.h"

#include "TabuleiroTeste.h"

#include <gtest/gtest.h>

#include <random>

using namespace ombrix;

namespace {

struct CasoValidacao {
    const char* Nome;
    const char* Valores;
    const char* Estados;
    TOmbrixResultadoValidacao Esperado;
};

// After the error kind come the row and column of the two cells involved; -1 stands where there is
// no cell.
constexpr TOmbrixResultadoValidacao Valido{true, veNenhum, -1, -1, -1, -1};

// Drops the coordinates for callers that need only yes or no; r2 and c2 may start unset because
// the search writes them even when it finds nothing.
bool VizinhoPreto(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol) {
    std::int32_t r2;
    std::int32_t c2;
    return ProcurarVizinhoPreto(ABoard, ARow, ACol, r2, c2);
}

} // namespace

TEST(Validation, ReportsTheFirstBrokenRuleWithItsCells) {
    // Several boards break more than one rule or break it twice, which pins the search order. In
    // the 6x6 case the 5 at (4,3) also repeats the 5 at (4,0), but (1,3) comes first in reading
    // order, so its column pair is reported. In the last case the corner (0,0) is the enclosed
    // cell, yet (0,2) is reported: the first white cell not joined to (0,0).
    const CasoValidacao casos[] = {
        {"all undecided is valid", "112 211 121", "... ... ...", Valido},
        {"an undecided cell never clashes", "112 231 312", "W.. .W. ...", Valido},
        {"whites joined through undecided cells", "123 231 312", "WBW ... W.W", Valido},
        {"1x1 black", "1", "B", Valido},
        {"1x1 white", "1", "W", Valido},
        {"all black", "12 21", "BB BB", {false, vePretoAdjacente, 0, 0, 1, 0}},
        {"duplicate before adjacency",
         "1123 2311 3124 1234",
         "WWBB WWWW WWWW WWWW",
         {false, veDuplicadoBranco, 0, 0, 0, 1}},
        {"row partner before column partner",
         "1231 2312 1123 3124",
         "WWWW WWWW WWWW WWWW",
         {false, veDuplicadoBranco, 0, 0, 0, 3}},
        {"column pair (1,3) and (4,3), upper first",
         "123456 234561 345612 456123 561534 612345",
         "WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW",
         {false, veDuplicadoBranco, 1, 3, 4, 3}},
        {"black cells at (2,2) and (3,2)",
         "1234 2341 3412 4123",
         "WWWW WWWW WWBW WWBW",
         {false, vePretoAdjacente, 2, 2, 3, 2}},
        {"black cells at (1,1) and (1,2), side by side",
         "1234 2341 3412 4123",
         "WWWW WBBW WWWW WWWW",
         {false, vePretoAdjacente, 1, 1, 1, 2}},
        {"corner enclosed by two blacks",
         "123 231 312",
         "WBW BWW WWW",
         {false, veBrancoDesligado, 0, 2, -1, -1}},
    };
    for (const CasoValidacao& caso : casos) {
        const auto board = TabuleiroDeTexto(caso.Valores, caso.Estados);
        EXPECT_EQ(ValidarTabuleiro(*board), caso.Esperado) << caso.Nome;
    }
}

// The first board is valid in the table above but not solved, since nothing is decided. The three
// 4x4 boards differ only at (3,2): black solves the puzzle, undecided leaves it open, and white
// puts two white 1s side by side in the last row, 4311.
TEST(Validation, SolvedNeedsEveryCellDecidedAndTheRulesKept) {
    struct Caso {
        const char* Valores;
        const char* Estados;
        bool Resolvido;
    } const casos[] = {
        {"112 211 121", "... ... ...", false},
        {"1", "B", true},
        {"1", "W", true},
        {"2213 1233 4142 4311", "WBWW WWWB BWWW WWBW", true},
        {"2213 1233 4142 4311", "WBWW WWWB BWWW WW.W", false},
        {"2213 1233 4142 4311", "WBWW WWWB BWWW WWWW", false},
    };
    for (const Caso& caso : casos) {
        const auto board = TabuleiroDeTexto(caso.Valores, caso.Estados);
        EXPECT_EQ(TabuleiroResolvido(*board), caso.Resolvido) << caso.Estados;
    }
}

TEST(Validation, OutputsAreMinusOneWhenNothingIsFound) {
    const auto board = TabuleiroDeTexto("123 231 312", "WWW WWW WWW");
    // Starting from 5 proves that the search itself writes -1 and does not just leave the outputs
    // alone.
    std::int32_t r = 5;
    std::int32_t c = 5;
    EXPECT_FALSE(ProcurarDuplicadoBranco(*board, 1, 1, r, c));
    EXPECT_EQ(r, -1);
    EXPECT_EQ(c, -1);
    r = c = 5;
    EXPECT_FALSE(ProcurarVizinhoPreto(*board, 1, 1, r, c));
    EXPECT_EQ(r, -1);
    EXPECT_EQ(c, -1);
    r = c = 5;
    EXPECT_FALSE(ProcurarBrancaDesligada(*board, r, c));
    EXPECT_EQ(r, -1);
    EXPECT_EQ(c, -1);
}

TEST(Validation, BlackNeighbourIsFoundUpDownLeftRight) {
    // The centre starts with four black neighbours. Whitening each one found reveals the next in
    // the search order: (0,1) above, (2,1) below, then (1,0) on the left.
    const auto board = TabuleiroDeTexto("123 231 312", "WBW BWB WBW");
    std::int32_t r;
    std::int32_t c;
    ASSERT_TRUE(ProcurarVizinhoPreto(*board, 1, 1, r, c));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 1);
    board->SetState(0, 1, csWhite);
    ASSERT_TRUE(ProcurarVizinhoPreto(*board, 1, 1, r, c));
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 1);
    board->SetState(2, 1, csWhite);
    ASSERT_TRUE(ProcurarVizinhoPreto(*board, 1, 1, r, c));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 0);
}

TEST(Validation, DuplicateSearchReadsACellOutsideTheBoardAsAnError) {
    const auto board = TabuleiroDeTexto("12 21");
    std::int32_t r;
    std::int32_t c;
    // Row 2 is the first one past a 2x2 board; the search must raise, not answer that there is no
    // duplicate.
    EXPECT_THROW(ProcurarDuplicadoBranco(*board, 2, 0, r, c), EOmbrixCoordenada);
}

// The cut cells and the neighbour-reach test must answer as blackening the cell and flood-filling
// would, on every connected shading.
TEST(Validation, ShortcutsAgreeWithOneFloodFillPerCell) {
    // The standard fixes the output of mt19937, and plain remainders are used instead of a
    // distribution, so the same boards come up with every library.
    std::mt19937 aleatorio(12345);
    int ligados = 0;
    for (int caso = 0; caso < 4000; ++caso) {
        const std::int32_t n = 1 + static_cast<std::int32_t>(aleatorio() % 9);
        TOmbrixBoard board(n);
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c) {
                // Of 20 draws, 0 to 3 give black, 4 to 9 white and 10 to 19 undecided: enough
                // black cells to make cuts, few enough to leave many boards connected.
                const auto sorteio = aleatorio() % 20;
                board.SetState(r, c, sorteio < 4 ? csBlack : sorteio < 10 ? csWhite : csUnset);
            }
        // On a board that is already split, blackening a cell cannot be blamed for the split, so
        // only connected boards are compared.
        if (!BrancasLigadas(board))
            continue;
        ++ligados;
        // Computed once for the whole board; it stays right during the loop because each trial
        // cell gets its old state back.
        const TMapaCelulas cortes = CelulasDeCorte(TEstadosGrelha(board));
        for (std::int32_t i = 0; i < n * n; ++i) {
            const std::int32_t r = i / n;
            const std::int32_t c = i % n;
            const TCellState antes = board.GetState(r, c);
            if (antes == csBlack) {
                EXPECT_FALSE(cortes[static_cast<std::size_t>(i)]);
                continue;
            }
            board.SetState(r, c, csBlack);
            const bool ligadas = BrancasLigadas(board);
            // The cell must be restored before PretaMantemLigacao is asked, since that answers for
            // a cell not yet black.
            board.SetState(r, c, antes);
            EXPECT_EQ(PretaMantemLigacao(board, r, c), ligadas) << EstadosDe(board) << " " << i;
            // The two shortcuts have opposite senses: a cut cell is one whose blackening leaves
            // the others unconnected.
            EXPECT_EQ(cortes[static_cast<std::size_t>(i)], !ligadas)
                << EstadosDe(board) << " " << i;
        }
    }
    EXPECT_GT(ligados, 1000);
}

// Black cells added one by one, never side by side and never splitting the white cells: before
// each, the loops of corner-joined black cells must tell every cut cell as a flood fill would.
// One union-find serves every grid, restarted at each size, larger and smaller.
TEST(Validation, LoopsOfJoinedBlackCellsTellTheCutCells) {
    std::mt19937 aleatorio(2024);
    TCadeiasPretas cadeias;
    std::int32_t cortes = 0;
    for (int caso = 0; caso < 300; ++caso) {
        const std::int32_t n = 1 + static_cast<std::int32_t>(aleatorio() % TamanhoMaximo);
        TOmbrixBoard board(n);
        for (std::int32_t i = 0; i < n * n; ++i)
            board.SetState(i / n, i % n, csWhite);
        // Must run before the first step on each board, or the chains of the previous grid would
        // carry over.
        cadeias.Reiniciar(n);
        for (int passo = 0; passo < n * n / 2; ++passo) {
            const TEstadosGrelha grelha(board);
            for (std::int32_t i = 0; i < n * n; ++i) {
                const std::int32_t r = i / n;
                const std::int32_t c = i % n;
                // Black cells and neighbours of black cells are no legal candidates, and
                // FechaCiclo is compared only for legal ones.
                if (grelha[i] == csBlack || VizinhoPreto(board, r, c))
                    continue;
                board.SetState(r, c, csBlack);
                const bool ligadas = BrancasLigadas(board);
                board.SetState(r, c, csWhite);
                cortes += ligadas ? 0 : 1;
                // Blackening a cell splits the white cells exactly when it closes a loop of black
                // cells, so both answers must agree.
                EXPECT_EQ(cadeias.FechaCiclo(r, c, grelha.NaoPretas().Anel(r, c)), !ligadas)
                    << EstadosDe(board) << " " << i;
            }
            const std::int32_t i = static_cast<std::int32_t>(aleatorio() % (n * n));
            const std::int32_t r = i / n;
            const std::int32_t c = i % n;
            // A draw that would break the rules is dropped and still uses up a step, so a board
            // may end with far fewer than n * n / 2 black cells.
            if (grelha[i] == csBlack || VizinhoPreto(board, r, c) ||
                !PretaMantemLigacao(board, r, c))
                continue;
            // The chains and the board must receive the same cell; the ring comes from grelha,
            // made before the cell turns black.
            cadeias.Juntar(r, c, grelha.NaoPretas().Anel(r, c));
            board.SetState(r, c, csBlack);
        }
    }
    EXPECT_GT(cortes, 1000);
}
