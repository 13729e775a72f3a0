/*
 * Runs the rule engine on small boards written as text and compares its log of moves, its counts
 * per reason and its verdict with known answers. A move reads as row, column, new state, reason,
 * then the row and column of the cell that caused it. Aplicar writes its decisions into the board
 * it is given, so tests that compare two runs work on clones. Its flag turns on the patterns,
 * which look at the bare numbers before the basic rules start from decided cells.
 */
#include "logic/motores/Procura.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/Validador.h"

#include <gtest/gtest.h>

using namespace ombrix;

namespace {

using Jogadas = std::vector<TOmbrixJogada>;

// The count is cut to the length of the log, so an engine that made too few moves gives a shorter
// list and a failed comparison, not a read past the end.
Jogadas Primeiras(const TOmbrixMotorLogico& AMotor, std::size_t AQuantas) {
    const Jogadas& todas = AMotor.Jogadas();
    return Jogadas(todas.begin(), todas.begin() + std::min(AQuantas, todas.size()));
}

} // namespace

// Order matters as much as content. In 1 1 1 the outer cells first whiten (0,1); then the pair in
// columns 0 and 1 blackens (0,2), and the pair in columns 1 and 2 blackens (0,0), naming (0,1) as
// its cause. Just the start of the log is compared, since later moves follow from these.
TEST(LogicEngine, PatternMovesComeInTheirOrder) {
    struct Caso {
        const char* Nome;
        const char* Valores;
        Jogadas Esperadas; // the first moves of the log
    } const casos[] = {
        {"sandwich 3 1 3 whitens the middle",
         "3134 1243 4312 2421",
         {{0, 1, csWhite, mzSanduiche, 0, 0}}},
        {"pair 2 2 blackens the third 2",
         "22132 13425 34251 45213 51344",
         {{0, 4, csBlack, mzParAdjacente, 0, 0}}},
        {"triple: middle white, then right black, then left black",
         "1113 2341 3422 4234",
         {{0, 1, csWhite, mzSanduiche, 0, 0},
          {0, 2, csBlack, mzParAdjacente, 0, 0},
          {0, 0, csBlack, mzParAdjacente, 0, 1}}},
        {"a column pair names its upper cell",
         "23451 14523 35142 21345 24513",
         {{0, 0, csBlack, mzParAdjacente, 3, 0}}},
    };
    for (const Caso& caso : casos) {
        auto board = TabuleiroDeTexto(caso.Valores);
        TOmbrixMotorLogico motor;
        motor.Aplicar(*board, true);
        EXPECT_EQ(Primeiras(motor, caso.Esperadas.size()), caso.Esperadas) << caso.Nome;
    }
}

// The white 1 at (0,0) blackens the other 1 in its row, (0,2), before the one in its column,
// (2,0). The scan then reaches (0,2), now black, in the same pass and whitens its neighbours, the
// one below before the one to the left.
TEST(LogicEngine, BasicRulesScanRowMajorRowPartnerFirst) {
    auto board = TabuleiroDeTexto("121 213 132", "W.. ... ...");
    TOmbrixMotorLogico motor;
    motor.Aplicar(*board, false);
    const Jogadas esperadas = {
        {0, 2, csBlack, mzDuplicado, 0, 0},
        {2, 0, csBlack, mzDuplicado, 0, 0},
        {1, 2, csWhite, mzVizinhoPreto, 0, 2},
        {0, 1, csWhite, mzVizinhoPreto, 0, 2},
    };
    EXPECT_EQ(Primeiras(motor, esperadas.size()), esperadas);
}

// The numbers repeat in no row or column, so just the black (0,1) sets things going. Once its
// neighbours are white, (1,0) is the sole way out for (0,0) and (1,2) the sole way out for (0,2),
// so both must be white. The bottom row stays open, hence the stagnated verdict.
TEST(LogicEngine, ConnectivityWhitensOneCellPerRoundWithNoRelatedCell) {
    auto board = TabuleiroDeTexto("123 231 312", ".B. ... ...");
    TOmbrixMotorLogico motor;
    EXPECT_EQ(motor.Aplicar(*board, false), rlEstagnado);
    const Jogadas esperadas = {
        {1, 1, csWhite, mzVizinhoPreto, 0, 1},    {0, 0, csWhite, mzVizinhoPreto, 0, 1},
        {0, 2, csWhite, mzVizinhoPreto, 0, 1},    {1, 0, csWhite, mzConectividade, -1, -1},
        {1, 2, csWhite, mzConectividade, -1, -1},
    };
    EXPECT_EQ(motor.Jogadas(), esperadas);
    EXPECT_EQ(motor.GetContagem(mzVizinhoPreto), 3);
    EXPECT_EQ(motor.GetContagem(mzConectividade), 2);
    EXPECT_EQ(motor.TotalJogadas(), 5);
    EXPECT_EQ(EstadosDe(*board), "WBW/WWW/...");
}

