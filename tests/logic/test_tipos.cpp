/*
 * Checks the board through its public accessors: accepted sizes, starting cells, bounds, the
 * independence of the three fields of a cell, clearing, cloning and the tables of levels and
 * sizes. Several tests read a cell back whole through CelulaDe, so a write that spills into
 * another field fails the same comparison. TabuleiroDeTexto builds a board from rows of text, and
 * EstadosDe turns the states back into text with a slash between rows.
 */
#include "logic/tabuleiro/Tabuleiro.h"

#include "TabuleiroTeste.h"

#include <gtest/gtest.h>

using namespace ombrix;

namespace {

// State and solution have the same type, so swapping them here would still compile; the order must
// stay value, state, solution, as in the literals compared below.
TOmbrixCell CelulaDe(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol) {
    return {ABoard.GetValue(ARow, ACol), ABoard.GetState(ARow, ACol),
            ABoard.GetSolution(ARow, ACol)};
}

} // namespace

TEST(Board, RefusesSizesOutsideOneToFifteen) {
    for (const std::int32_t tamanho : {0, -3, 16, 1000})
        EXPECT_THROW(TOmbrixBoard{tamanho}, std::out_of_range) << tamanho;
    // EXPECT_THROW checks only the exception's type, so the size is tried again here to compare
    // the message.
    try {
        TOmbrixBoard board(16);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Tamanho de tabuleiro inválido: 16 (permitido: 1 a 15).");
    }
    EXPECT_EQ(TOmbrixBoard(1).Size(), 1);
    EXPECT_EQ(TOmbrixBoard(15).Size(), 15);
}

TEST(Board, StartsWithEveryCellZeroAndUndecided) {
    TOmbrixBoard board(7);
    for (std::int32_t r = 0; r < 7; ++r)
        for (std::int32_t c = 0; c < 7; ++c)
            EXPECT_EQ(CelulaDe(board, r, c), (TOmbrixCell{0, csUnset, csUnset}));
}

TEST(Board, EveryAccessOutsideTheGridRaisesAndChangesNothing) {
    struct Caso {
        std::int32_t Row, Col;
        const char* Mensagem;
    };
    const Caso casos[] = {
        {7, 0, "Coordenada fora do tabuleiro: (7,0) num tabuleiro 7x7."},
        {-1, 2, "Coordenada fora do tabuleiro: (-1,2) num tabuleiro 7x7."},
        {3, 7, "Coordenada fora do tabuleiro: (3,7) num tabuleiro 7x7."},
        {0, -1, "Coordenada fora do tabuleiro: (0,-1) num tabuleiro 7x7."},
    };
    TOmbrixBoard board(7);
    // Taken before the refused calls, so the last loop can show that none of the setters wrote
    // anything before throwing.
    const auto antes = board.Clone();
    for (const Caso& caso : casos) {
        const std::int32_t r = caso.Row;
        const std::int32_t c = caso.Col;
        try {
            board.GetState(r, c);
            ADD_FAILURE() << r << "," << c;
        } catch (const EOmbrixCoordenada& e) {
            EXPECT_STREQ(e.what(), caso.Mensagem);
        }
        EXPECT_THROW(board.GetValue(r, c), EOmbrixCoordenada);
        EXPECT_THROW(board.GetSolution(r, c), EOmbrixCoordenada);
        EXPECT_THROW(board.SetValue(r, c, 5), EOmbrixCoordenada);
        EXPECT_THROW(board.SetState(r, c, csBlack), EOmbrixCoordenada);
        EXPECT_THROW(board.SetSolution(r, c, csBlack), EOmbrixCoordenada);
        // The coordinate query answers false where the accessors throw.
        EXPECT_FALSE(board.IsValidCoordinate(r, c));
    }
    for (std::int32_t r = 0; r < 7; ++r)
        for (std::int32_t c = 0; c < 7; ++c)
            EXPECT_EQ(CelulaDe(board, r, c), CelulaDe(*antes, r, c));
}

TEST(Board, SettersChangeOnlyTheirOwnField) {
    TOmbrixBoard board(3);
    board.SetValue(1, 2, 4);
    board.SetSolution(1, 2, csBlack);
    board.SetState(1, 2, csBlack);
    EXPECT_EQ(CelulaDe(board, 1, 2), (TOmbrixCell{4, csBlack, csBlack}));
    board.SetValue(1, 2, 99); // the board stores any number
    board.SetSolution(1, 2, csWhite);
    // State and solution now differ, which a setter writing to the wrong one of the two could not
    // produce.
    EXPECT_EQ(CelulaDe(board, 1, 2), (TOmbrixCell{99, csBlack, csWhite}));
    // (2,1) mirrors (1,2), so a swap of row and column would show here.
    EXPECT_EQ(CelulaDe(board, 2, 1), TOmbrixCell{});
}

TEST(Board, ClearingSetsOnlyTheStates) {
    auto board = TabuleiroDeTexto("123 231 312", "BW. WBW .WB");
    board->SetSolution(0, 0, csBlack);
    // This makes every state undecided, while LimparJogada below makes every cell white; values
    // and solutions outlive both.
    board->LimparParaMotor();
    EXPECT_EQ(EstadosDe(*board), ".../.../...");
    EXPECT_EQ(board->GetValue(1, 0), 2);
    EXPECT_EQ(board->GetSolution(0, 0), csBlack);
    board->LimparJogada();
    EXPECT_EQ(EstadosDe(*board), "WWW/WWW/WWW");
    EXPECT_EQ(board->GetValue(2, 2), 2);
    EXPECT_EQ(board->GetSolution(0, 0), csBlack);
}

TEST(Board, CloneSharesNoStorage) {
    auto original = TabuleiroDeTexto("12 21", "WB BW");
    auto clone = original->Clone();
    clone->SetValue(0, 0, 7);
    clone->SetState(0, 0, csBlack);
    clone->SetSolution(0, 0, csBlack);
    EXPECT_EQ(CelulaDe(*original, 0, 0), (TOmbrixCell{1, csWhite, csUnset}));
    // The first writes went to the clone; this one goes to the original, so sharing shows in
    // either direction.
    original->SetValue(1, 1, 9);
    EXPECT_EQ(clone->GetValue(1, 1), 1);
    EXPECT_EQ(clone->Size(), 2);
}

TEST(Board, DifficultyNamesAndSizes) {
    EXPECT_EQ(NomesDificuldade[odFacil], "Fácil");
    EXPECT_EQ(NomesDificuldade[odMuitoDificil], "Muito Difícil");
    EXPECT_EQ(NumeroNiveis, 4u);
    EXPECT_EQ(TamanhosTabuleiro, (std::array<std::int32_t, 4>{7, 9, 12, 15}));
    EXPECT_EQ(ListaTamanhos(), "7, 9, 12 ou 15");
    // 10 is one away from 9 and two away from 12; 1 lies below the whole list and gets its
    // smallest size.
    EXPECT_EQ(TamanhoMaisProximo(10).Lado, 9);
    EXPECT_EQ(TamanhoMaisProximo(1).Lado, 7);
}
