/*
 * Drives the engine as a game would: it checks a player's shading, draws new puzzles and asks for
 * hints. A board carries three layers, the numbers, the stored solution and the player's states,
 * and the tests set them apart from each other to show which one an answer depends on. Verificar
 * measures the states against the stored solution, while Dica explains from the numbers and falls
 * back on the solution when they do not lead to one answer. The last test joins the parts: it
 * generates a puzzle, paints hint after hint until none is left, and verifies the result.
 */
#include "logic/analise/Explicacao.h"
#include "logic/jogo/Fachada.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <gtest/gtest.h>

#include <array>

using namespace ombrix;

namespace {

// The example puzzle with its solution, the player's shading given as text.
std::unique_ptr<TOmbrixBoard> ExemploCom(std::string_view AEstados) {
    // Each call builds a new board owned by the caller, so no shading carries over between cases.
    // In the text W is white, B is black and '.' is undecided, with a space between rows.
    auto board = CriarTabuleiroExemplo();
    DefinirEstados(*board, AEstados);
    return board;
}

} // namespace

TEST(Engine, VerifyCountsWrongBlacksAndSolvedShadings) {
    struct Caso {
        const char* Nome;
        const char* Estados;
        // Counts only blacks painted where the solution is white; a missing black costs nothing.
        // In "WBWB WWWW BWBW WWWW" the blacks at (0,1) and (2,0) are right, those at (0,3) and
        // (2,2) are wrong, so the count is 2.
        std::int32_t Erradas;
        bool Resolvido;
    } const casos[] = {
        {"fresh board", "WWWW WWWW WWWW WWWW", 0, false},
        {"the solution", "WBWW WWWB BWWW WWBW", 0, true},
        {"a right black is not counted", "WBWW WWWW WWWW WWWW", 0, false},
        {"a wrong black is counted once", "BWWW WWWW WWWW WWWW", 1, false},
        {"an undecided cell is never solved", "WBWW WWWB BWWW WW.W", 0, false},
        {"two wrong blacks", "WBWB WWWW BWBW WWWW", 2, false},
    };
    TOmbrixEngine engine;
    for (const Caso& caso : casos) {
        const auto board = ExemploCom(caso.Estados);
        const TOmbrixResultadoVerificacao resultado = engine.Verificar(*board);
        EXPECT_EQ(resultado.PretasErradas, caso.Erradas) << caso.Nome;
        EXPECT_EQ(resultado.Resolvido, caso.Resolvido) << caso.Nome;
    }
}

TEST(Engine, AWrongBlackIsNeverSolvedEvenWhenTheRulesHold) {
    // Two solutions: the stored one has (0,0) black, the player's has (0,1) black.
    auto board = TabuleiroDeTexto("12 21", "WB WW");
    // The stored solution is set by hand because these numbers repeat in no row or column and so
    // do not settle on a single shading.
    board->SetSolution(0, 0, csBlack);
    // Only the first element spells out std::pair; the list takes its type from it, and the bare
    // braces after it convert to the same type.
    for (const auto& [r, c] : {std::pair{0, 1}, {1, 0}, {1, 1}})
        board->SetSolution(r, c, csWhite);
    TOmbrixEngine engine;
    // This must hold for the test to mean anything: the shading breaks no rule, so the refusal
    // below can only come from the difference to the stored solution.
    EXPECT_TRUE(ValidarTabuleiro(*board).Valido);
    EXPECT_TRUE(engine.CelulaErrada(*board, 0, 1));
    EXPECT_FALSE(engine.Verificar(*board).Resolvido);
    // Rows of this board run from 0 to 1, so row 2 is the first one outside; the engine must throw
    // rather than answer.
    EXPECT_THROW(engine.CelulaErrada(*board, 2, 0), EOmbrixCoordenada);
}