// The verdict is separate from progress: a full board is judged even though no move is made, so
// the valid one and both broken ones end with a total of 0. The last case starts with 16 open
// cells and ends with 16 moves, one for each cell.
TEST(LogicEngine, OutcomesOfFinishedAndBrokenBoards) {
    struct Caso {
        const char* Nome;
        const char* Valores;
        const char* Estados;
        bool Padroes;
        TResultadoLogico Resultado;
        std::int32_t Total;
    } const casos[] = {
        {"all undecided, no patterns", "2213 1233 4142 4311", ".... .... .... ....", false,
         rlEstagnado, 0},
        {"complete and valid", "2213 1233 4142 4311", "WBWW WWWB BWWW WWBW", false, rlResolvido, 0},
        {"two adjacent blacks", "2213 1233 4142 4311", "WBWW WBWB BWWW WWBW", false, rlContradicao,
         0},
        {"two equal whites in a row", "2213 1233 4142 4311", "WWWW WWWB BWWW WWBW", false,
         rlContradicao, 0},
        {"solved by the rules from its bare numbers", "2112 4213 3344 3423", ".... .... .... ....",
         true, rlResolvido, 16},
    };
    for (const Caso& caso : casos) {
        auto board = TabuleiroDeTexto(caso.Valores, caso.Estados);
        TOmbrixMotorLogico motor;
        EXPECT_EQ(motor.Aplicar(*board, caso.Padroes), caso.Resultado) << caso.Nome;
        EXPECT_EQ(motor.TotalJogadas(), caso.Total) << caso.Nome;
        // With logging on, the counter and the length of the log must agree.
        EXPECT_EQ(motor.Jogadas().size(), static_cast<std::size_t>(caso.Total)) << caso.Nome;
        // The engine's claim is checked again by the validator, which does not depend on the log.
        if (caso.Resultado == rlResolvido) {
            EXPECT_TRUE(TabuleiroResolvido(*board)) << caso.Nome;
        }
    }
}

TEST(LogicEngine, ContradictionInThePatternsStopsBeforeTheBasicRules) {
    // Sandwiches whiten column 1, then the pair 2 2 in that column wants (0,1) black.
    auto board = TabuleiroDeTexto("121 323 323", "... ... B..");
    TOmbrixMotorLogico motor;
    EXPECT_EQ(motor.Aplicar(*board, true), rlContradicao);
    // One sandwich per row: 1 2 1, 3 2 3 and 3 2 3. Cell (1,1) is also the middle of 2 2 2 in its
    // column, but a cell already white is not counted twice.
    EXPECT_EQ(motor.GetContagem(mzSanduiche), 3);
    EXPECT_EQ(motor.GetContagem(mzVizinhoPreto), 0);
    EXPECT_EQ(board->GetState(1, 0), csUnset); // the black cell's neighbour was never visited
}

TEST(LogicEngine, CountsWithoutLogging) {
    const auto original = TabuleiroDeTexto("2112 4213 3344 3423");
    auto comLog = original->Clone();
    TOmbrixMotorLogico registador;
    ASSERT_EQ(registador.Aplicar(*comLog, true), rlResolvido);

    auto semLog = original->Clone();
    TOmbrixMotorLogico calado;
    // Has to be set before Aplicar. It silences the log alone; totals, counts per reason and final
    // states must still match those of the logging engine.
    calado.SetRegistarJogadas(false);
    ASSERT_EQ(calado.Aplicar(*semLog, true), rlResolvido);
    EXPECT_TRUE(calado.Jogadas().empty());
    EXPECT_EQ(calado.TotalJogadas(), registador.TotalJogadas());
    for (std::size_t m = 0; m < NumeroMotivos; ++m)
        EXPECT_EQ(calado.GetContagem(TOmbrixMotivo(m)), registador.GetContagem(TOmbrixMotivo(m)));
    EXPECT_EQ(EstadosDe(*semLog), EstadosDe(*comLog));
}

// The total and the log belong to the latest run and do not add up over runs. The second run gets
// the board the first one solved, so it finds nothing to do and must report zero moves.
TEST(LogicEngine, EachRunStartsAFreshLog) {
    auto board = TabuleiroDeTexto("2112 4213 3344 3423");
    TOmbrixMotorLogico motor;
    motor.Aplicar(*board, true);
    ASSERT_GT(motor.TotalJogadas(), 0);
    EXPECT_EQ(motor.Aplicar(*board, true), rlResolvido); // every cell is already decided
    EXPECT_EQ(motor.TotalJogadas(), 0);
    EXPECT_TRUE(motor.Jogadas().empty());
}

// Only equality of numbers counts: a board whose numbers lie outside 0..15 (a file may hold any)
// gives the same moves, in the same order, as the same board numbered 1..4. The same engine
// runs both, so the second run also rebuilds what it knows of the numbers.
TEST(LogicEngine, AnyNumbersGiveTheSameMovesAsSmallOnes) {
    const auto pequenos = TabuleiroDeTexto("2112 4213 3344 3423");
    auto grandes = pequenos->Clone();
    // Indexed by the old number, so 1 becomes 99, 2 becomes -3, 3 becomes 16 and 4 becomes 1000;
    // entry 0 just fills the unused place.
    const std::int32_t outros[] = {0, 99, -3, 16, 1000};
    for (std::int32_t r = 0; r < 4; ++r)
        for (std::int32_t c = 0; c < 4; ++c)
            grandes->SetValue(r, c, outros[pequenos->GetValue(r, c)]);
    TOmbrixMotorLogico motor;
    ASSERT_EQ(motor.Aplicar(*pequenos, true), rlResolvido);
    // Kept as a copy, because the next Aplicar on this engine starts a new log.
    const Jogadas esperadas = motor.Jogadas();
    ASSERT_EQ(motor.Aplicar(*grandes, true), rlResolvido);
    EXPECT_EQ(motor.Jogadas(), esperadas);
    EXPECT_EQ(EstadosDe(*grandes), EstadosDe(*pequenos));
}
