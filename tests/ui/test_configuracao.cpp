/*
 * Drives the game's main window and its dialogs through the fixture's script and checks what the
 * player would see. A test first queues what the dialogs will meet: handlers in Modais that act on
 * an open dialog and return its result, button indexes in Respostas for questions, and names in
 * Ficheiros for file dialogs. It then clicks a button and reads the outcome from the memo, the
 * board, and the recorded Perguntas and FicheirosPedidos. The queueing has to precede the click,
 * because the dialog runs inside it. Batch tests can also click without waiting, look at the
 * window while the work runs, and then wait for its end.
 */
#include "JanelaTeste.h"
#include "ui/Anunciador.h"
#include "ui/JanelaEstatisticas.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <random>

using namespace ombrix;

namespace {

// The radio button of an item, found by the group box's object name.
QRadioButton* Item(QWidget* AJanela, const char* AGrupo, int AIndice) {
    // The name is passed on to the failure message, so a renamed group box shows up by name in the
    // test log.
    auto* caixa = AJanela->findChild<QGroupBox*>(QString::fromUtf8(AGrupo));
    EXPECT_NE(caixa, nullptr) << AGrupo;
    // findChildren follows the order in which the buttons were added to the box, so AIndice is the
    // option's place in the group. value() gives a null pointer for an index past the end.
    const auto botoes = caixa->findChildren<QRadioButton*>();
    return botoes.value(AIndice);
}

// Counts in the same order as Item, so an index read here can be handed to Escolher. Gives -1 when
// no button of the group is checked.
int Seleccionado(QWidget* AJanela, const char* AGrupo) {
    auto* caixa = AJanela->findChild<QGroupBox*>(QString::fromUtf8(AGrupo));
    const auto botoes = caixa->findChildren<QRadioButton*>();
    for (int i = 0; i < botoes.size(); ++i)
        if (botoes[i]->isChecked())
            return i;
    return -1;
}

QSpinBox* Quantidade(QWidget* AJanela) {
    return AJanela->findChild<QSpinBox*>(QStringLiteral("SpinEditQuantidadeLote"));
}

// A click as the player makes it, so that the group's handlers run (the scripted dialog is
// never on screen, so the click goes to the button directly).
void Escolher(QWidget* AJanela, const char* AGrupo, int AIndice) {
    Item(AJanela, AGrupo, AIndice)->click();
}

// Compared whole with the recorded question, so the line break and the accents count too.
const QString NovaConfiguracao = QStringLiteral(
    "A nova configuração substitui o puzzle actual do ecrã.\nHá jogadas por gravar. Guardar antes "
    "de continuar?");

} // namespace

using Configurar = JanelaTeste;
using JanelaAjuda = JanelaTeste;
using ExportarPuzzle = JanelaTeste;
using JogoAleatorio = JanelaTeste;

// A subclass, where the suites above are plain aliases of the fixture, because it adds a helper.
// GoogleTest names a suite after the first argument of TEST_F, so both ways give a suite of its
// own.
class ExportarLote : public JanelaTeste {
protected:
    // Batch options through the dialog: two 7 x 7 "Fácil" puzzles, quick to make.
    void ConfigurarLoteCurto() {
        // Queued before the click below, which opens the dialog and runs this handler while it is
        // up.
        Dialogos->Modais.push_back([&](QDialog& ADialogo) {
            Escolher(&ADialogo, "RadioGroupTamanhoLote", 0);
            Escolher(&ADialogo, "RadioGroupDificuldadeLote", 0);
            // Has to follow the choice of a fixed level: the dialog starts on Progressivo, whose
            // minimum is 4, and the spin box would turn a 2 into 4.
            Quantidade(&ADialogo)->setValue(2);
            return QDialog::Accepted;
        });
        Clicar("BitBtnConfigurar");
    }
};

// The checks run inside the handler, while the dialog is open, and Rejected closes it without
// taking anything over.
TEST_F(Configurar, DialogShowsTheWindowsSettings) {
    Dialogos->Modais.push_back([&](QDialog& ADialogo) {
        EXPECT_EQ(ADialogo.windowTitle(), QStringLiteral("OMBRIX | Configurar"));
        // The sizes run 7, 9, 12 and 15 from index 0 to 3, so index 1 is 9 x 9; level index 1 is
        // Médio.
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupTamanho"), 1);
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupNivel"), 1);
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupTamanhoLote"), 1);
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupDificuldadeLote"), 4);
        EXPECT_EQ(Item(&ADialogo, "RadioGroupDificuldadeLote", 4)->text(),
                  QStringLiteral("Progressivo"));
        EXPECT_EQ(Item(&ADialogo, "RadioGroupTamanho", 3)->text(), QStringLiteral("15 x 15"));
        EXPECT_EQ(Quantidade(&ADialogo)->value(), 40);
        // The minimum belongs to Progressivo, the batch level checked above; with a fixed level
        // the count may go lower.
        EXPECT_EQ(Quantidade(&ADialogo)->minimum(), 4);
        EXPECT_TRUE(ADialogo.findChild<QLineEdit*>(QStringLiteral("EditTitulo"))->text().isEmpty());
        return QDialog::Rejected;
    });
    Clicar("BitBtnConfigurar");
}

