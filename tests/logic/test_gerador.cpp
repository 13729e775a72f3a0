/*
 * Tests the puzzle generator from its parts to its limits. Fixed tables check the thresholds and
 * the classification, then generated boards are judged by other means: the rule validator, a
 * separate TOmbrixMotorProcura that counts solutions, and the logic engine, which shows how far
 * the rules get alone. Later tests cover repeatable seeds, requested and impossible levels,
 * measuring, and runs that end by exhaustion, cancellation or a refused size. The seeds are fixed,
 * and the counters in TOmbrixResultadoGeracao show the work done even when no board is returned.
 */
#include "logic/geracao/Gerador.h"

#include "Solucao.h"
#include "TabuleiroTeste.h"
#include "logic/ficheiros/Importar.h"
#include "logic/tabuleiro/Validador.h"

#include <gtest/gtest.h>

#include <set>

using namespace ombrix;

namespace {

void EsperarMesmoTabuleiro(const TOmbrixBoard& A, const TOmbrixBoard& B) {
    // Stops this helper before the loop, which indexes both boards with one size. The caller
    // carries on, though the test is already marked as failed.
    ASSERT_EQ(A.Size(), B.Size());
    const std::int32_t n = A.Size();
    for (std::int32_t i = 0; i < n * n; ++i)
        EXPECT_EQ(A.Celulas()[i], B.Celulas()[i]) << i / n << "," << i % n;
}

// Every counter of a result but the wall-clock times.
void EsperarMesmosContadores(TOmbrixResultadoGeracao A, TOmbrixResultadoGeracao B) {
    // Both results are copies, so clearing the times here leaves the caller's untouched. Clock
    // times differ between identical runs and would spoil the comparison.
    A.TempoMs = B.TempoMs = 0;
    A.EstatisticasSolver.TempoMs = B.EstatisticasSolver.TempoMs = 0;
    EXPECT_TRUE(A == B);
    // Compared on their own as well, since EXPECT_EQ prints both numbers when they differ.
    EXPECT_EQ(A.Tentativas, B.Tentativas);
    EXPECT_EQ(A.NosTotais, B.NosTotais);
}

} // namespace

TEST(Difficulty, ConnectivityThresholdOfTheNearestSize) {
    // The sizes fall into four bands: up to 8, then 9 and 10, then 11 to 13, then 14 and 15. Size
    // 8 lies midway between 7 and 9 and takes the value of 7. The comparison is exact, so a value
    // interpolated between bands would fail.
    const std::pair<std::int32_t, double> casos[] = {{7, 0.122},  {8, 0.122}, {10, 0.111},
                                                     {11, 0.09},  {13, 0.09}, {14, 0.089},
                                                     {15, 0.089}, {1, 0.122}, {9, 0.111}};
    for (const auto& [tamanho, limiar] : casos)
        EXPECT_EQ(TOmbrixGerador::LimiarConectividade(tamanho), limiar) << tamanho;
}

// The threshold belongs to the easier level: at size 7, 0.122 is odFacil and 0.1220001 odMedio.
// When logic solves the board the search nodes are ignored, as in the case with 5 nodes that stays
// odFacil. When it does not, the fraction is ignored and the nodes decide: 0 or 1 give odDificil,
// 2 or more odMuitoDificil.
TEST(Difficulty, ClassificationBoundaries) {
    struct Caso {
        bool Logica;
        double Fraccao;
        std::int64_t Nos;
        std::int32_t Tamanho;
        TOmbrixDificuldade Nivel;
    } const casos[] = {
        {true, 0.122, 0, 7, odFacil},       {true, 0.1220001, 0, 7, odMedio},
        {true, 0.0, 0, 9, odFacil},         {true, 0.111, 5, 9, odFacil},
        {true, 0.12, 0, 12, odMedio},       {true, 0.089, 0, 15, odFacil},
        {false, 0.0, 0, 9, odDificil},      {false, 0.9, 1, 9, odDificil},
        {false, 0.0, 2, 9, odMuitoDificil}, {false, 0.5, 500, 15, odMuitoDificil},
    };
    for (const Caso& caso : casos) {
        TOmbrixMedidasDificuldade medidas;
        medidas.ResolvidoPorLogica = caso.Logica;
        medidas.FraccaoConectividade = caso.Fraccao;
        medidas.NosProcura = caso.Nos;
        EXPECT_EQ(TOmbrixGerador::Classificar(medidas, caso.Tamanho), caso.Nivel)
            << caso.Logica << " " << caso.Fraccao << " " << caso.Nos;
    }
}

