// "Novo puzzle à mão" in the real window: the numbers typed (two-digit numbers, Backspace, the
// arrows), the count of solutions following the typing, the cells where two solutions differ,
// and "Jogar", "Guardar" and "Exportar Puzzle" of a puzzle with one solution.
#include "JanelaTeste.h"
#include "logic/motores/Procura.h"
#include "render/Texto.h"
#include "ui/EditorPuzzle.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>

#include <algorithm>

using namespace ombrix;

namespace {

// The 7 × 7 puzzle the editor tests type, with its numbers row by row.
struct TPuzzleDoEditor {
    std::unique_ptr<TOmbrixBoard> Board;
    TOmbrixResultadoGeracao Resultado;
    std::vector<std::int32_t> Valores;
};

TPuzzleDoEditor PuzzleDoEditor() {
    TPuzzleDoEditor exemplo;
    exemplo.Board = TOmbrixGerador().Gerar(7, 35, exemplo.Resultado);
    if (exemplo.Board)
        for (const TOmbrixCell& c : exemplo.Board->Celulas())
            exemplo.Valores.push_back(c.Value);
    return exemplo;
}

class Editor : public JanelaTeste {
protected:
    TFormEditor* Abrir(int ATamanho) {
        Form->Accao("AccaoNovoAMao")->trigger();
        TFormEditor* editor = Form->Imagens().Editor();
        EXPECT_NE(editor, nullptr);
        editor->findChild<QSpinBox*>(QStringLiteral("SpinTamanho"))->setValue(ATamanho);
        editor->Grelha()->setCurrentCell(0, 0);
        return editor;
    }
    // Types the numbers row by row, moving with the arrows as an author would.
    static void Escrever(TFormEditor& AEditor, const std::vector<std::int32_t>& AValores) {
        TGrelhaEditor* grelha = AEditor.Grelha();
        const int n = grelha->Tamanho();
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                grelha->setCurrentCell(r, c);
                QTest::keyClicks(grelha, QString::number(AValores[r * n + c]));
            }
    }
    static void EsperarContagem(const TFormEditor& AEditor) {
        for (int i = 0; i < 3000 && AEditor.ContagemEmCurso(); ++i)
            QTest::qWait(10);
        ASSERT_FALSE(AEditor.ContagemEmCurso());
    }
    static QPushButton* BotaoDe(const TFormEditor& AEditor, const char* ANome) {
        return AEditor.findChild<QPushButton*>(QString::fromLatin1(ANome));
    }
};