// Works on the form directly, without opening it: values go in through DefinirConfiguracaoLote or
// the widgets and come out through CarregarConfiguracaoLote.
TEST_F(Configurar, CountMinimumFollowsProgressive) {
    TFormConfiguracao& d = *Configuracao;
    // Starts from a fixed level so that a count of 2 is accepted as it is; the next choice can
    // then show it being raised.
    d.DefinirConfiguracaoLote(1, mdlFixa, odFacil, 2, QString());
    EXPECT_EQ(Quantidade(&d)->value(), 2);
    Escolher(&d, "RadioGroupDificuldadeLote", 4); // Progressivo raises 2 to 4
    EXPECT_EQ(Quantidade(&d)->minimum(), 4);
    EXPECT_EQ(Quantidade(&d)->value(), 4);
    Escolher(&d, "RadioGroupDificuldadeLote", 0); // a fixed level keeps 4 and allows 1
    EXPECT_EQ(Quantidade(&d)->value(), 4);
    // Shows that the minimum really went back down, since the value alone stayed at 4 after the
    // change of level.
    Quantidade(&d)->setValue(1);
    EXPECT_EQ(Quantidade(&d)->value(), 1);

    // Three adjustments in one call: the count 1 rises to the progressive minimum of 4, the outer
    // spaces of the title go while the two inner ones stay, and the level reads back as odMedio
    // although odFacil was given.
    d.DefinirConfiguracaoLote(2, mdlProgressivo, odFacil, 1, QStringLiteral("  Um  título  "));
    EXPECT_EQ(Quantidade(&d)->value(), 4);
    int tamanho;
    TModoDificuldadeLote modo;
    TOmbrixDificuldade nivel;
    int quantidade;
    QString titulo;
    d.CarregarConfiguracaoLote(tamanho, modo, nivel, quantidade, titulo);
    EXPECT_EQ(tamanho, 2);
    EXPECT_EQ(modo, mdlProgressivo);
    EXPECT_EQ(nivel, odMedio);
    EXPECT_EQ(quantidade, 4);
    EXPECT_EQ(titulo, QStringLiteral("Um  título"));
    // The other end of the range: 99 is cut to 40, and a title of spaces alone reads back empty.
    // With a fixed level, the level given is the one returned.
    d.DefinirConfiguracaoLote(0, mdlFixa, odMuitoDificil, 99, QStringLiteral("   "));
    d.CarregarConfiguracaoLote(tamanho, modo, nivel, quantidade, titulo);
    EXPECT_EQ(modo, mdlFixa);
    EXPECT_EQ(nivel, odMuitoDificil);
    EXPECT_EQ(quantidade, 40);
    EXPECT_TRUE(titulo.isEmpty());
}

TEST_F(Configurar, OnlyBatchOptionsChangeNothingOnScreen) {
    // Kept to compare identity, not content: a newly generated puzzle would put another board
    // object in its place.
    const TOmbrixBoard* antes = Form->Jogo().Board();
    Dialogos->Modais.push_back([&](QDialog& ADialogo) {
        Escolher(&ADialogo, "RadioGroupTamanhoLote", 3);
        Escolher(&ADialogo, "RadioGroupDificuldadeLote", 2);
        // Accepted as 2 because the fixed level was chosen on the line before; Progressivo would
        // hold it at 4.
        Quantidade(&ADialogo)->setValue(2);
        ADialogo.findChild<QLineEdit*>(QStringLiteral("EditTitulo"))->setText(QStringLiteral("T"));
        return QDialog::Accepted;
    });
    Clicar("BitBtnConfigurar");
    EXPECT_EQ(Form->Jogo().Board(), antes);
    EXPECT_EQ(Form->findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->text(),
              QStringLiteral("Seleccionado: 9x9 / Médio"));
    // The batch takes the new options: its default name says so.
    Dialogos->Ficheiros = {QString()};
    // The empty name queued above stands for a cancelled file dialog. The request is still
    // recorded, so the proposed name can be checked without running a slow 15 x 15 batch.
    Clicar("BitBtnExportarLote");
    // The name is put together from the options just taken: D for level index 2, 15x15 for size
    // index 3, and the count 2.
    EXPECT_EQ(Dialogos->FicheirosPedidos.back().Ficheiro, QStringLiteral("Ombrix_D_15x15_2"));
}