TEST(Engine, EachGenerationDrawsAFreshSeed) {
    TOmbrixEngine engine;
    TOmbrixResultadoGeracao a;
    TOmbrixResultadoGeracao b;
    // Same size and level in both calls, so a difference between the two seeds cannot come from
    // the arguments.
    const auto primeiro = engine.Gerar(7, odMedio, a);
    const auto segundo = engine.Gerar(7, odMedio, b);
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(a.Dificuldade, odMedio);
    EXPECT_NE(a.Semente, b.Semente);
    // Together these two checks say that a new puzzle is handed over with no wrong black on it and
    // without its solution already painted.
    EXPECT_EQ(engine.Verificar(*primeiro).PretasErradas, 0);
    EXPECT_FALSE(engine.Verificar(*primeiro).Resolvido);
}

TEST(Hints, NameCellsCountingFromOne) {
    // Indices count from zero and the text from one. The expected sentences in the table below
    // rely on this shift: cell (2,2) is written "linha 3, coluna 3".
    EXPECT_EQ(NomeCelula(0, 0), "linha 1, coluna 1");
    EXPECT_EQ(NomeCelula(2, 5), "linha 3, coluna 6");
}

// The hint follows the order of the deduction, not reading order: in the first case (0,0) is also
// a missing black, yet (2,2) is expected, next to the other 4 at (2,3). The two pair cases pass an
// all-white solution and still expect a black at (0,0), so an explained hint rests on the numbers
// alone.
TEST(Hints, ExplainTheEarliestMissingBlackOfTheDeduction) {
    struct Caso {
        const char* Nome;
        const char* Valores;
        const char* Solucao;
        // The player's shading decides which blacks are still missing, not what is deduced. In the
        // case with blacks already painted, (2,2) is wrongly black, yet the hint for (2,0) still
        // argues that (2,2) has to be white.
        const char* Estados;
        // Filled by position: found, explained, then row and column of Celula, Relacionada and
        // Outra, the two sentences and Encaixadas. A cell of -1, -1 means there is none, so Outra
        // is set only in the pair cases, where two neighbours share a number.
        TOmbrixDica Esperada;
    } const casos[] = {
        {"a duplicate in a row",
         "2112 4213 3344 3423",
         "BWBW WWWW BWBW WWWB",
         "WWWW WWWW WWWW WWWW",
         {true,
          true,
          2,
          2,
          2,
          3,
          -1,
          -1,
          "A célula da linha 3, coluna 3 tem de ser preta: a da linha 3, coluna 4 tem o mesmo "
          "número (4) e tem de ficar branca, e não pode haver dois 4 brancos na mesma linha.",
          "A célula da linha 3, coluna 4 tem o 4 e tem de ficar branca: nenhum outro 4 desta "
          "linha pode ficar branco.",
          {}}},
        {"a pair in a column",
         "23451 14523 35142 21345 24513",
         "WWWWW WWWWW WWWWW WWWWW WWWWW",
         "WWWWW WWWWW WWWWW WWWWW WWWWW",
         {true,
          true,
          0,
          0,
          3,
          0,
          4,
          0,
          "A célula da linha 1, coluna 1 tem de ser preta: as da linha 4, coluna 1 e da linha 5, "
          "coluna 1 são vizinhas e têm ambas o 2 — uma delas é o 2 branco desta coluna, por "
          "isso qualquer outro 2 aí tem de ser preto.",
          "As células da linha 4, coluna 1 e da linha 5, coluna 1 são vizinhas e têm ambas o 2: "
          "uma delas é o 2 branco desta coluna, e nenhum outro 2 aí pode ficar branco.",
          {}}},
        {"a duplicate in a column",
         "2433 1234 1142 2343",
         "BWBW WWWW BWBW WWWB",
         "WWWW WWWW WWWW WWWW",
         {true,
          true,
          2,
          2,
          3,
          2,
          -1,
          -1,
          "A célula da linha 3, coluna 3 tem de ser preta: a da linha 4, coluna 3 tem o mesmo "
          "número (4) e tem de ficar branca, e não pode haver dois 4 brancos na mesma coluna.",
          "A célula da linha 4, coluna 3 tem o 4 e tem de ficar branca: nenhum outro 4 desta "
          "coluna pode ficar branco.",
          {}}},
        {"a pair in a row",
         "21322 34514 45135 52441 13253",
         "WWWWW WWWWW WWWWW WWWWW WWWWW",
         "WWWWW WWWWW WWWWW WWWWW WWWWW",
         {true,
          true,
          0,
          0,
          0,
          3,
          0,
          4,
          "A célula da linha 1, coluna 1 tem de ser preta: as da linha 1, coluna 4 e da linha 1, "
          "coluna 5 são vizinhas e têm ambas o 2 — uma delas é o 2 branco desta linha, por "
          "isso qualquer outro 2 aí tem de ser preto.",
          "As células da linha 1, coluna 4 e da linha 1, coluna 5 são vizinhas e têm ambas o 2: "
          "uma delas é o 2 branco desta linha, e nenhum outro 2 aí pode ficar branco.",
          {}}},
        {"the rules stall: a black settled by contradiction",
         "3243 2133 4421 4411",
         "BWWW WWWB WBWW BWWB",
         "WWWW WWWW WWWW WWWW",
         {true,
          true,
          3,
          3,
          3,
          3,
          -1,
          -1,
          "A célula da linha 4, coluna 4 tem de ser preta: se fosse branca, a da linha 4, coluna 3 "
          "ficaria preta e a da linha 3, coluna 4 ficaria preta, e a célula da linha 4, coluna 4 "
          "ficaria separada das outras células que não são pretas.",
          "Aqui as regras simples não chegam: há na zona indicada uma célula que, suposta branca, "
          "leva as regras a uma contradição nas células contornadas.",
          {}}},
        {"the rules stall: a rule that leans on a white settled by contradiction",
         "2213 1233 4142 4311",
         "WBWW WWWB BWWW WWBW",
         "WWWW WWWW WWWW WWWW",
         {true,
          true,
          3,
          2,
          0,
          2,
          -1,
          -1,
          "A célula da linha 4, coluna 3 tem de ser preta: a da linha 1, coluna 3 tem o mesmo "
          "número (1) e tem de ficar branca, e não pode haver dois 1 brancos na mesma coluna. "
          "A célula da linha 1, coluna 3 tem de ser branca: se fosse preta, a da linha 2, coluna "
          "4 ficaria preta e mais 3 deduções, e a célula da linha 1, coluna 4 ficaria separada "
          "das outras células que não são pretas.",
          "A célula da linha 1, coluna 3 tem o 1 e tem de ficar branca: nenhum outro 1 desta "
          "coluna pode ficar branco.",
          {{0, 3}, {-1, -1}}}},
        {"the explanation skips blacks already painted, right or wrong",
         "2213 1233 4142 4311",
         "WBWW WWWB BWWW WWBW",
         "BBWW WWWW WWBW WWBW",
         {true,
          true,
          2,
          0,
          2,
          2,
          -1,
          -1,
          "A célula da linha 3, coluna 1 tem de ser preta: a da linha 3, coluna 3 tem o mesmo "
          "número (4) e tem de ficar branca, e não pode haver dois 4 brancos na mesma linha.",
          "A célula da linha 3, coluna 3 tem o 4 e tem de ficar branca: nenhum outro 4 desta "
          "linha pode ficar branco.",
          {}}},
        {"numbers of several solutions have no explanation: the solution is the fallback",
         "1234 2341 3412 4123",
         "BWWW WWWW WWWW WWWW",
         "WWWW WWWW WWWW WWWW",
         {true,
          false,
          0,
          0,
          -1,
          -1,
          -1,
          -1,
          "A célula da linha 1, coluna 1 tem de ser preta — mas isto não se deduz só com as "
          "regras simples: é preciso experimentar hipóteses.",
          "Aqui as regras simples não chegam: há na zona indicada uma célula preta que só se "
          "encontra experimentando hipóteses.",
          {}}},
        {"nothing missing",
         "2213 1233 4142 4311",
         "WBWW WWWB BWWW WWBW",
         "WBWW WWWB BWWW WWBW",
         {false,
          false,
          -1,
          -1,
          -1,
          -1,
          -1,
          -1,
          "Não há pretas em falta. Se o puzzle ainda não estiver resolvido, há pretas mal "
          "colocadas — use Verificar.",
          "",
          {}}},
    };
    TOmbrixEngine engine;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto board = PuzzleDeTexto(caso.Valores, caso.Solucao);
        DefinirEstados(*board, caso.Estados);
        // Taken after the states are set and before the hint is asked for; any later and a change
        // made by Dica would go unnoticed.
        const auto antes = board->Clone();
        const TOmbrixDica dica = engine.Dica(*board);
        const TOmbrixDica& e = caso.Esperada;
        EXPECT_EQ(dica.Encontrada, e.Encontrada);
        EXPECT_EQ(dica.Explicada, e.Explicada);
        EXPECT_EQ(std::make_pair(dica.Celula.Row, dica.Celula.Col),
                  std::make_pair(e.Celula.Row, e.Celula.Col));
        EXPECT_EQ(std::make_pair(dica.Relacionada.Row, dica.Relacionada.Col),
                  std::make_pair(e.Relacionada.Row, e.Relacionada.Col));
        EXPECT_EQ(std::make_pair(dica.Outra.Row, dica.Outra.Col),
                  std::make_pair(e.Outra.Row, e.Outra.Col));
        // Whole sentences are compared, accents and punctuation included, so any change of wording
        // in the hints has to be repeated in the table.
        EXPECT_EQ(dica.Frase, e.Frase);
        EXPECT_EQ(dica.FraseSemCelula, e.FraseSemCelula);
        // Filled only when the white that the hint leans on was itself settled by contradiction.
        // There it holds (0,3): with (0,2) and (1,3) black, that corner cell is cut off.
        EXPECT_EQ(dica.Encaixadas, e.Encaixadas);
        EXPECT_EQ(EstadosDe(*board), EstadosDe(*antes)); // the hint never paints
    }
}

