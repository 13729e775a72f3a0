// Undo and redo of the player's shading, without a window.
#include "logic/Historico.h"

#include "TabuleiroTeste.h"
#include "logic/TextoRegras.h"

#include <gtest/gtest.h>

namespace {

// A change as the window makes it: the shading before, the change, the shading after.
template <typename Mudanca>
void Jogar(TOmbrixHistorico& AHistorico, TOmbrixBoard& ABoard, Mudanca&& AMudanca,
           TTipoPasso ATipo = tpJogada) {
    TSombreado antes = SombreadoDe(ABoard);
    AMudanca(ABoard);
    AHistorico.Registar(ATipo, std::move(antes), SombreadoDe(ABoard));
}

std::vector<std::int32_t> Celulas(const TMudancaHistorico& AMudanca) {
    return AMudanca.Celulas;
}

void Alternar(TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol) {
    ABoard.SetState(ARow, ACol, ABoard.GetState(ARow, ACol) == csBlack ? csWhite : csBlack);
}

} // namespace

TEST(Historico, UndoesAndRedoesEachStepInOrder) {
    auto board = CriarTabuleiroExemplo();
    TOmbrixHistorico historico;
    EXPECT_FALSE(historico.PodeDesfazer());
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 0, 1); });
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 2, 0); });
    Jogar(
        historico, *board, [](TOmbrixBoard& b) { b.LimparJogada(); }, tpLimpeza); // one step
    EXPECT_EQ(EstadosDe(*board), "WWWW/WWWW/WWWW/WWWW");

    EXPECT_EQ(Celulas(historico.Desfazer(*board)), (std::vector<std::int32_t>{1, 8}));
    EXPECT_EQ(EstadosDe(*board), "WBWW/WWWW/BWWW/WWWW");
    EXPECT_EQ(Celulas(historico.Desfazer(*board)), std::vector<std::int32_t>{8});
    EXPECT_EQ(EstadosDe(*board), "WBWW/WWWW/WWWW/WWWW");
    EXPECT_TRUE(historico.PodeRefazer());
    EXPECT_EQ(Celulas(historico.Refazer(*board)), std::vector<std::int32_t>{8});
    EXPECT_EQ(Celulas(historico.Refazer(*board)), (std::vector<std::int32_t>{1, 8}));
    EXPECT_FALSE(historico.PodeRefazer());
    EXPECT_TRUE(historico.Refazer(*board).Celulas.empty());
    EXPECT_EQ(EstadosDe(*board), "WWWW/WWWW/WWWW/WWWW");
}

TEST(Historico, ANewChangeDropsTheRedoStepsAndANullChangeIsNoStep) {
    auto board = CriarTabuleiroExemplo();
    TOmbrixHistorico historico;
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 0, 1); });
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 1, 3); });
    historico.Desfazer(*board);
    Jogar(historico, *board, [](TOmbrixBoard&) {}); // clearing a clear grid
    EXPECT_TRUE(historico.PodeRefazer());
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 3, 3); });
    EXPECT_FALSE(historico.PodeRefazer());
    historico.Desfazer(*board);
    historico.Desfazer(*board);
    EXPECT_FALSE(historico.PodeDesfazer());
    EXPECT_TRUE(historico.Desfazer(*board).Celulas.empty());
    EXPECT_EQ(EstadosDe(*board), "WWWW/WWWW/WWWW/WWWW");

    historico.Limpar();
    EXPECT_FALSE(historico.PodeDesfazer());
    EXPECT_FALSE(historico.PodeRefazer());
}

TEST(Historico, EachUndoAndRedoSaysWhatItChanged) {
    auto board = CriarTabuleiroExemplo();
    TOmbrixHistorico historico;
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 0, 1); });
    Jogar(
        historico, *board, [](TOmbrixBoard& b) { b.SetState(2, 3, csBlack); }, tpDica);
    Jogar(
        historico, *board, [](TOmbrixBoard& b) { b.LimparJogada(); }, tpLimpeza);
    struct Caso {
        bool Refazer;
        const char* Frase;
    };
    const Caso casos[] = {
        {false, "Limpeza desfeita: as jogadas apagadas voltaram."},
        {false, "Dica desfeita: a célula da linha 3, coluna 4 voltou a ser branca."},
        {false, "Jogada desfeita: a célula da linha 1, coluna 2 voltou a ser branca."},
        {false, "Não há jogadas para desfazer."},
        {true, "Jogada refeita: a célula da linha 1, coluna 2 ficou preta."},
        {true, "Dica refeita: a célula da linha 3, coluna 4 ficou preta."},
        {true, "Limpeza refeita: todas as células voltaram a ser brancas."},
        {true, "Não há jogadas para refazer."},
    };
    for (const Caso& caso : casos) {
        const TMudancaHistorico mudanca =
            caso.Refazer ? historico.Refazer(*board) : historico.Desfazer(*board);
        EXPECT_EQ(FraseHistorico(mudanca, *board, caso.Refazer), caso.Frase);
    }
}

// A long session keeps the latest steps only: the oldest are dropped, and undoing everything stops
// at the shading before the oldest step kept.
TEST(Historico, KeepsTheLatestStepsAndDropsTheOldest) {
    TOmbrixBoard board(2);
    board.LimparJogada();
    TOmbrixHistorico historico;
    const std::size_t passos = TOmbrixHistorico::MaximoPassos + 5;
    std::vector<TSombreado> antes;
    for (std::size_t i = 0; i < passos; ++i) {
        antes.push_back(SombreadoDe(board));
        Jogar(historico, board, [&](TOmbrixBoard& ABoard) {
            Alternar(ABoard, static_cast<std::int32_t>(i % 4) / 2,
                     static_cast<std::int32_t>(i % 2));
        });
    }
    std::size_t desfeitos = 0;
    while (historico.PodeDesfazer()) {
        historico.Desfazer(board);
        ++desfeitos;
    }
    EXPECT_EQ(desfeitos, TOmbrixHistorico::MaximoPassos);
    EXPECT_EQ(SombreadoDe(board), antes[passos - TOmbrixHistorico::MaximoPassos]);
    EXPECT_NE(SombreadoDe(board), antes.front());
}