// Two rounds with the same choices: the first is cancelled at the prompt, the second goes through.
// Between them the dialog is read again to see what the cancelled round left behind.
TEST_F(Configurar, NewSizeGeneratesAfterTheUnsavedMovesPrompt) {
    // This move is what leaves something unsaved and so brings up the question.
    ClicarCelula(0, 0);
    // Shared by both rounds. It also changes a batch option, which does not depend on the answer
    // to the prompt.
    auto escolherDozeDificil = [&](QDialog& ADialogo) {
        Escolher(&ADialogo, "RadioGroupTamanho", 2);
        Escolher(&ADialogo, "RadioGroupNivel", 2);
        Escolher(&ADialogo, "RadioGroupDificuldadeLote", 0);
        return QDialog::Accepted;
    };
    Dialogos->Modais.push_back(escolherDozeDificil);
    Dialogos->Respostas = {2}; // Cancelar: level and size stay, batch options are taken
    Clicar("BitBtnConfigurar");
    EXPECT_EQ(Dialogos->Perguntas.back().Texto, NovaConfiguracao);
    EXPECT_EQ(Form->Jogo().Board()->Size(), 9);
    // The configured size is checked apart from the board's: a cancelled change must not linger
    // and take effect at the next generated puzzle.
    EXPECT_EQ(Form->Jogadas().TamanhoConfigurado(), 9);
    Dialogos->Modais.push_back([&](QDialog& ADialogo) {
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupNivel"), 1); // still Médio
        // The batch level was taken in spite of Cancelar: it had started at 4, Progressivo.
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupDificuldadeLote"), 0);
        return escolherDozeDificil(ADialogo);
    });
    Dialogos->Respostas = {1}; // Não: generate
    Clicar("BitBtnConfigurar");
    EXPECT_EQ(Form->Jogo().Board()->Size(), 12);
    EXPECT_EQ(Form->findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->text(),
              QStringLiteral("Seleccionado: 12x12 / Difícil"));
    // Compared only up to the time, which differs from run to run.
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Puzzle gerado: 12x12 / Difícil. Tempo: ")));
}

// Painting the solution makes moves as well, yet once the puzzle has been verified as solved there
// is nothing to ask about. No answer is queued, and the list of questions must stay empty.
TEST_F(Configurar, SolvedPuzzleChangesSizeWithoutAsking) {
    PintarSolucao();
    Clicar("BitBtnVerificar");
    Dialogos->Modais.push_back([&](QDialog& ADialogo) {
        Escolher(&ADialogo, "RadioGroupTamanho", 0);
        return QDialog::Accepted;
    });
    Clicar("BitBtnConfigurar");
    EXPECT_TRUE(Dialogos->Perguntas.empty());
    EXPECT_EQ(Form->Jogo().Board()->Size(), 7);
}

// Opens the dialog twice: the first time changes are made and rejected, the second time the
// buttons must show the settings in force and not the rejected choices.
TEST_F(Configurar, CancelLeavesEverySetting) {
    Dialogos->Modais.push_back([&](QDialog& ADialogo) {
        Escolher(&ADialogo, "RadioGroupTamanho", 3);
        Escolher(&ADialogo, "RadioGroupTamanhoLote", 0);
        return QDialog::Rejected;
    });
    Clicar("BitBtnConfigurar");
    Dialogos->Modais.push_back([&](QDialog& ADialogo) {
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupTamanho"), 1);
        EXPECT_EQ(Seleccionado(&ADialogo, "RadioGroupTamanhoLote"), 1);
        return QDialog::Rejected;
    });
    Clicar("BitBtnConfigurar");
    EXPECT_EQ(Form->Jogo().Board()->Size(), 9);
}

