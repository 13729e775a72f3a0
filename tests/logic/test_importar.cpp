// Grids of numbers typed or pasted by a player: what is read, what is refused and why, and what
// importing makes of unique, unsolvable and ambiguous puzzles.
#include "logic/ficheiros/Importar.h"
#include "logic/tabuleiro/Validador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

// A 9 × 9 puzzle with one solution, as a player would type it from a book.
const char* const NoveUnico = "885131479\n"
                              "781853497\n"
                              "973235863\n"
                              "192842734\n"
                              "466497928\n"
                              "368754931\n"
                              "237782118\n"
                              "245569187\n"
                              "179648647\n";

// The expected solution of NoveUnico, one string per row, with B for black and W for white.
const char* const SolucaoNove[] = {"WBWWWBWWW", "WWWBWWBWB", "WWBWBWWWW", "BWWWWBWWB", "WBWBWWBWW",
                                   "WWWWBWWBW", "BWWBWWBWB", "WWBWWWWWW", "WBWWBWBWB"};

// Writes the numbers of each row with one blank between them and none at the end, such as "1 2 3".
// Boards read from different layouts can then be compared with the same expected lines.
std::vector<std::string> Linhas(const TOmbrixBoard& ABoard) {
    std::vector<std::string> linhas;
    for (std::int32_t r = 0; r < ABoard.Size(); ++r) {
        std::string linha;
        for (std::int32_t c = 0; c < ABoard.Size(); ++c)
            linha += std::to_string(ABoard.GetValue(r, c)) + (c + 1 < ABoard.Size() ? " " : "");
        linhas.push_back(linha);
    }
    return linhas;
}

TEST(LerGrelha, AcceptsEverySeparatorAndLayout) {
    struct Caso {
        const char* Nome;
        std::string Texto;
        std::vector<std::string> Linhas;
    };
    // Not symmetric: rows read as columns would show.
    const std::vector<std::string> tres = {"1 2 3", "3 1 2", "2 3 1"};
    // One 3 × 3 grid in many layouts, each of which must read as the same rows. In the byte-order
    // mark case the literal is split in two because a hex escape takes in all the hex digits that
    // follow: unsplit, the 123 would become part of the last byte.
    const Caso casos[] = {
        {"spaces", "1 2 3\n3 1 2\n2 3 1\n", tres},
        {"tabs and runs of blanks", "1\t2   3\n 3 1\t2\n2  3 1", tres},
        {"commas", "1,2,3\n3,1,2\n2,3,1\n", tres},
        {"semicolons and blanks", "1; 2; 3\n3 ;1; 2\n2;3;1\n", tres},
        {"digits only", "123\n312\n231\n", tres},
        {"comments and blank lines", "# from page 12\n\n123\n  \n# middle\n312\n231\n\n", tres},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "123\n312\n231\n",
         tres},
        {"CR LF", "1 2 3\r\n3 1 2\r\n2 3 1\r\n", tres},
        {"CR alone", "1 2 3\r3 1 2\r2 3 1", tres},
        {"one cell", "1", {"1"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // LerGrelha reports a refusal by throwing, so a layout it did not accept would end the
        // test here, with the case named by the trace.
        const auto board = LerGrelha(caso.Texto);
        EXPECT_EQ(Linhas(*board), caso.Linhas);
        for (std::int32_t r = 0; r < board->Size(); ++r)
            for (std::int32_t c = 0; c < board->Size(); ++c)
                EXPECT_EQ(board->GetState(r, c), csWhite);
    }

    // Sizes above 9 need separators, and their numbers may have two digits.
    std::string doze;
    // The value is (r + 2c) % 12 + 1, which runs from 1 to 12. It repeats within a row, as at
    // columns 0 and 6, so the reader is also shown to accept repeated numbers.
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 12; ++c)
            doze += std::to_string((r + 2 * c) % 12 + 1) + (c < 11 ? "," : "\n");
    }
    const auto board = LerGrelha(doze);
    EXPECT_EQ(board->Size(), 12);
    // Worked out by hand: (0, 11) gives 22 % 12 + 1 = 11 and (11, 0) gives 11 % 12 + 1 = 12, so
    // swapped rows and columns would show. The corner (11, 11) gives 33 % 12 + 1 = 10.
    EXPECT_EQ(board->GetValue(0, 11), 11);
    EXPECT_EQ(board->GetValue(11, 0), 12);
    EXPECT_EQ(board->GetValue(11, 11), 10);
}

