/*
 * Tests the search that counts solutions up to a limit, keeps one of them and reports statistics.
 * Small boards pin exact figures, and random boards are checked against plain enumeration. The
 * kept solution and the statistics describe the latest count, so a test reads them before it
 * starts another one on the same engine. Resolver builds on this to fill a board's solution,
 * leaving the cell states as they were.
 */
#include "logic/motores/Procura.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/Validador.h"

#include <gtest/gtest.h>

#include <random>

using namespace ombrix;

namespace {

// Puts the kept solution into the states of a scratch board, so that EstadosDe can turn it into
// text such as BW/WW. Call it after a count that found at least one solution.
std::string SolucaoGuardada(const TOmbrixMotorProcura& AProcura, std::int32_t ATamanho) {
    TOmbrixBoard board(ATamanho);
    for (std::int32_t r = 0; r < ATamanho; ++r)
        for (std::int32_t c = 0; c < ATamanho; ++c)
            board.SetState(r, c, AProcura.SolucaoEncontrada(r, c));
    return EstadosDe(board);
}

// Statistics apart from the wall-clock time, which no test can pin.
TOmbrixSolverStats SemTempo(TOmbrixSolverStats AStats) {
    AStats.TempoMs = 0;
    return AStats;
}

} // namespace

// In 11 11 each row and column must lose a 1, which leaves two whites touching at a corner only,
// so no solution exists. In 12 21 the all-white board and the four with one black corner are
// valid, so a limit of 2 cuts the count short. Limits 1 and 2 both keep BW/WW, which shows that
// the first solution found is the one kept.
TEST(Search, StatisticsOfSmallBoards) {
    struct Caso {
        const char* Nome;
        const char* Valores;
        std::int32_t Limite;
        std::int64_t LimiteNos;
        std::int32_t Solucoes;
        bool Desistiu;
        TOmbrixSolverStats Stats; // TempoMs left 0
        const char* Solucao;      // the kept solution, or "" for none
    } const casos[] = {
        {"the first propagation solves",
         "2112 4213 3344 3423",
         2,
         100000,
         1,
         false,
         {0, 0, 0, 1, 0, 1, 0},
         "BWBW/WWWW/BWBW/WWWB"},
        {"four equal numbers have no solution",
         "11 11",
         2,
         100000,
         0,
         false,
         {1, 2, 2, 3, 1, 0, 0},
         ""},
        {"many solutions stop at the limit, black tried first",
         "12 21",
         2,
         100000,
         2,
         false,
         {2, 3, 0, 4, 2, 2, 0},
         "BW/WW"},
        {"a limit of one stops at the first",
         "12 21",
         1,
         100000,
         1,
         false,
         {1, 1, 0, 2, 1, 1, 0},
         "BW/WW"},
        {"a node limit of 1 gives up on the second node",
         "123 231 312",
         2,
         1,
         0,
         true,
         {2, 1, 0, 2, 1, 0, 0},
         ""},
    };
    for (const Caso& caso : casos) {
        const auto board = TabuleiroDeTexto(caso.Valores);
        board->LimparParaMotor();
        TOmbrixMotorProcura procura;
        // Set before counting. When the limit is passed the search gives up, and its count, 0 in
        // the last case, no longer says that the board has no solution.
        procura.SetLimiteNos(caso.LimiteNos);
        EXPECT_EQ(procura.ContarSolucoes(*board, caso.Limite), caso.Solucoes) << caso.Nome;
        EXPECT_EQ(procura.Desistiu(), caso.Desistiu) << caso.Nome;
        EXPECT_EQ(SemTempo(procura.Estatisticas()), caso.Stats) << caso.Nome;
        // The kept solution is read only when one was found; otherwise the empty text stands for
        // none, as in the table.
        const std::string guardada = procura.Estatisticas().SolucoesEncontradas > 0
                                         ? SolucaoGuardada(procura, board->Size())
                                         : "";
        EXPECT_EQ(guardada, caso.Solucao) << caso.Nome;
    }
}

// The starting states range from fully open to already broken, such as two blacks side by side, so
// the board must come back unchanged from early exits as well as from a full search.
TEST(Search, LeavesTheCallersBoardUntouched) {
    const char* estados[] = {"WWWW WWWW WWWW WWWW", ".... .... .... ....", "B... .... .... ...W",
                             "BB.. .... .... ...."};
    for (const char* estado : estados) {
        const auto board = TabuleiroDeTexto("2213 1233 4142 4311", estado);
        board->SetSolution(2, 2, csBlack);
        // Taken after the solution mark is set, so the snapshot is the board exactly as the search
        // receives it.
        const auto antes = board->Clone();
        TOmbrixMotorProcura procura;
        procura.ContarSolucoes(*board, 2);
        EXPECT_TRUE(board->Celulas() == antes->Celulas()) << estado;
    }
}

