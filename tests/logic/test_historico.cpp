// Undo and redo of the player's shading, without a window.
#include "logic/jogo/Historico.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <gtest/gtest.h>

using namespace ombrix;

namespace {

// A change as the window makes it: the shading before, the change, the shading after.
template <typename Mudanca>
void Jogar(TOmbrixHistorico& AHistorico, TOmbrixBoard& ABoard, Mudanca&& AMudanca,
           TTipoPasso ATipo = tpJogada) {
    // The same empty marks go on both sides of the step, so the recorded difference can come from
    // the shading alone.
    const TMarcas semMarcas(ABoard.Celulas().size(), false);
    // The shading has to be copied before AMudanca runs, because the change is made on the board
    // itself.
    TQuadroJogo antes{SombreadoDe(ABoard), semMarcas};
    AMudanca(ABoard);
    AHistorico.Registar(ATipo, std::move(antes), {SombreadoDe(ABoard), semMarcas});
}

// The shading's steps alone: the marks stay none.
TMudancaHistorico Desfazer(TOmbrixHistorico& AHistorico, TOmbrixBoard& ABoard) {
    // The marks live for this call alone, one per cell of the board; a test that needs to see
    // marks change calls the history directly.
    TMarcas marcas(ABoard.Celulas().size(), false);
    return AHistorico.Desfazer(ABoard, marcas);
}

TMudancaHistorico Refazer(TOmbrixHistorico& AHistorico, TOmbrixBoard& ABoard) {
    TMarcas marcas(ABoard.Celulas().size(), false);
    return AHistorico.Refazer(ABoard, marcas);
}

// Returns a copy, so the list outlives the temporary change that Desfazer or Refazer hands back
// inside an expectation.
std::vector<std::int32_t> Celulas(const TMudancaHistorico& AMudanca) {
    return AMudanca.Celulas;
}

// Whatever is not black becomes black, so two calls on a white or black cell leave it as it was.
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
    // Both blacks vanish in one change, which is why the first undo below brings back two cells
    // together.
    Jogar(
        historico, *board, [](TOmbrixBoard& b) { b.LimparJogada(); }, tpLimpeza); // one step
    EXPECT_EQ(EstadosDe(*board), "WWWW/WWWW/WWWW/WWWW");

    // Cells are numbered by row, row * 4 + column on this board: (0, 1) is 1 and (2, 0) is 8.
    EXPECT_EQ(Celulas(Desfazer(historico, *board)), (std::vector<std::int32_t>{1, 8}));
    EXPECT_EQ(EstadosDe(*board), "WBWW/WWWW/BWWW/WWWW");
    EXPECT_EQ(Celulas(Desfazer(historico, *board)), std::vector<std::int32_t>{8});
    EXPECT_EQ(EstadosDe(*board), "WBWW/WWWW/WWWW/WWWW");
    EXPECT_TRUE(historico.PodeRefazer());
    // Redo replays the steps in the order they were made: first the toggle of cell 8, then the
    // clearing of cells 1 and 8.
    EXPECT_EQ(Celulas(Refazer(historico, *board)), std::vector<std::int32_t>{8});
    EXPECT_EQ(Celulas(Refazer(historico, *board)), (std::vector<std::int32_t>{1, 8}));
    EXPECT_FALSE(historico.PodeRefazer());
    // With nothing left to redo the change comes back empty and the board stays as it is.
    EXPECT_TRUE(Refazer(historico, *board).Celulas.empty());
    EXPECT_EQ(EstadosDe(*board), "WWWW/WWWW/WWWW/WWWW");
}

TEST(Historico, ANewChangeDropsTheRedoStepsAndANullChangeIsNoStep) {
    auto board = CriarTabuleiroExemplo();
    TOmbrixHistorico historico;
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 0, 1); });
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 1, 3); });
    Desfazer(historico, *board);
    // Before and after are equal here, so Registar keeps no step and the undone toggle of (1, 3)
    // can still be redone.
    Jogar(historico, *board, [](TOmbrixBoard&) {}); // clearing a clear grid
    EXPECT_TRUE(historico.PodeRefazer());
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 3, 3); });
    EXPECT_FALSE(historico.PodeRefazer());
    // Two undos must empty the history: the toggles of (0, 1) and (3, 3) are its steps. A step
    // kept for the null change would need a third.
    Desfazer(historico, *board);
    Desfazer(historico, *board);
    EXPECT_FALSE(historico.PodeDesfazer());
    EXPECT_TRUE(Desfazer(historico, *board).Celulas.empty());
    EXPECT_EQ(EstadosDe(*board), "WWWW/WWWW/WWWW/WWWW");

    // At this point two undone steps wait to be redone, so Limpar has something to drop on the
    // redo side.
    historico.Limpar();
    EXPECT_FALSE(historico.PodeDesfazer());
    EXPECT_FALSE(historico.PodeRefazer());
}