TEST(LerGrelha, RefusesWhatIsNotAGridNamingTheLine) {
    struct Caso {
        const char* Nome;
        std::string Texto;
        const char* Mensagem;
    };
    // A row with the numbers 1 to 16 and a blank after each, one more than the largest size
    // allows.
    std::string dezasseis;
    for (int c = 1; c <= 16; ++c)
        dezasseis += std::to_string(c) + " ";
    const Caso casos[] = {
        {"ragged rows", "1 2 3\n2 3\n3 1 2\n", "Linha 2: tem 2 números e a primeira linha tem 3."},
        {"a row of one", "1 2\n2\n", "Linha 2: tem 1 número e a primeira linha tem 2."},
        {"too few rows", "1 2 3\n2 3 1\n",
         "A grelha tem 2 linhas de 3 números e tem de ser quadrada."},
        {"one row of two", "1 2\n", "A grelha tem 1 linha de 2 números e tem de ser quadrada."},
        {"too many rows", "12\n21\n# x\n12\n",
         "Linha 4: a grelha já tem 2 linhas de 2 números e tem de ser quadrada."},
        {"size 16", dezasseis + "\n", "Linha 1: tem 16 números. Ombrix joga grelhas até 15 × 15."},
        {"sixteen digits", "1234567891234567\n",
         "Linha 1: tem 16 algarismos. Ombrix joga grelhas até 15 × 15."},
        {"ten digits without separators", "1234567891\n",
         "Linha 1: algarismos sem separadores só servem grelhas até 9 × 9; separe os números "
         "com espaços."},
        {"a zero", "# n\n1 2 3\n2 0 1\n3 1 2\n",
         "Linha 3: o número 0 está fora do intervalo de 1 a 3."},
        {"N + 1", "123\n231\n314\n", "Linha 3: o número 4 está fora do intervalo de 1 a 3."},
        {"a huge number", "1 99999999999999999999\n2 1\n",
         "Linha 1: o número 99999999999999999999 está fora do intervalo de 1 a 2."},
        {"a word", "1 2 3\n2 três 1\n3 1 2\n", "Linha 2: \"três\" não é um número."},
        {"a negative number", "1 -2\n2 1\n",
         "Linha 1: o número -2 está fora do intervalo de 1 a 2."},
        {"a lone minus", "1 -\n2 1\n", "Linha 1: \"-\" não é um número."},
        {"a plus sign", "1 +2\n2 1\n", "Linha 1: \"+2\" não é um número."},
        {"a control byte", "1 2\x01\n2 1\n", "Linha 1: \"2\\x01\" não é um número."},
        {"nothing", "\n# only a comment\n",
         "A grelha está vazia: não tem nenhuma linha de números."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        try {
            // Getting past this call means that the text was accepted. ADD_FAILURE records that
            // without leaving the loop, so the remaining cases still run.
            LerGrelha(caso.Texto);
            ADD_FAILURE() << "accepted";
        } catch (const EOmbrixGrelha& e) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(e.what(), caso.Mensagem);
        }
    }
}

TEST(Importar, AUniquePuzzleBecomesAGameWithItsSolutionAndLevel) {
    // The grid that was read is a temporary, gone at the end of this statement; the checks below
    // use the board held by the result.
    const TOmbrixImportacao importacao = Importar(*LerGrelha(NoveUnico));
    // An ASSERT, because the test goes on to dereference importacao.Board.
    ASSERT_TRUE(importacao.Unica());
    EXPECT_EQ(importacao.Solucoes, 1);
    EXPECT_FALSE(importacao.Desistiu);
    EXPECT_EQ(importacao.Motivo(), "");
    const TOmbrixBoard& b = *importacao.Board;
    for (std::int32_t r = 0; r < 9; ++r)
        for (std::int32_t c = 0; c < 9; ++c) {
            EXPECT_EQ(b.GetSolution(r, c), SolucaoNove[r][c] == 'B' ? csBlack : csWhite);
            // The solution is stored beside the shading, and the player still starts from a white
            // grid.
            EXPECT_EQ(b.GetState(r, c), csWhite);
        }
    // The rules alone stall on this puzzle, and one guess settles it.
    EXPECT_FALSE(importacao.Medidas.ResolvidoPorLogica);
    EXPECT_GT(importacao.Medidas.FraccaoPorDecidir, 0.0);
    // The difficulty measures and the search statistics must agree on the number of nodes, as both
    // tell of the same search.
    EXPECT_EQ(importacao.Medidas.NosProcura, importacao.Estatisticas.NosVisitados);
    EXPECT_EQ(importacao.Dificuldade, odDificil);
}