TEST_F(Editor, TypesNumbersOfOneAndTwoDigits) {
    TFormEditor* editor = Abrir(12);
    TGrelhaEditor* grelha = editor->Grelha();
    struct Caso {
        const char* Nome;
        const char* Teclas; // typed from cell (0, 0), the row emptied; '<' is Backspace
        std::vector<std::int32_t> Valores; // of cells (0, 0) to (0, 2)
        int Coluna;                        // of the current cell, in row 0, at the end
    };
    const Caso casos[] = {
        {"one digit that can take no other moves on", "7", {7, 0, 0}, 1},
        {"two digits up to N", "12", {12, 0, 0}, 1},
        {"a 1 waits for a second digit", "1", {1, 0, 0}, 0},
        {"past N the second digit starts the next cell", "13", {1, 3, 0}, 2},
        {"a digit after a two-digit number starts the next cell", "125", {12, 5, 0}, 2},
        {"a zero alone is nothing", "0", {0, 0, 0}, 0},
        {"Backspace in an empty cell goes back and takes the last digit", "12<", {1, 0, 0}, 0},
        {"and then the number", "12<<", {0, 0, 0}, 0},
        {"after Backspace a digit joins again", "12<1", {11, 0, 0}, 1},
        {"Backspace at the first cell stays there", "<", {0, 0, 0}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        for (int c = 2; c >= 0; --c) {
            grelha->setCurrentCell(0, c);
            QTest::keyClick(grelha, Qt::Key_Delete);
        }
        for (const char* tecla = caso.Teclas; *tecla; ++tecla)
            if (*tecla == '<')
                QTest::keyClick(grelha, Qt::Key_Backspace);
            else
                QTest::keyClicks(grelha, QString(QLatin1Char(*tecla)));
        EXPECT_EQ(std::vector<std::int32_t>(
                      {grelha->Valor(0, 0), grelha->Valor(0, 1), grelha->Valor(0, 2)}),
                  caso.Valores);
        EXPECT_EQ(std::pair(grelha->currentRow(), grelha->currentColumn()),
                  std::pair(0, caso.Coluna));
    }
    // The last column's number done, the next row follows.
    grelha->setCurrentCell(0, 11);
    QTest::keyClicks(grelha, QStringLiteral("9"));
    EXPECT_EQ(std::pair(grelha->currentRow(), grelha->currentColumn()), std::pair(1, 0));
    // Moving to another cell ends the number: "1", Right, "2" are two numbers.
    grelha->setCurrentCell(1, 0);
    QTest::keyClick(grelha, Qt::Key_1);
    QTest::keyClick(grelha, Qt::Key_Right);
    QTest::keyClick(grelha, Qt::Key_2);
    EXPECT_EQ(grelha->Valor(1, 0), 1);
    EXPECT_EQ(grelha->Valor(1, 1), 2);
    EXPECT_EQ(grelha->item(1, 1)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("linha 2, coluna 2: 2"));
    EXPECT_EQ(grelha->item(1, 2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("linha 2, coluna 3: vazia"));
    Dialogos->Respostas.push_back(0); // closed, the numbers typed lost
    editor->close();
    EsperarContagem(*editor);
}

// Numbers typed and neither saved nor played are not lost without a question: closing the
// editor, by its frame or Escape, or the program asks first.
TEST_F(Editor, ClosingAsksBeforeLosingTypedNumbers) {
    const QString pergunta = QStringLiteral(
        "Os números escritos no editor não foram guardados nem jogados. Fechar o editor e "
        "perdê-los?");
    TFormEditor* editor = Abrir(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    editor->close(); // nothing typed: closed at once
    EXPECT_TRUE(Dialogos->Perguntas.empty());
    EXPECT_FALSE(editor->isVisible());

    editor = Abrir(5);
    QTest::keyClicks(editor->Grelha(), QStringLiteral("3"));
    Dialogos->Respostas.push_back(1); // Cancelar
    editor->close();
    ASSERT_EQ(Dialogos->Perguntas.size(), 1u);
    EXPECT_EQ(Dialogos->Perguntas[0].Texto, pergunta);
    EXPECT_EQ(Dialogos->Perguntas[0].Botoes,
              QStringList({QStringLiteral("Fechar"), QStringLiteral("Cancelar")}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Grelha()->Valor(0, 0), 3);

    // The program closing asks about the editor first; kept, the program stays.
    Dialogos->Respostas.push_back(1);
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(Dialogos->Perguntas.size(), 2u);
    EXPECT_TRUE(editor->isVisible());

    Dialogos->Respostas.push_back(0); // Fechar
    QTest::keyClick(editor->Grelha(), Qt::Key_Escape);
    EXPECT_EQ(Dialogos->Perguntas.size(), 3u);
    EXPECT_FALSE(editor->isVisible());
    EsperarContagem(*editor);
}

// Its first size shows the largest grid whole, cells tall enough for their numbers, no scrolling.
TEST_F(Editor, AFifteenByFifteenGridShowsWholeAtTheFirstSize) {
    TFormEditor* editor = Abrir(15);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    TGrelhaEditor* grelha = editor->Grelha();
    EXPECT_FALSE(grelha->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grelha->horizontalScrollBar()->isVisible());
    EXPECT_LE(grelha->rowViewportPosition(14) + grelha->rowHeight(14),
              grelha->viewport()->height());
    EXPECT_GE(grelha->rowHeight(14), grelha->fontMetrics().height() + 4);
    EXPECT_GE(grelha->columnWidth(14),
              grelha->fontMetrics().horizontalAdvance(QStringLiteral("15")));
    editor->close();
    EsperarContagem(*editor);
}

// The editor opens beside the main window, not over its board and menus, where the screen has
// room.
TEST_F(Editor, OpensBesideTheMainWindow) {
    DeixarEspacoADireita();
    TFormEditor* editor = Abrir(9);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EsperarAoLadoDireito(*editor);
    editor->close();
    EsperarContagem(*editor);
}

// A number read from a picture larger than the grid's side is no number of this grid: its cell
// is still to be written, and nothing is counted.
TEST_F(Editor, ANumberLargerThanTheSideIsStillToBeWritten) {
    TFormEditor* editor = Abrir(5);
    std::vector<std::int32_t> valores(25);
    for (int i = 0; i < 25; ++i)
        valores[i] = (i / 5 + i % 5) % 5 + 1;
    valores[7] = 8;
    TFotoNoEditor foto;
    foto.Imagem = QImage(100, 100, QImage::Format_RGB32);
    foto.Imagem.fill(Qt::white);
    foto.Inseguras.assign(25, false);
    editor->Comecar(5, valores, std::move(foto));
    EsperarContagem(*editor);
    EXPECT_EQ(editor->TextoSolucoes(),
              QStringLiteral("Soluções: por contar; falta escrever o número de 1 célula."));
    EXPECT_FALSE(BotaoDe(*editor, "BotaoJogar")->isEnabled());
    editor->close();
    EsperarContagem(*editor);
}

TEST_F(Editor, TheCountFollowsTheTypingAndAUniquePuzzleIsPlayed) {
    const TPuzzleDoEditor exemplo = PuzzleDoEditor();
    ASSERT_TRUE(exemplo.Board);
    const auto& puzzle = exemplo.Board;
    const TOmbrixResultadoGeracao& resultado = exemplo.Resultado;
    const std::vector<std::int32_t>& valores = exemplo.Valores;

    Form->Definicoes().DefinirTexto(dfPastaJogos, Caminho("ultima"));
    TFormEditor* editor = Abrir(7);
    EsperarContagem(*editor);
    EXPECT_EQ(editor->TextoSolucoes(),
              QStringLiteral("Soluções: por contar; falta escrever o número de 49 células."));
    // Spoken for screen readers: each change of kind, not each number typed.
    QSignalSpy faladas(editor, &TFormEditor::ContagemMudou);
    // Typed without waiting: the count shown at the end is the count of the last numbers.
    Escrever(*editor, valores);
    EsperarContagem(*editor);
    EXPECT_EQ(editor->TextoSolucoes(),
              QStringLiteral("Soluções: uma. Nível: %1.").arg(NomeNivel(resultado.Dificuldade)));
    auto* rotulo = editor->findChild<QLabel*>(QStringLiteral("LabelSolucoes"));
    EXPECT_EQ(rotulo->accessibleName(), editor->TextoSolucoes()) << "spoken when it changes";
    EXPECT_TRUE(BotaoDe(*editor, "BotaoJogar")->isEnabled());

    // A number taken away: no count until it is back.
    TGrelhaEditor* grelha = editor->Grelha();
    grelha->setCurrentCell(0, 0);
    QTest::keyClick(grelha, Qt::Key_Delete);
    EXPECT_FALSE(BotaoDe(*editor, "BotaoJogar")->isEnabled()) << "at once, while it counts";
    EsperarContagem(*editor);
    EXPECT_EQ(editor->TextoSolucoes(),
              QStringLiteral("Soluções: por contar; falta escrever o número de 1 célula."));
    QTest::keyClicks(grelha, QString::number(valores[0]));
    EsperarContagem(*editor);
    ASSERT_TRUE(BotaoDe(*editor, "BotaoJogar")->isEnabled());
    QStringList ditas;
    for (const QList<QVariant>& dita : faladas)
        ditas << dita.front().toString();
    const QString uma =
        QStringLiteral("Soluções: uma. Nível: %1.").arg(NomeNivel(resultado.Dificuldade));
    EXPECT_EQ(ditas, QStringList({uma,
                                  QStringLiteral("Soluções: por contar; falta escrever o número de "
                                                 "1 célula."),
                                  uma}));

    // Saved and exported from the editor, then played in the window; its save dialog opens
    // where the window's last one chose, as it was when the editor opened.
    EXPECT_EQ(Dialogos->FicheirosPedidos.size(), 0u);
    Dialogos->Ficheiros = {Caminho("mao.obx")};
    QTest::mouseClick(BotaoDe(*editor, "BotaoGuardar"), Qt::LeftButton);
    ASSERT_EQ(Dialogos->FicheirosPedidos.size(), 1u);
    EXPECT_EQ(QDir(Dialogos->FicheirosPedidos[0].Pasta), QDir(Caminho("ultima")));
    EXPECT_TRUE(QFileInfo::exists(Caminho("mao.obx")));
    Dialogos->Ficheiros = {Caminho("mao.pdf")};
    QTest::mouseClick(BotaoDe(*editor, "BotaoExportar"), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(Caminho("mao.pdf")));
    QTest::mouseClick(BotaoDe(*editor, "BotaoJogar"), Qt::LeftButton);
    ASSERT_NE(Form->Jogo().Board(), nullptr);
    EXPECT_EQ(Form->Jogo().Board()->Celulas(), [&] {
        auto jogo = puzzle->Clone();
        jogo->LimparJogada();
        return jogo->Celulas();
    }());
    EXPECT_EQ(Memo(),
              QStringLiteral("Puzzle feito à mão: 7x7 / %1").arg(NomeNivel(resultado.Dificuldade)));
}

// From no solution straight to one: the change of kind is heard (the kind was once worked out
// from a count already moved away, which read "uma" as "nenhuma" and said nothing).
TEST_F(Editor, TheCountIsHeardGoingStraightFromNoneToOne) {
    const TPuzzleDoEditor exemplo = PuzzleDoEditor();
    ASSERT_TRUE(exemplo.Board);
    const TOmbrixResultadoGeracao& resultado = exemplo.Resultado;
    const std::vector<std::int32_t>& valores = exemplo.Valores;
    // The first number that, changed, leaves the puzzle without a solution.
    std::vector<std::int32_t> semSolucao;
    for (std::size_t i = 0; i < valores.size() && semSolucao.empty(); ++i)
        for (std::int32_t v = 1; v <= 7 && semSolucao.empty(); ++v) {
            std::vector<std::int32_t> mudados = valores;
            mudados[i] = v;
            TOmbrixBoard board(7);
            board.SetValues(mudados);
            board.LimparParaMotor();
            if (TOmbrixMotorProcura().ContarSolucoes(board, 2) == 0)
                semSolucao = mudados;
        }
    ASSERT_FALSE(semSolucao.empty());
    const auto mudada = static_cast<int>(
        std::mismatch(valores.begin(), valores.end(), semSolucao.begin()).first - valores.begin());

    TFormEditor* editor = Abrir(7);
    Escrever(*editor, semSolucao);
    EsperarContagem(*editor);
    ASSERT_EQ(editor->TextoSolucoes(), QStringLiteral("Soluções: nenhuma."));
    QSignalSpy faladas(editor, &TFormEditor::ContagemMudou);
    editor->Grelha()->setCurrentCell(mudada / 7, mudada % 7);
    QTest::keyClicks(editor->Grelha(), QString::number(valores[mudada]));
    EsperarContagem(*editor);
    const QString uma =
        QStringLiteral("Soluções: uma. Nível: %1.").arg(NomeNivel(resultado.Dificuldade));
    ASSERT_EQ(editor->TextoSolucoes(), uma);
    ASSERT_EQ(faladas.size(), 1);
    EXPECT_EQ(faladas.front().front().toString(), uma);
}

TEST_F(Editor, OutlinesTheCellsWhereTwoSolutionsDiffer) {
    TFormEditor* editor = Abrir(5);
    std::vector<std::int32_t> latino; // no number repeats: several shadings obey the rules
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            latino.push_back((r + c) % 5 + 1);
    Escrever(*editor, latino);
    EsperarContagem(*editor);
    EXPECT_EQ(editor->TextoSolucoes(), QStringLiteral("Soluções: duas ou mais; as células "
                                                      "contornadas mudam de uma para a outra."));
    TOmbrixBoard numeros(5);
    numeros.SetValues(latino);
    const std::vector<std::int32_t> disputa = CelulasEmDisputa(numeros);
    ASSERT_FALSE(disputa.empty());
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(editor->Grelha()->Contornada(i / 5, i % 5),
                  std::find(disputa.begin(), disputa.end(), i) != disputa.end())
            << i;
    EXPECT_FALSE(BotaoDe(*editor, "BotaoGuardar")->isEnabled());

    // A row of five equal numbers needs four black cells, two of them side by side.
    Escrever(*editor, std::vector<std::int32_t>(25, 1));
    EsperarContagem(*editor);
    EXPECT_EQ(editor->TextoSolucoes(), QStringLiteral("Soluções: nenhuma."));
    EXPECT_FALSE(editor->Grelha()->Contornada(0, 0));

    // A larger board keeps the numbers that still fit.
    editor->findChild<QSpinBox*>(QStringLiteral("SpinTamanho"))->setValue(6);
    EsperarContagem(*editor);
    EXPECT_EQ(editor->Grelha()->Valor(4, 4), 1);
    EXPECT_EQ(editor->Grelha()->Valor(5, 5), 0);
}

} // namespace