// The one solution has (0,0) white. Since the search does not reopen a decided cell, fixing it
// black must give 0 and not 1.
TEST(Search, DecidedCellsAreTakenAsFixed) {
    // The example's bare numbers have one solution; a wrong black cell leaves none.
    const auto board = TabuleiroDeTexto("2213 1233 4142 4311", "B... .... .... ....");
    TOmbrixMotorProcura procura;
    EXPECT_EQ(procura.ContarSolucoes(*board, 2), 0);
}

// A failed Resolver leaves the solution as it found it: the black mark at (0,1) survives and (0,0)
// stays unset. The same engine then solves another board, so a failure must not spoil the next
// call.
TEST(Search, ResolverFillsTheSolutionOnlyWhenThereIsOne) {
    const auto semSolucao = TabuleiroDeTexto("11 11");
    semSolucao->LimparParaMotor();
    semSolucao->SetSolution(0, 1, csBlack);
    TOmbrixMotorProcura procura;
    EXPECT_FALSE(procura.Resolver(*semSolucao));
    EXPECT_EQ(semSolucao->GetSolution(0, 1), csBlack);
    EXPECT_EQ(semSolucao->GetSolution(0, 0), csUnset);

    const auto exemplo = TabuleiroDeTexto("2213 1233 4142 4311");
    exemplo->LimparParaMotor();
    ASSERT_TRUE(procura.Resolver(*exemplo));
    EXPECT_EQ(exemplo->GetSolution(0, 1), csBlack);
    EXPECT_EQ(exemplo->GetSolution(0, 0), csWhite);
    EXPECT_EQ(exemplo->GetState(0, 1), csUnset);
}

// Random small boards: the count, with a limit high enough to be exact, must match plain
// enumeration, and every kept solution must be one of the enumerated ones.
TEST(Search, CountsAgreeWithEnumerationOnRandomBoards) {
    // A fixed seed gives the same 400 boards on each run, so a failure can be repeated.
    std::mt19937 aleatorio(2024);
    for (int caso = 0; caso < 400; ++caso) {
        const std::int32_t n = 2 + static_cast<std::int32_t>(aleatorio() % 4);
        // Sizes run from 2 to 5 and numbers from 1 to maior, which is at most n. A low maior
        // crowds the board with equal numbers, so boards without a solution turn up too: with
        // maior 1 a 2 by 2 board is 11 11.
        const std::int32_t maior = 1 + static_cast<std::int32_t>(aleatorio() % n);
        TOmbrixBoard board(n);
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c)
                board.SetValue(r, c, 1 + static_cast<std::int32_t>(aleatorio() % maior));
        const std::vector<std::string> todas = SolucoesPorForcaBruta(board, 100000);
        TOmbrixMotorProcura procura;
        const std::int32_t contadas = procura.ContarSolucoes(board, 100000);
        // Must hold before the counts are compared, because a search that gave up has seen just
        // part of the solutions.
        ASSERT_FALSE(procura.Desistiu());
        EXPECT_EQ(static_cast<std::size_t>(contadas), todas.size()) << EstadosDe(board);
        if (contadas > 0) {
            // Looked up anywhere in the list, since the two methods need not find solutions in the
            // same order.
            EXPECT_NE(std::find(todas.begin(), todas.end(), SolucaoGuardada(procura, n)),
                      todas.end());
        }
        // The same count from equal-number tables built cell by cell, as the generator hands
        // them over: the same solutions, nodes and guesses.
        const TOmbrixSolverStats doTabuleiro = SemTempo(procura.Estatisticas());
        // Saved now, because the next count on this engine replaces the kept solution.
        const std::string guardada = SolucaoGuardada(procura, n);
        EXPECT_EQ(procura.ContarSolucoes(board, IguaisCelulaACelula(board), 100000), contadas);
        EXPECT_EQ(SemTempo(procura.Estatisticas()), doTabuleiro);
        EXPECT_EQ(SolucaoGuardada(procura, n), guardada);
        // A low limit must cap the true count, not change it: 0 stays 0, 1 stays 1 and anything
        // higher becomes 2.
        EXPECT_EQ(procura.ContarSolucoes(board, 2), std::min<std::int32_t>(contadas, 2));
        EXPECT_LE(procura.Estatisticas().SolucoesEncontradas, 2);
    }
}