// At its first opening the help stands beside the main window, level with its top and within
// the screen: on the right where there is room, else on the left, else against the screen's edge
// on the roomier side; later it opens where the reader left it.
TEST_F(JanelaAjuda, OpensBesideTheMainWindowWhereTheScreenHasRoom) {
    enum TLado { ldDireita, ldEsquerda, ldBordaDireita, ldBordaEsquerda };
    // Example for a screen 800 by 800, leaving frames aside. A main window at x 380 ends at 800,
    // so a help 300 wide goes into the 380 free on the left. At x 200 there are 200 free on the
    // left and 180 on the right: neither holds 300, so the left edge wins. At x 150 it is 150
    // against 230, and the right edge wins. Other screen widths can change the expected side.
    struct Caso {
        QRect Principal;
        QSize Ajuda;
        TLado Lado;
    } const casos[] = {
        {{0, 0, 420, 500}, {300, 400}, ldDireita},
        {{20, 300, 420, 480}, {300, 600}, ldDireita}, // too tall to stand level with it
        {{380, 50, 420, 500}, {300, 400}, ldEsquerda},
        {{200, 50, 420, 500}, {300, 400}, ldBordaEsquerda},
        {{150, 50, 420, 500}, {300, 400}, ldBordaDireita},
    };
    const QRect ecra = Form->screen()->availableGeometry();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Principal.x());
        Form->setGeometry(caso.Principal);
        // The expected side follows from this exact rectangle, so the case stops here if the
        // window did not take it.
        ASSERT_EQ(Form->geometry(), caso.Principal);
        // A new help window for each case, because only a first opening is placed beside the main
        // window. The main window is its parent and owns it.
        auto* ajuda = new TFormAjuda(Form.get());
        ajuda->resize(caso.Ajuda);
        // Puts the new help window in place of the one in use; the other two dialogs stay the
        // same.
        Form->Janelas().DefinirJanelas(ajuda, Configuracao, Sobre);
        Clicar("BitBtnAjuda");
        // The frame around a window is settled only once it is on screen, and the measurements
        // below include the frame.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ajuda));
        const QRect principal = Form->frameGeometry();
        const QRect aberta = ajuda->frameGeometry();
        EXPECT_TRUE(ecra.contains(aberta)) << aberta.x() << "," << aberta.y();
        if (caso.Lado == ldDireita || caso.Lado == ldEsquerda) {
            EXPECT_FALSE(aberta.intersects(principal));
        }
        // Level with the main window's frame, or as near as the screen allows.
        if (principal.top() + aberta.height() <= ecra.bottom() + 1) {
            // QRect::bottom() is the last row inside, hence the + 1 in the condition. The max
            // covers a main window whose title bar lies above the available area, as can happen
            // with its content at y 0.
            EXPECT_EQ(aberta.top(), std::max(principal.top(), ecra.top()));
        } else {
            // The second case gets here on a screen 800 high: 300 + 600 passes 800, so the help
            // moves up until its last row is the screen's.
            EXPECT_EQ(aberta.bottom(), ecra.bottom());
        }
        if (caso.Lado == ldDireita) {
            // right() is the last column of the frame, so right() + 1 is the first free one; a gap
            // between the windows is allowed.
            EXPECT_GE(aberta.left(), principal.right() + 1);
        } else if (caso.Lado == ldEsquerda) {
            EXPECT_LE(aberta.right(), principal.left() - 1);
        } else if (caso.Lado == ldBordaDireita) {
            EXPECT_EQ(aberta.right(), ecra.right());
        } else {
            EXPECT_EQ(aberta.left(), ecra.left());
        }
        ajuda->close();
    }
    // Moved by the reader, closed and opened again: where it was left.
    Form->setGeometry(casos[0].Principal);
    Clicar("BitBtnAjuda");
    // Children are listed in the order they were created, so the last one is the window of the
    // final case, which has already had its first opening.
    auto* ajuda = Form->findChildren<TFormAjuda*>().constLast();
    ajuda->move(30, 40);
    ajuda->close();
    Clicar("BitBtnAjuda");
    EXPECT_EQ(ajuda->pos(), QPoint(30, 40));
}

// The statistics open at their table's size: every column and row in sight without scrolling,
// the dialog whole within the screen, as it is shown.
TEST(JanelaEstatisticas, OpensAtItsTablesSizeWithinTheScreen) {
    TEstatisticas estatisticas;
    TFormEstatisticas janela(estatisticas);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    auto* tabela = janela.findChild<QTableWidget*>(QStringLiteral("TabelaEstatisticas"));
    ASSERT_NE(tabela, nullptr);
    // A scroll bar whose maximum is 0 has nothing to scroll to.
    EXPECT_EQ(tabela->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(tabela->verticalScrollBar()->maximum(), 0);
    // length() is the sum of the header's sections, so this compares the room the columns need
    // with the room they have.
    EXPECT_GE(tabela->viewport()->width(), tabela->horizontalHeader()->length());
    EXPECT_GE(tabela->viewport()->height(), tabela->verticalHeader()->length());
    const QRect ecra = janela.screen()->availableGeometry();
    EXPECT_LE(janela.frameGeometry().width(), ecra.width());
    EXPECT_LE(janela.frameGeometry().height(), ecra.height());
}

// Each opening starts at the rules, wherever the reader left the text the time before.
TEST_F(JanelaAjuda, ReopensScrolledToTheTop) {
    auto* texto = Ajuda->findChild<QTextEdit*>(QStringLiteral("RichEditRegras"));
    Ajuda->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Ajuda));
    // Both the cursor and the scroll bar are sent to the end, since both must be back at the start
    // after reopening.
    texto->moveCursor(QTextCursor::End);
    texto->verticalScrollBar()->setValue(texto->verticalScrollBar()->maximum());
    // Makes sure the text is longer than its view; otherwise the 0 expected at the end would prove
    // nothing.
    ASSERT_GT(texto->verticalScrollBar()->value(), 0);
    Ajuda->hide();
    Ajuda->show();
    EXPECT_EQ(texto->verticalScrollBar()->value(), 0);
    EXPECT_EQ(texto->textCursor().position(), 0);
}