TEST(Historico, EachUndoAndRedoSaysWhatItChanged) {
    auto board = CriarTabuleiroExemplo();
    TOmbrixHistorico historico;
    Jogar(historico, *board, [](TOmbrixBoard& b) { Alternar(b, 0, 1); });
    // The cell is blackened as a toggle would do it; the type tpDica is what makes the sentence
    // say "Dica" instead of "Jogada".
    Jogar(
        historico, *board, [](TOmbrixBoard& b) { b.SetState(2, 3, csBlack); }, tpDica);
    Jogar(
        historico, *board, [](TOmbrixBoard& b) { b.LimparJogada(); }, tpLimpeza);
    struct Caso {
        bool Refazer;
        const char* Frase;
    };
    // The order matters, as the rows share one history: three undos, one too many, three redos,
    // one too many. Sentences count from 1, so cell (2, 3) is "linha 3, coluna 4".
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
            caso.Refazer ? Refazer(historico, *board) : Desfazer(historico, *board);
        EXPECT_EQ(FraseHistorico(mudanca, *board, TMarcas(16, false), caso.Refazer), caso.Frase);
    }
}

// A mark is a step of its own: undone and redone with the shading, named in its sentence.
TEST(Historico, MarksAreUndoneAndRedoneLikeTheShading) {
    auto board = CriarTabuleiroExemplo();
    TMarcas marcas(16, false);
    TOmbrixHistorico historico;
    // The frame holds a copy of the marks, taken before cell 5 is marked; built later, both sides
    // would be equal and there would be no step to undo.
    TQuadroJogo antes{SombreadoDe(*board), marcas};
    // Index 5 is row 1, column 1 on the 4 × 4 board, named "linha 2, coluna 2" below.
    marcas[5] = true;
    // The shading is the same on both sides: a difference in the marks is enough to make a step.
    historico.Registar(tpMarca, antes, {SombreadoDe(*board), marcas});
    // The marks are passed in and changed in place along with the board, so marcas[5] is false
    // once this returns.
    const TMudancaHistorico desfeita = historico.Desfazer(*board, marcas);
    EXPECT_EQ(desfeita.Celulas, std::vector<std::int32_t>{5});
    EXPECT_FALSE(marcas[5]);
    EXPECT_EQ(FraseHistorico(desfeita, *board, marcas, false),
              "Marca desfeita: a célula da linha 2, coluna 2 voltou a ser branca.");
    EXPECT_EQ(FraseHistorico(historico.Refazer(*board, marcas), *board, marcas, true),
              "Marca refeita: a célula da linha 2, coluna 2 ficou branca marcada.");
    EXPECT_TRUE(marcas[5]);
}

// A long session keeps the latest steps only: the oldest are dropped, and undoing everything stops
// at the shading before the oldest step kept.
TEST(Historico, KeepsTheLatestStepsAndDropsTheOldest) {
    TOmbrixBoard board(2);
    board.LimparJogada();
    TOmbrixHistorico historico;
    // Five steps more than the history keeps, so steps 0 to 4 should be dropped.
    const std::size_t passos = TOmbrixHistorico::MaximoPassos + 5;
    std::vector<TSombreado> antes;
    for (std::size_t i = 0; i < passos; ++i) {
        // antes[i] is the shading just before step i, which is what undoing step i must bring
        // back.
        antes.push_back(SombreadoDe(board));
        Jogar(historico, board, [&](TOmbrixBoard& ABoard) {
            // i % 4 walks through (0, 0), (0, 1), (1, 0) and (1, 1). One cell changes at a time,
            // so no step is null and the number of steps kept is exact.
            Alternar(ABoard, static_cast<std::int32_t>(i % 4) / 2,
                     static_cast<std::int32_t>(i % 2));
        });
    }
    std::size_t desfeitos = 0;
    while (historico.PodeDesfazer()) {
        Desfazer(historico, board);
        ++desfeitos;
    }
    EXPECT_EQ(desfeitos, TOmbrixHistorico::MaximoPassos);
    // The index is 5, the oldest step kept. Before it, five toggles had turned all four cells
    // black and then the first one white again: WB/BB.
    EXPECT_EQ(SombreadoDe(board), antes[passos - TOmbrixHistorico::MaximoPassos]);
    // The shadings repeat after eight toggles, four to blacken the grid and four to whiten it. An
    // excess that is a multiple of eight would make these two equal, so the 5 above cannot be
    // changed freely.
    EXPECT_NE(SombreadoDe(board), antes.front());
}