TEST(Generator, EveryPuzzleHasOneSolutionThatObeysTheRules) {
    TOmbrixGerador gerador;
    TOmbrixMotorProcura procura;
    // Eight sizes with twelve seeds make 96 puzzles, from the tiny 2 x 2 to the largest size
    // accepted.
    for (const std::int32_t n : {2, 3, 4, 5, 7, 9, 12, 15}) {
        for (std::uint64_t semente = 1; semente <= 12; ++semente) {
            SCOPED_TRACE(testing::Message() << "size " << n << " seed " << semente);
            TOmbrixResultadoGeracao resultado;
            const auto board = gerador.Gerar(n, semente, resultado);
            ASSERT_TRUE(board);
            ASSERT_TRUE(resultado.Sucesso);
            // A plain Gerar ends at its first unique puzzle, so the count is one.
            EXPECT_EQ(resultado.PuzzlesGerados, 1);
            const auto solucao = ComoSolucao(*board);
            EXPECT_TRUE(TabuleiroResolvido(*solucao));
            std::int32_t pretas = 0;
            for (std::int32_t r = 0; r < n; ++r) {
                for (std::int32_t c = 0; c < n; ++c) {
                    // A new game is handed over with all its cells white, not undecided; the
                    // solution is kept apart from these states.
                    EXPECT_EQ(board->GetState(r, c), csWhite);
                    EXPECT_GE(board->GetValue(r, c), 1);
                    EXPECT_LE(board->GetValue(r, c), n);
                    if (board->GetSolution(r, c) != csBlack)
                        continue;
                    ++pretas;
                    // A black cell repeats a white number of its row or column.
                    bool repete = false;
                    // Scans row r and column c together. The cell itself is met when k reaches c
                    // or r, but it is black in the solution and so cannot count as its own repeat.
                    for (std::int32_t k = 0; k < n; ++k)
                        repete |= (board->GetSolution(r, k) == csWhite &&
                                   board->GetValue(r, k) == board->GetValue(r, c)) ||
                                  (board->GetSolution(k, c) == csWhite &&
                                   board->GetValue(k, c) == board->GetValue(r, c));
                    EXPECT_TRUE(repete) << r << "," << c;
                }
            }
            EXPECT_EQ(resultado.Pretas, pretas);
            // Share of black cells on the whole board: 4 black cells on 4 x 4 give 0.25.
            EXPECT_DOUBLE_EQ(resultado.Densidade, double(pretas) / (n * n));
            // The engines need the bare numbers, so the states are cleared on a copy and the board
            // stays intact for the checks that follow.
            auto bare = board->Clone();
            bare->LimparParaMotor();
            // Asking for at most two solutions is enough to tell one from several. The node count
            // of this run is read again further down, so no other call on procura may come in
            // between.
            EXPECT_EQ(procura.ContarSolucoes(*bare, 2), 1);
            EXPECT_EQ(resultado.Medidas.NosProcura, resultado.EstatisticasSolver.NosVisitados);
            // The measures taken from the uniqueness check are those a fresh measure gives.
            EXPECT_EQ(resultado.Medidas, gerador.Medir(*board));
            // The total also takes in the searches of numberings that were thrown away, so it can
            // equal the last search but not fall below it.
            EXPECT_GE(resultado.NosTotais, resultado.EstatisticasSolver.NosVisitados);
            // The level says how far the simple rules get on their own: to the end (Fácil,
            // Médio) or not (Difícil, and Muito Difícil when the search must guess).
            auto porRegras = board->Clone();
            // A fresh copy, because Aplicar writes its deductions into the board it is given.
            porRegras->LimparParaMotor();
            const bool soRegras = TOmbrixMotorLogico().Aplicar(*porRegras, true) == rlResolvido;
            // Relies on the order of the levels, with odFacil and odMedio lowest.
            EXPECT_EQ(resultado.Dificuldade <= odMedio, soRegras);
            if (!soRegras) {
                // Uses the nodes of the count made above. One node means the search finished
                // without guessing, the same boundary that Classificar draws between 1 and 2.
                EXPECT_EQ(resultado.Dificuldade == odMuitoDificil,
                          procura.Estatisticas().NosVisitados > 1);
            }
        }
    }
}