TEST_F(JanelaAjuda, HelpTextStartsWithTheRulesHeadingInBoldCapitals) {
    {
        QDialog& ADialogo = *Ajuda;
        auto* texto = ADialogo.findChild<QTextEdit*>(QStringLiteral("RichEditRegras"));
        const QTextDocument* documento = texto->document();
        // toPlainText puts a line feed between paragraphs, so each entry is one paragraph of the
        // help.
        const QStringList linhas = documento->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(linhas[0], QStringLiteral("REGRAS DO OMBRIX"));
        EXPECT_EQ(linhas[1], QString());
        EXPECT_TRUE(linhas.contains(QStringLiteral("ALGUMAS PISTAS PARA COMEÇAR")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("COMO JOGAR")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("BOTÕES")));
        EXPECT_TRUE(linhas.contains(QStringLiteral(
            "Sair : fecha a aplicação; se houver jogadas por gravar, pergunta antes.")));
        // 11 buttons explained, then the six options of the menu "Opções", each with its own
        // line and graded hints told stage by stage.
        const qsizetype atalhos = linhas.indexOf(QStringLiteral("ATALHOS DE TECLADO"));
        const qsizetype opcoes = linhas.indexOf(QStringLiteral("OPÇÕES"));
        EXPECT_GT(opcoes, linhas.indexOf(QStringLiteral("BOTÕES")));
        EXPECT_GT(atalhos, opcoes);
        // Entries are recognised by " : " between name and explanation. The count runs from the
        // very first line, so a " : " added to the rules or the hints would change it too.
        EXPECT_EQ(linhas.mid(0, opcoes).filter(QStringLiteral(" : ")).size(), 11);
        // From the heading OPÇÕES up to, but without, ATALHOS DE TECLADO; the length is right only
        // with the headings in the order checked above.
        const QStringList explicadas = linhas.mid(opcoes, atalhos - opcoes);
        for (const char* opcao : {"Mostrar coordenadas : ", "Mostrar erros ao jogar : ",
                                  "Mostrar relógio : ", "Continuar o último jogo ao abrir : ",
                                  "Dicas graduais : ", "Erros primeiro nas dicas : "})
            EXPECT_EQ(explicadas.filter(QString::fromUtf8(opcao)).size(), 1) << opcao;
        EXPECT_EQ(explicadas.filter(QStringLiteral(" : ")).size(), 6);
        EXPECT_TRUE(explicadas.filter(QStringLiteral("Mostrar erros ao jogar : "))
                        .constFirst()
                        .contains(QStringLiteral("marcou como brancas")));
        const QStringList fim = linhas.mid(atalhos);
        for (const char* linha :
             {"Ctrl+N : Gerar Puzzle", "Ctrl+S : Guardar", "F1 : Ajuda",
              "Ctrl+Shift+P : Exportar Lote", "Shift+F1 : Sobre", "Ctrl+Q : Sair",
              "Ctrl+Shift+E : explica a solução do puzzle passo a passo, numa "
              "janela à parte, sem mexer nas suas jogadas.",
              "Ctrl+Y ou Ctrl+Shift+Z : refaz a jogada desfeita.",
              "Ctrl+Shift+S : grava o jogo num ficheiro escolhido, mesmo que já tenha um."})
            EXPECT_TRUE(fim.contains(QString::fromUtf8(linha))) << linha;
        // 13 buttons, undo, redo, paste, the explained solution, save as, mark, print, the
        // puzzle of a number and of the day, statistics, three of zoom, the checkpoint and back,
        // a puzzle by hand
        EXPECT_EQ(fim.filter(QStringLiteral(" : ")).size(), 29);
        // Looks up the paragraph whose whole text equals ALinha and tells whether the character at
        // index ACaracter, counted from 0, is bold.
        auto negrito = [&](const QString& ALinha, int ACaracter) {
            for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
                if (bloco.text() == ALinha) {
                    QTextCursor cursor(bloco);
                    // charFormat() describes the character before the cursor, so the cursor goes
                    // one past the wanted one: index 0 needs position 1 of the paragraph.
                    cursor.setPosition(bloco.position() + ACaracter + 1);
                    return cursor.charFormat().fontWeight() == QFont::Bold;
                }
            // A missing line has to fail by itself: the false returned would satisfy the
            // EXPECT_FALSE checks below.
            ADD_FAILURE() << ALinha.toStdString();
            return false;
        };
        EXPECT_TRUE(negrito(QStringLiteral("REGRAS DO OMBRIX"), 0));
        EXPECT_TRUE(negrito(QStringLiteral("BOTÕES"), 2));
        const QString dica = QStringLiteral("Dica : pinta uma preta que falta e explica porquê; a "
                                            "célula fica contornada a verde, tal como a célula "
                                            "que a justifica.");
        EXPECT_TRUE(negrito(dica, 0));
        // In "Dica : " the name takes indexes 0 to 3 and the space 4, so index 5 is the colon.
        EXPECT_FALSE(negrito(dica, 5)); // " : " and the description are regular
        EXPECT_FALSE(negrito(linhas[2], 0));
        EXPECT_EQ(texto->textCursor().position(), 0);
    }
    // Beside the board: the help stays open while the player plays.
    Clicar("BitBtnAjuda");
    EXPECT_TRUE(Ajuda->isVisible());
    EXPECT_FALSE(Ajuda->isModal());
    // Painting a cell with the help still open shows that it does not block the board.
    ClicarCelula(1, 1);
    EXPECT_EQ(Estado(1, 1), csBlack);
    EXPECT_TRUE(Ajuda->isVisible());
    // The about dialog is modal, unlike the help, so it is checked from a queued handler.
    Dialogos->Modais.push_back([](QDialog& ADialogo) {
        EXPECT_EQ(ADialogo.windowTitle(), QStringLiteral("OMBRIX | Sobre"));
        EXPECT_EQ(ADialogo.findChild<QLabel*>(QStringLiteral("LabelOmbrix"))->text(),
                  QStringLiteral("OMBRIX"));
        EXPECT_FALSE(ADialogo.findChild<QLabel*>(QStringLiteral("LabelSobre"))->text().isEmpty());
        return QDialog::Accepted;
    });
    Clicar("BitBtnSobre");
}

