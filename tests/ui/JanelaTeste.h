// The real main window with its three dialogs, answered by a script, for the window tests.
#pragma once

#include "DialogosRoteiro.h"
#include "render/PintorCelula.h"
#include "ui/CelulaJogo.h"
#include "ui/ComandosFicheiros.h"
#include "ui/ComandosImagem.h"
#include "ui/Dados.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/JanelaAjuda.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSobre.h"
#include "ui/JogadasJanela.h"
#include "ui/OutrasJanelas.h"
#include "ui/Trabalho.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ombrix {

class JanelaTeste : public testing::Test {
protected:
    void SetUp() override {
        // Every test starts as a first start does, whatever an earlier test chose or left.
        QSettings().clear();
        QFile::remove(FicheiroJogoEmCurso());
        QFile::remove(FicheiroEstatisticas());
        Form = std::make_unique<TFormMain>();
        Form->Trabalho().Esperar(); // the first puzzle, generated off the window's thread
        Ajuda = new TFormAjuda(Form.get());
        Configuracao = new TFormConfiguracao(Form.get());
        Sobre = new TFormSobre(Form.get());
        Form->Janelas().DefinirJanelas(Ajuda, Configuracao, Sobre);
        auto dialogos = std::make_unique<TDialogosRoteiro>();
        Dialogos = dialogos.get();
        Form->DefinirDialogos(std::move(dialogos));
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    void TearDown() override {
        EXPECT_TRUE(Dialogos->Respostas.empty()) << "unused answers";
        EXPECT_TRUE(Dialogos->Ficheiros.empty()) << "unused file names";
        EXPECT_TRUE(Dialogos->Modais.empty()) << "unused window actions";
        EXPECT_TRUE(Dialogos->Textos.empty()) << "unused texts";
        EXPECT_TRUE(Dialogos->Impressoes.empty()) << "unused print answers";
        Form.reset();
    }

    // Long work (a puzzle, a batch, an import, an explanation) runs off the window's thread:
    // this waits until its result is on screen.
    void Esperar() const { Form->Trabalho().Esperar(); }
    // The same through the event loop, as the window lives it: what the work sends on its way
    // arrives before its result.
    void EsperarComEventos() const {
        for (int i = 0; i < 6000 && Form->TrabalhoEmCurso(); ++i)
            QTest::qWait(10);
        ASSERT_FALSE(Form->TrabalhoEmCurso());
    }
    QPushButton* Botao(const char* ANome) const {
        auto* botao = Form->findChild<QPushButton*>(QString::fromUtf8(ANome));
        EXPECT_NE(botao, nullptr) << ANome;
        return botao;
    }
    // A click whose command may start long work, and its result on screen.
    void Clicar(const char* ANome) const {
        ClicarSemEsperar(ANome);
        Esperar();
    }
    void ClicarSemEsperar(const char* ANome) const {
        QTest::mouseClick(Botao(ANome), Qt::LeftButton);
    }
    QString Memo() const {
        return Form->findChild<QPlainTextEdit*>(QStringLiteral("MemoInformacao"))->toPlainText();
    }
    void ClicarCelula(int ARow, int ACol, Qt::MouseButton ABotao = Qt::LeftButton) const {
        QTest::mouseClick(Form->Grelha(), ABotao, {},
                          Form->Grelha()->RectCelula(ARow, ACol).center());
    }
    TCellState Estado(int ARow, int ACol) const {
        return Form->Jogo().Board()->GetState(ARow, ACol);
    }
    QString Caminho(const char* ANome) const { return Pasta.filePath(QString::fromUtf8(ANome)); }

    // The main window at its smallest, mostly past the left edge of the tests' narrow screen:
    // room is left on its right for a window placed beside it.
    void DeixarEspacoADireita() const {
        const QRect ecra = Form->screen()->availableGeometry();
        const QSize pequena = Form->minimumSizeHint();
        Form->setGeometry(ecra.left() - pequena.width() + 40, ecra.top() + 30, pequena.width(),
                          pequena.height());
    }
    // AJanela's frame stands on the right of the main window's, level with it, within the
    // screen. The platform of the tests takes a position asked for as the client area's, which
    // puts the frame a border's width further left and up.
    void EsperarAoLadoDireito(const QWidget& AJanela) const {
        const QRect ecra = Form->screen()->availableGeometry();
        const QRect principal = Form->frameGeometry();
        const QRect aberta = AJanela.frameGeometry();
        const int borda = AJanela.geometry().left() - aberta.left();
        EXPECT_GE(aberta.left(), principal.right() + 1 - borda);
        EXPECT_LE(aberta.left(), principal.right() + 1);
        EXPECT_GE(aberta.top(), principal.top() - borda);
        EXPECT_LE(aberta.top(), principal.top());
        EXPECT_TRUE(ecra.contains(aberta));
    }

    // A puzzle fixed by its seed (of the level, when one is asked), put on screen as a generated
    // one would be.
    void PorPuzzle(std::int32_t ATamanho, std::uint64_t ASemente,
                   std::optional<TOmbrixDificuldade> ANivel = std::nullopt) {
        TOmbrixGerador gerador;
        TOmbrixResultadoGeracao resultado;
        auto board = ANivel ? gerador.GerarComDificuldade(ATamanho, *ANivel, ASemente, resultado)
                            : gerador.Gerar(ATamanho, ASemente, resultado);
        ASSERT_TRUE(board);
        Form->Jogadas().AdoptarTabuleiro(std::move(board), resultado.Dificuldade);
    }

    // Paints as the player every cell as the solution has it.
    void PintarSolucao() {
        const TOmbrixBoard& b = *Form->Jogo().Board();
        for (int r = 0; r < b.Size(); ++r)
            for (int c = 0; c < b.Size(); ++c)
                if ((b.GetState(r, c) == csBlack) != (b.GetSolution(r, c) == csBlack))
                    Form->Jogadas().AlternarCelula(r, c);
    }

    // The first cell whose solution is white, or black.
    QPoint PrimeiraCelula(TCellState ASolucao) const {
        const TOmbrixBoard& b = *Form->Jogo().Board();
        for (int r = 0; r < b.Size(); ++r)
            for (int c = 0; c < b.Size(); ++c)
                if (b.GetSolution(r, c) == ASolucao)
                    return {c, r};
        return {-1, -1};
    }

    std::unique_ptr<TFormMain> Form;
    TFormAjuda* Ajuda = nullptr;
    TFormConfiguracao* Configuracao = nullptr;
    TFormSobre* Sobre = nullptr;
    TDialogosRoteiro* Dialogos = nullptr;
    QTemporaryDir Pasta;
};

} // namespace ombrix