TEST(Generator, SameSeedGivesTheSameBoardAndCounters) {
    TOmbrixGerador primeiro;
    TOmbrixGerador segundo;
    for (const std::int32_t n : {7, 12}) {
        TOmbrixResultadoGeracao a;
        TOmbrixResultadoGeracao b;
        const auto boardA = primeiro.Gerar(n, 4242, a);
        TOmbrixResultadoGeracao entretanto;
        // Leaves segundo with a different past from primeiro, so state carried over between calls
        // would show as a difference.
        segundo.Gerar(n, 77, entretanto); // whatever happened before does not matter
        const auto boardB = segundo.Gerar(n, 4242, b);
        ASSERT_TRUE(boardA && boardB);
        EsperarMesmoTabuleiro(*boardA, *boardB);
        EsperarMesmosContadores(a, b);
    }
    TOmbrixResultadoGeracao a;
    TOmbrixResultadoGeracao b;
    // The search by level goes through several puzzles if need be, and that whole sequence has to
    // repeat from the seed too.
    const auto boardA = primeiro.GerarComDificuldade(9, odMuitoDificil, 31, a);
    const auto boardB = segundo.GerarComDificuldade(9, odMuitoDificil, 31, b);
    ASSERT_TRUE(boardA && boardB);
    EsperarMesmoTabuleiro(*boardA, *boardB);
    EsperarMesmosContadores(a, b);
}

TEST(Generator, ByDifficultyReturnsTheRequestedLevel) {
    TOmbrixGerador gerador;
    for (int nivel = 0; nivel < 4; ++nivel) {
        TOmbrixResultadoGeracao resultado;
        const auto board =
            gerador.GerarComDificuldade(7, TOmbrixDificuldade(nivel), 1000 + nivel, resultado);
        ASSERT_TRUE(board) << nivel;
        EXPECT_TRUE(resultado.Sucesso);
        EXPECT_EQ(resultado.Dificuldade, nivel);
        EXPECT_EQ(resultado.DificuldadePedida, nivel);
        EXPECT_FALSE(resultado.Recurso);
        // The result reports the seed that was asked for, however many puzzles it took to reach
        // the level.
        EXPECT_EQ(resultado.Semente, 1000u + nivel);
        // The level must also follow from measuring the finished board again, not just from what
        // the generator recorded.
        EXPECT_EQ(TOmbrixGerador::Classificar(gerador.Medir(*board), 7), nivel);
        EXPECT_GE(resultado.PuzzlesGerados, 1);
        // A puzzle takes at least one numbering attempt, so the attempts cannot be fewer than the
        // puzzles.
        EXPECT_GE(resultado.Tentativas, resultado.PuzzlesGerados);
    }
}

// The levels said to be impossible, checked against every grid of numbers 1..N up to 3 x 3: the
// levels of its unique puzzles are exactly the possible ones. At 4 x 4 every level is made.
TEST(Generator, TheImpossibleLevelsAreExactlyThoseNoSmallGridHas) {
    for (std::int32_t n = 1; n <= 3; ++n) {
        std::set<TOmbrixDificuldade> existentes;
        // Becomes n to the power n * n: 1, 16 and 19683 grids for the three sizes.
        std::int32_t grelhas = 1;
        for (std::int32_t i = 0; i < n * n; ++i)
            grelhas *= n;
        for (std::int32_t codigo = 0; codigo < grelhas; ++codigo) {
            // Reads codigo as a number in base n, lowest digit first, one digit for each cell.
            // With n = 2, codigo 6 gives the digits 0, 1, 1, 0 and so the rows 1 2 and 2 1.
            // Counting through the codes meets each grid exactly once.
            TOmbrixBoard numeros(n);
            for (std::int32_t i = 0, resto = codigo; i < n * n; ++i, resto /= n)
                numeros.SetValue(i / n, i % n, resto % n + 1);
            // A level counts as existing when some grid with a single solution has it; grids with
            // none or several are passed over.
            const TOmbrixImportacao importacao = Importar(numeros);
            if (importacao.Unica())
                existentes.insert(importacao.Dificuldade);
        }
        for (std::size_t nivel = 0; nivel < NumeroNiveis; ++nivel) {
            const auto dificuldade = static_cast<TOmbrixDificuldade>(nivel);
            // An empty answer means the level is possible, so it must go with a level that was
            // found.
            EXPECT_EQ(TOmbrixGerador::NivelImpossivel(n, dificuldade).empty(),
                      existentes.count(dificuldade) == 1)
                << n << "x" << n << " " << NomesDificuldade[nivel];
        }
    }
    // At 4 x 4 there are 4 to the power 16, over four thousand million grids, too many to go
    // through, so one generated puzzle of each level stands as proof.
    TOmbrixGerador gerador;
    for (std::size_t nivel = 0; nivel < NumeroNiveis; ++nivel) {
        const auto dificuldade = static_cast<TOmbrixDificuldade>(nivel);
        EXPECT_TRUE(TOmbrixGerador::NivelImpossivel(4, dificuldade).empty());
        TOmbrixResultadoGeracao resultado;
        EXPECT_TRUE(gerador.GerarComDificuldade(4, dificuldade, 1, resultado)) << nivel;
    }
}