// Three exports: to a new file, to the same file with the replacement refused, and to a place that
// cannot be written.
TEST_F(ExportarPuzzle, ExportPuzzleAndItsOverwritePrompt) {
    const QString ficheiro = Caminho("p.pdf");
    Dialogos->Ficheiros = {ficheiro};
    Clicar("BitBtnExportarPuzzle");
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle exportado: p.pdf"));
    EXPECT_TRUE(Dialogos->FicheirosPedidos.back().Ficheiro.isEmpty()); // no name the first time
    EXPECT_EQ(Dialogos->FicheirosPedidos.back().Filtro, QStringLiteral("PDF (*.pdf)"));
    Dialogos->Ficheiros = {ficheiro};
    // Index 1 is the refusal, so the memo still shows the message of the first export.
    Dialogos->Respostas = {1};
    Clicar("BitBtnExportarPuzzle");
    EXPECT_EQ(Dialogos->Perguntas.back().Texto,
              QStringLiteral("O ficheiro \"p.pdf\" já existe. Substituir?"));
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle exportado: p.pdf"));
    // The test never creates the folder "nada", so the PDF cannot be opened for writing there.
    Dialogos->Ficheiros = {Caminho("nada/p.pdf")};
    Clicar("BitBtnExportarPuzzle");
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Não foi possível exportar o PDF.\n")));
}

