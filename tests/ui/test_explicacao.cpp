// The explained solution's window: opened by its key, a list of the steps with their sentences,
// the board of the chosen step beside it, and the player's board left alone.
#include "JanelaTeste.h"
#include "ui/ComandosJanela.h"
#include "ui/JanelaExplicacao.h"

#include <QListWidget>

namespace {

using Explicacao = JanelaTeste;

TEST_F(Explicacao, TheKeyOpensTheStepsAndTheBoardOfEachStep) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    auto board = gerador.GerarComDificuldade(7, odMuitoDificil, 3, resultado);
    ASSERT_TRUE(board);
    Form->AdoptarTabuleiro(std::move(board), resultado.Dificuldade);
    ClicarCelula(0, 0);
    const auto antes = Form->Board()->Clone();
    QTest::keySequence(Form.get(), AtalhosDe(ComandoJanela("AccaoExplicacao")).front());
    Esperar();
    ASSERT_NE(Form->JanelaExplicacao(), nullptr);
    [&] {
        TFormExplicacao& janela = *Form->JanelaExplicacao();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_FALSE(janela.isModal());
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("OMBRIX | Explicação"));
        const TExplicacao& explicacao = janela.Explicacao();
        EXPECT_TRUE(explicacao.Completa);
        auto* lista = janela.findChild<QListWidget*>(QStringLiteral("ListaPassos"));
        EXPECT_EQ(lista->count(), static_cast<int>(explicacao.Passos.size()));
        EXPECT_EQ(lista->currentRow(), 0);
        EXPECT_EQ(lista->item(0)->text(),
                  QStringLiteral("1. ") + QString::fromStdString(explicacao.Passos[0].Frase));
        auto* tabuleiro = janela.findChild<TTabuleiroExplicado*>();
        // The arrows move through the steps; the board shows the cells decided so far.
        QTest::keyClick(lista, Qt::Key_Down);
        EXPECT_EQ(lista->currentRow(), 1);
        const TPassoExplicado& segundo = explicacao.Passos[1];
        EXPECT_EQ(tabuleiro->Estado(segundo.Celula.Row, segundo.Celula.Col), segundo.Cor);
        EXPECT_EQ(tabuleiro->Aspecto(segundo.Celula.Row, segundo.Celula.Col), acDica);
        // A step by contradiction shows the assumption, its chain and the broken rule in red.
        std::size_t i = 0;
        while (i < explicacao.Passos.size() && !explicacao.Passos[i].Hipotese)
            ++i;
        EXPECT_LT(i, explicacao.Passos.size());
        if (i == explicacao.Passos.size())
            return;
        janela.EscolherPasso(static_cast<int>(i));
        const THipoteseExplicada& hipotese = *explicacao.Passos[i].Hipotese;
        EXPECT_EQ(tabuleiro->Estado(hipotese.Celula.Row, hipotese.Celula.Col), hipotese.Cor);
        EXPECT_EQ(tabuleiro->Aspecto(hipotese.Celula.Row, hipotese.Celula.Col), acDica);
        for (const TPassoExplicado& deducao : hipotese.Deducoes)
            EXPECT_EQ(tabuleiro->Estado(deducao.Celula.Row, deducao.Celula.Col), deducao.Cor);
        EXPECT_EQ(tabuleiro->Aspecto(hipotese.Violacao.Celula.Row, hipotese.Violacao.Celula.Col),
                  acErrada);
        // Every cell as the step's board has it: both cells of a broken rule among them.
        const TQuadroPasso quadro = QuadroDoPasso(explicacao, i);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(tabuleiro->Aspecto(r, c), quadro.Aspectos[std::size_t(r * 7 + c)])
                    << r << "," << c;
        // The last step: every cell decided.
        janela.EscolherPasso(lista->count() - 1);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                EXPECT_NE(tabuleiro->Estado(r, c), csUnset);
    }();
    // The board beside it still plays; the explanation is of the puzzle, not of the moves.
    ClicarCelula(0, 0);
    ClicarCelula(0, 0);
    EXPECT_TRUE(Form->JanelaExplicacao()->isVisible());
    EXPECT_EQ(Form->Board()->Celulas(), antes->Celulas());
    EXPECT_TRUE(Form->HaJogadasPorGravar());
}

} // namespace