// Where the explanation reaches the end, so do the hints: each one explained, by the rules or by
// the explanation's contradiction, and painting them one after another solves the puzzle. The
// seeds find their level within a few dozen puzzles, far inside the generator's time budget even
// under a sanitizer.
TEST(Hints, PaintingEachHintWalksToTheSolutionExplained) {
    struct Caso {
        std::int32_t Tamanho;
        std::uint64_t Semente;
    } const casos[] = {{9, 2},   {15, 1},  {15, 2},  {15, 5}, {15, 13},
                       {15, 14}, {15, 15}, {15, 17}, {15, 24}};
    TOmbrixEngine engine;
    for (const Caso& caso : casos) {
        // Packs size and seed into one number for the failure message: size 15 with seed 13 shows
        // as 15013.
        SCOPED_TRACE(caso.Tamanho * 1000 + static_cast<int>(caso.Semente));
        TOmbrixResultadoGeracao resultado;
        // Goes to the generator directly because engine.Gerar draws its own seed, which would give
        // different puzzles on each run.
        auto board = engine.Gerador().GerarComDificuldade(caso.Tamanho, odMuitoDificil,
                                                          caso.Semente, resultado);
        ASSERT_TRUE(board);
        // A precondition of the walk: if the explanation stopped halfway, later hints could fall
        // back on the stored solution and would not count as explained.
        ASSERT_TRUE(ExplicarSolucao(*board).Completa);
        // Each hint turns one more cell black, so a board of 9 needs fewer than 81 steps. The
        // bound also ends the loop if the hints never ran out.
        for (int passo = 0; passo < caso.Tamanho * caso.Tamanho; ++passo) {
            const TOmbrixDica dica = engine.Dica(*board);
            if (!dica.Encontrada) {
                // Searching backwards from position 0 can only match at the very start, so this
                // tests the prefix and leaves the rest of the sentence free.
                EXPECT_EQ(dica.Frase.rfind("Não há pretas em falta.", 0), 0u);
                break;
            }
            EXPECT_TRUE(dica.Explicada) << dica.Frase;
            ASSERT_EQ(board->GetSolution(dica.Celula.Row, dica.Celula.Col), csBlack);
            // A hint for a cell already black would make no progress, and the same hint could come
            // back until the bound.
            ASSERT_NE(board->GetState(dica.Celula.Row, dica.Celula.Col), csBlack);
            // This is what moves the walk on, as the next call skips blacks already painted.
            board->SetState(dica.Celula.Row, dica.Celula.Col, csBlack);
        }
        // Also catches a loop that used up its steps. Only blacks were painted, so the other cells
        // must count as white just as they were generated.
        EXPECT_TRUE(engine.Verificar(*board).Resolvido);
    }
}