TEST_F(ExportarLote, BatchProposesItsNameAndRemembersTheFolder) {
    ConfigurarLoteCurto();
    const QString ficheiro = Caminho("livro.pdf");
    Dialogos->Ficheiros = {ficheiro};
    Clicar("BitBtnExportarLote");
    // F for Fácil, 7x7 and 2 are the options set by ConfigurarLoteCurto.
    EXPECT_EQ(Dialogos->FicheirosPedidos.back().Ficheiro, QStringLiteral("Ombrix_F_7x7_2"));
    EXPECT_TRUE(Dialogos->FicheirosPedidos.back().Pasta.isEmpty());
    // Stops at the bracket, since what follows it is not fixed.
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Lote exportado: 2 puzzles em livro.pdf (")))
        << Memo().toStdString();
    EXPECT_TRUE(QFileInfo::exists(ficheiro));
    // The commands locked during a batch must be free again once it has ended.
    for (const char* nome : {"BitBtnGerar", "BitBtnSair", "BitBtnConfigurar", "BitBtnExportarLote"})
        EXPECT_TRUE(Botao(nome)->isEnabled()) << nome;

    Dialogos->Ficheiros = {ficheiro};
    Dialogos->Respostas = {1}; // refuse to overwrite: nothing written, nothing reported
    Clicar("BitBtnExportarLote");
    // Compared as QDir and not as text, so that a different spelling of the same path, such as a
    // final slash, does not matter.
    EXPECT_EQ(QDir(Dialogos->FicheirosPedidos.back().Pasta), QDir(Pasta.path()));
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Lote exportado: 2 puzzles em livro.pdf (")));
}

TEST_F(ExportarLote, TheWindowPlaysWhileABatchRunsAndOnlyWhatWouldClashWaits) {
    ConfigurarLoteCurto();
    Dialogos->Ficheiros = {Caminho("lote.pdf")};
    // Returns with the batch still running, which the checks up to Esperar depend on.
    ClicarSemEsperar("BitBtnExportarLote");
    // Stops the test if no work is under way, since the locked buttons could not then be judged.
    ASSERT_TRUE(Form->TrabalhoEmCurso());
    for (const char* nome :
         {"BitBtnGerar", "BitBtnAbrir", "BitBtnConfigurar", "BitBtnExportarLote"})
        EXPECT_FALSE(Botao(nome)->isEnabled()) << nome;
    for (const char* nome : {"BitBtnAjuda", "BitBtnSobre", "BitBtnVerificar", "BitBtnDica",
                             "BitBtnLimpar", "BitBtnGuardar", "BitBtnSair"})
        EXPECT_TRUE(Botao(nome)->isEnabled()) << nome;
    // The keys of a locked command wait as its button does.
    const TOmbrixBoard* antes = Form->Jogo().Board();
    // Ctrl+N is the shortcut of Gerar Puzzle, whose button was just found disabled; the board
    // object must stay the same.
    QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(Form->Jogo().Board(), antes);
    // The game goes on meanwhile.
    ClicarCelula(0, 0);
    EXPECT_EQ(Estado(0, 0), csBlack);
    Esperar();
    EXPECT_FALSE(Form->TrabalhoEmCurso());
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Lote exportado: 2 puzzles em lote.pdf (")))
        << Memo().toStdString();
    for (const char* nome :
         {"BitBtnGerar", "BitBtnAbrir", "BitBtnConfigurar", "BitBtnExportarLote"})
        EXPECT_TRUE(Botao(nome)->isEnabled()) << nome;
}

// An existing file is to be replaced and the batch is cancelled midway: the old content must
// survive, although the replacement had been agreed to.
TEST_F(ExportarLote, CancellingABatchKeepsTheOldFile) {
    // A batch long enough that it is still generating when "Cancelar" is pressed.
    Dialogos->Modais.push_back([](QDialog& ADialogo) {
        Escolher(&ADialogo, "RadioGroupTamanhoLote", 3);
        // The enum value serves as the button's index, so the order of the radio buttons must
        // match that of the levels.
        Escolher(&ADialogo, "RadioGroupDificuldadeLote", odMuitoDificil);
        // 40 is the largest count the options accept.
        ADialogo.findChild<QSpinBox*>(QStringLiteral("SpinEditQuantidadeLote"))->setValue(40);
        return QDialog::Accepted;
    });
    Clicar("BitBtnConfigurar");
    const QString ficheiro = Caminho("livro.pdf");
    {
        // The inner scope closes the file, so its content is on disk before the export looks for
        // it.
        QFile velho(ficheiro);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("o livro de ontem");
    }
    Dialogos->Ficheiros = {ficheiro};
    Dialogos->Respostas = {0}; // replace it
    ClicarSemEsperar("BitBtnExportarLote");
    ASSERT_TRUE(Form->TrabalhoEmCurso());
    // The cancel button is pressed while the work runs; Esperar then lets the work wind down
    // before the results are read.
    Botao("BotaoCancelarTrabalho")->click();
    Esperar();
    EXPECT_EQ(Memo(), QStringLiteral("Exportação do lote cancelada — nenhum PDF foi escrito."));
    QFile velho(ficheiro);
    ASSERT_TRUE(velho.open(QIODevice::ReadOnly));
    EXPECT_EQ(velho.readAll(), QByteArray("o livro de ontem"));
    EXPECT_TRUE(Botao("BitBtnExportarLote")->isEnabled());
}

// Thousands of random clicks, keys and commands, every dialog answered by the script; after
// each step the window's invariants must hold.
TEST_F(JogoAleatorio, RandomPlayKeepsTheWindowConsistent) {
    // A fixed seed gives the same series of numbers on each run, which helps to repeat a failure.
    std::mt19937 aleatorio(77);
    const char* comandos[] = {"BitBtnGerar", "BitBtnVerSolucao", "BitBtnVerificar",
                              "BitBtnDica",  "BitBtnLimpar",     "BitBtnGuardar",
                              "BitBtnAbrir", "BitBtnConfigurar", "BitBtnSair"};
    const QString ficheiro = Caminho("aleatorio.obx");
    for (int passo = 0; passo < 3000; ++passo) {
        // Out of 20 draws, 0 to 9 click a cell, 10 to 13 press a key and 14 to 19 run a command:
        // half, a fifth and three tenths of the steps.
        const auto escolha = aleatorio() % 20;
        // Read again at each step, because a command may have replaced the board with one of
        // another size.
        const int n = Form->Jogo().Board()->Size();
        if (escolha < 10) {
            ClicarCelula(int(aleatorio() % unsigned(n)), int(aleatorio() % unsigned(n)));
        } else if (escolha < 14) {
            const int teclas[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left, Qt::Key_Right,
                                  Qt::Key_Space, Qt::Key_Return, Qt::Key_Home, Qt::Key_End};
            QTest::keyClick(Form->Grelha(), Qt::Key(teclas[aleatorio() % 8]));
        } else {
            const char* comando = comandos[aleatorio() % 9];
            // Every question gets a random answer; every file dialog a file or a cancel.
            Dialogos->Respostas = {int(aleatorio() % 3), int(aleatorio() % 2)};
            // The first name is empty, a cancel, one time in three; the second serves a command
            // that opens another file dialog. Saving and opening share one file, so a later step
            // can load what an earlier one saved.
            Dialogos->Ficheiros = {aleatorio() % 3 ? ficheiro : QString(), ficheiro};
            Dialogos->Modais.push_back([&](QDialog& ADialogo) {
                // Draws only 0 or 1, that is 7 x 7 or 9 x 9, which is what the check on the size
                // below relies on.
                Escolher(&ADialogo, "RadioGroupTamanho", int(aleatorio() % 2));
                Escolher(&ADialogo, "RadioGroupNivel", int(aleatorio() % 4));
                return aleatorio() % 2 ? QDialog::Accepted : QDialog::Rejected;
            });
            Clicar(comando);
            Esperar();
            // A command may use none of what was queued for it. Left in place, the rest would
            // answer the dialogs of a later command.
            Dialogos->Respostas.clear();
            Dialogos->Ficheiros.clear();
            Dialogos->Modais.clear();
            if (!Form->isVisible())
                Form->show(); // "Sair" may have been allowed
        }
        ASSERT_NE(Form->Jogo().Board(), nullptr);
        const int tamanho = Form->Jogo().Board()->Size();
        ASSERT_TRUE(tamanho == 7 || tamanho == 9) << passo;
        // The grid widget holds a dimension of its own, which must follow the board after each
        // change of size.
        ASSERT_EQ(Form->Grelha()->Dimensao(), tamanho);
        // Checks both directions: the button offers to hide the solution exactly when the game is
        // in the state that shows it.
        ASSERT_EQ(Botao("BitBtnVerSolucao")->text() == QStringLiteral("Esconder Solução"),
                  Form->Jogo().Estado() == gsSolutionShown)
            << passo;
        for (int r = 0; r < tamanho; ++r)
            for (int c = 0; c < tamanho; ++c) {
                ASSERT_NE(Form->Jogo().Board()->GetState(r, c), csUnset);
                if (Form->Jogo().Estado() == gsSolutionShown) {
                    // With the solution on show, no cell may keep a special look such as a hint's
                    // or an error's.
                    ASSERT_EQ(Form->Jogo().Aspecto(r, c), acNormal);
                }
            }
        // Matters when the board shrinks: a cursor on row 8 of a 9 x 9 board would lie outside a 7
        // x 7 one, whose last row is 6.
        ASSERT_LT(Form->Grelha()->LinhaActual(), tamanho);
        ASSERT_LT(Form->Grelha()->ColunaActual(), tamanho);
        // A disabled button here would mean that a finished command had left the window locked.
        ASSERT_TRUE(Botao("BitBtnGerar")->isEnabled());
    }
}

// A reader speaks the batch's start and its end; the steps between would still be queued when
// the batch is over.
TEST_F(ExportarLote, AReaderHearsTheBatchStartAndItsResult) {
    ConfigurarLoteCurto();
    // Created after the batch has been set up, so that anything announced during the configuration
    // is not counted.
    QSignalSpy ditas(Form->findChild<TAnunciador*>(), &TAnunciador::Anunciado);
    Dialogos->Ficheiros = {Caminho("lote.pdf")};
    ClicarSemEsperar("BitBtnExportarLote");
    EsperarComEventos();
    // An ASSERT, because the lines below index both announcements.
    ASSERT_EQ(ditas.count(), 2);
    EXPECT_EQ(ditas[0][0].toString(), QStringLiteral("A gerar puzzle 1 de 2 (7x7 / Fácil)..."));
    // The expected text is taken from the memo itself, with line breaks turned into spaces, so its
    // variable part agrees with what was spoken.
    EXPECT_EQ(ditas[1][0].toString(),
              Form->findChild<QPlainTextEdit*>(QStringLiteral("MemoInformacao"))
                  ->toPlainText()
                  .replace(QLatin1Char('\n'), QLatin1Char(' ')));
    EXPECT_TRUE(ditas[1][0].toString().contains(QStringLiteral("lote.pdf")))
        << ditas[1][0].toString().toStdString();
}