TEST(Importar, RefusesUnsolvableAmbiguousAndUndecidedPuzzles) {
    struct Caso {
        const char* Nome;
        const char* Grelha;
        // Passed to Importar as the limit on search nodes; the last two cases use tiny limits to
        // make the search stop early.
        std::int64_t LimiteNos;
        std::int32_t Solucoes; // found before the search stopped
        bool Desistiu;
        const char* Motivo;
    };
    const std::int64_t padrao = TOmbrixMotorProcura::LimiteNosPadrao;
    // In the 3 × 3 Latin square no number repeats, so all white is a solution, and so is a single
    // black cell in a corner. The expected 2 is therefore not the total: two solutions are enough
    // to say that there is more than one.
    const Caso casos[] = {
        // Each row and column needs one black; on a diagonal the whites are cut in two.
        {"unsolvable 2 × 2", "11\n11\n", padrao, 0, false, "Este puzzle não tem solução."},
        {"Latin square", "123\n231\n312\n", padrao, 2, false,
         "Este puzzle tem mais de uma solução."},
        // Many solutions, none of them found before the second node, where the search stops.
        {"the search gave up", "123456\n234561\n345612\n456123\n561234\n612345\n", 1, 0, true,
         "A procura desistiu antes de saber quantas soluções tem este puzzle."},
        // One solution found by the eighth node, where the search stops before a second: a
        // solution not known to be the only one is no game.
        {"the search found one, then gave up", "12345\n23451\n34512\n45123\n51234\n", 8, 1, true,
         "A procura desistiu antes de saber quantas soluções tem este puzzle."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const TOmbrixImportacao importacao = Importar(*LerGrelha(caso.Grelha), caso.LimiteNos);
        // The last case has one solution and must still fail here, so Unica cannot rest on the
        // count alone: it also needs a search that did not give up.
        EXPECT_FALSE(importacao.Unica());
        EXPECT_EQ(importacao.Solucoes, caso.Solucoes);
        EXPECT_EQ(importacao.Desistiu, caso.Desistiu);
        EXPECT_EQ(importacao.Motivo(), caso.Motivo);
    }
}

// The cells named are where two real solutions differ: the first solution with exactly those
// cells flipped obeys the rules as well. A unique or unsolvable puzzle has no such cells.
TEST(CelulasEmDisputa, NamesWhereTwoSolutionsDiffer) {
    const auto latino = LerGrelha("12345\n23451\n34512\n45123\n51234\n");
    const std::vector<std::int32_t> disputa = CelulasEmDisputa(*latino);
    // With no disputed cells the two boards built below would be equal, and the checks on them
    // would prove nothing about a second solution.
    ASSERT_FALSE(disputa.empty());
    TOmbrixMotorProcura procura;
    auto solucao = latino->Clone();
    // The clone is cleared for the solver before Resolver runs; the answer is then read with
    // GetSolution, not from the shading.
    solucao->LimparParaMotor();
    ASSERT_TRUE(procura.Resolver(*solucao));
    auto primeira = latino->Clone();
    auto segunda = latino->Clone();
    // On the 5 × 5 board index i is row i / 5, column i % 5: cell 13 is (2, 3). The first clone
    // takes the solution as its shading, and the second takes it with the disputed cells turned to
    // the other colour.
    for (std::int32_t i = 0; i < 25; ++i) {
        const TCellState estado = solucao->GetSolution(i / 5, i % 5);
        primeira->SetStateAt(i, estado);
        const bool disputada = std::find(disputa.begin(), disputa.end(), i) != disputa.end();
        segunda->SetStateAt(i, disputada ? (estado == csBlack ? csWhite : csBlack) : estado);
    }
    EXPECT_TRUE(TabuleiroResolvido(*primeira));
    EXPECT_TRUE(TabuleiroResolvido(*segunda));

    EXPECT_TRUE(CelulasEmDisputa(*LerGrelha(NoveUnico)).empty());
    EXPECT_TRUE(CelulasEmDisputa(*LerGrelha("11\n11\n")).empty());
    // The same grid gave cells above, so an empty answer here comes from the callback, which asks
    // to stop as soon as it is called.
    EXPECT_TRUE(CelulasEmDisputa(*latino, [] { return true; }).empty()) << "cancelled at once";
}

} // namespace