TEST(Generator, MeasuringLeavesTheBoardAlone) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto board = gerador.Gerar(9, 5, resultado);
    ASSERT_TRUE(board);
    board->SetState(0, 0, csBlack);
    board->SetState(1, 1, csUnset);
    // Copied after the two states were changed, so the comparison also shows whether measuring
    // disturbs a black or an undecided cell.
    const auto antes = board->Clone();
    const TOmbrixMedidasDificuldade medidas = gerador.Medir(*board);
    EsperarMesmoTabuleiro(*board, *antes);
    EXPECT_EQ(medidas, resultado.Medidas); // the player's states play no part
}

TEST(Generator, MeasureWithoutDeductionsHasZeroFraction) {
    // A Latin square: no pattern, no white cell yet, no cut cell; the rules decide nothing.
    const auto board = TabuleiroDeTexto("123 231 312");
    TOmbrixGerador gerador;
    const TOmbrixMedidasDificuldade medidas = gerador.Medir(*board);
    EXPECT_EQ(medidas.JogadasLogica, 0);
    EXPECT_FALSE(medidas.ResolvidoPorLogica);
    // With no deductions there is nothing to take a fraction of, and the result must still be
    // plain zero; a NaN from dividing zero by zero would fail here.
    EXPECT_EQ(medidas.FraccaoConectividade, 0.0);
}

TEST(Generator, AnAttemptThatFailsEntirelyCountsEveryPatternAndNumbering) {
    // A 1 x 1 board always has two solutions, black and white.
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    EXPECT_FALSE(gerador.Gerar(1, 3, resultado));
    EXPECT_FALSE(resultado.Sucesso);
    EXPECT_EQ(resultado.PuzzlesGerados, 0);
    // The run gives up after 100 patterns with 5 numberings each, hence the 500 attempts below.
    // The seed is reported even though nothing was made.
    EXPECT_EQ(resultado.TentativasPadrao, 100);
    EXPECT_EQ(resultado.Tentativas, 500);
    EXPECT_EQ(resultado.Semente, 3u);
}

TEST(Generator, StopsAfterFiveThousandPuzzles) {
    // Every 2 x 2 puzzle needs the search, so a "Fácil" one never comes.
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    EXPECT_FALSE(gerador.GerarComDificuldade(2, odFacil, 8, resultado));
    EXPECT_FALSE(resultado.Sucesso);
    // The cap counts finished puzzles of the wrong level. The measures of those rejected must not
    // stay in the result, which goes back to the default ones.
    EXPECT_EQ(resultado.PuzzlesGerados, 5000);
    EXPECT_EQ(resultado.Medidas, TOmbrixMedidasDificuldade{});
    EXPECT_EQ(resultado.Dificuldade, odFacil);
    EXPECT_EQ(resultado.DificuldadePedida, odFacil);
}

TEST(Generator, CancellationStopsBeforeAnyWork) {
    TOmbrixGerador gerador;
    const TOmbrixCancelar sempre = [] { return true; };
    TOmbrixResultadoGeracao resultado;
    EXPECT_FALSE(gerador.Gerar(9, 1, resultado, sempre));
    EXPECT_EQ(resultado.TentativasPadrao, 0);
    EXPECT_EQ(resultado.Tentativas, 0);
    EXPECT_EQ(resultado.NosTotais, 0);

    EXPECT_FALSE(gerador.GerarComDificuldade(9, odDificil, 17, resultado, sempre));
    EXPECT_FALSE(resultado.Sucesso);
    EXPECT_EQ(resultado.PuzzlesGerados, 0);
    // Seed and requested level are recorded before the first poll, so even a run cancelled at once
    // says what was asked of it.
    EXPECT_EQ(resultado.Semente, 17u);
    EXPECT_EQ(resultado.DificuldadePedida, odDificil);

    // Polled at the start of every pattern: a callback that gives in on its third call lets two
    // patterns through.
    int chamadas = 0;
    // A 1 x 1 board cannot succeed, so nothing but the callback ends this run. Two patterns of 5
    // numberings give the 10 attempts, which also shows that the numberings do not poll it.
    const TOmbrixCancelar terceira = [&] { return ++chamadas >= 3; };
    gerador.Gerar(1, 1, resultado, terceira);
    EXPECT_EQ(resultado.TentativasPadrao, 2);
    EXPECT_EQ(resultado.Tentativas, 10);
}

TEST(Generator, RefusedSizeRaisesTheBoardException) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    // Sizes just outside the range, 16 above and 0 below, are refused by an exception rather than
    // a null board, and no pattern is counted.
    EXPECT_THROW(gerador.Gerar(16, 1, resultado), std::out_of_range);
    EXPECT_EQ(resultado.TentativasPadrao, 0);
    EXPECT_THROW(gerador.GerarComDificuldade(0, odFacil, 1, resultado), std::out_of_range);
}
