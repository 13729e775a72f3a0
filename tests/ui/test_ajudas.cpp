// The aids at the board in the real window: strokes, marks, the clock, the game in progress
// resumed, statistics, errors as they happen, zoom, printing and puzzles by number.
#include "JanelaTeste.h"

#include "logic/jogo/Estatisticas.h"
#include "logic/jogo/FicheiroJogo.h"
#include "render/Texto.h"
#include "ui/ComandosJanela.h"
#include "ui/Estilo.h"
#include "ui/JanelaEstatisticas.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>

using namespace ombrix;

namespace {

using Ajudas = JanelaTeste;

// Runs the external pdftotext, where "-" sends the text to standard output instead of a file, and
// waits for it to end before reading. If the program cannot start, the result is an empty string,
// so a caller comparing two results has to check first that one is not empty.
QString TextoPdf(const QString& AFicheiro) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {AFicheiro, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

// The stroke is press, three moves and release, all with the left button. It covers 1 cell at the
// press, 1 for the first move, 2 for the jump and 2 for the turn: the 6 cells that the undo
// message counts.
TEST_F(Ajudas, AStrokePaintsEveryCellItPassesAsOneStep) {
    PorPuzzle(7, 11);
    TGrelhaOmbrix* grelha = Form->Grelha();
    QTest::mousePress(grelha, Qt::LeftButton, {}, grelha->RectCelula(2, 0).center());
    // One event for (2, 1), a jump to (2, 3), then a turn down to (4, 3): the cells between are
    // painted too, each leg from where the last one ended.
    const QPoint passos[] = {{1, 2}, {3, 2}, {3, 4}};
    // The points are (x, y), that is (column, row), while RectCelula takes the row first: {3, 4}
    // is row 4, column 3.
    for (const QPoint& passo : passos) {
        const QPoint centro = grelha->RectCelula(passo.y(), passo.x()).center();
        // A move has no button of its own, hence NoButton, but the left button must be in the set
        // of buttons held for the move to belong to a drag. sendEvent delivers it at once, so each
        // leg is handled before the next begins.
        QMouseEvent movimento(QEvent::MouseMove, centro, grelha->mapToGlobal(centro), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grelha, &movimento);
    }
    QTest::mouseRelease(grelha, Qt::LeftButton, {}, grelha->RectCelula(4, 3).center());
    QStringList pretas;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            if (Estado(r, c) == csBlack)
                pretas << QStringLiteral("%1,%2").arg(r).arg(c);
    // The board is scanned row by row, so the list is in reading order whatever the order of
    // painting. Comparing the whole list also catches a cell painted outside the path.
    EXPECT_EQ(pretas, QStringList({"2,0", "2,1", "2,2", "2,3", "3,3", "4,3"}));
    // A single undo has to clear all six cells: a stroke kept as several moves would leave some of
    // them black.
    Form->Jogadas().Desfazer();
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(Estado(r, c), csWhite) << r << c;
    EXPECT_EQ(Memo(), QStringLiteral("Traço desfeito: 6 células voltaram ao que eram."));
}

TEST_F(Ajudas, MarksAreSavedWithTheGameAndOpenedAgain) {
    PorPuzzle(7, 11);
    ClicarCelula(1, 1, Qt::RightButton);
    QTest::keyClick(Form->Grelha(), Qt::Key_Period); // the current cell, (1, 1): unmarked
    // Marking a cell and unmarking it again leaves nothing to save. The mark on (3, 3) below is
    // the one that stays in the game.
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    ClicarCelula(3, 3, Qt::RightButton);
    const QString ficheiro = Caminho("marcas.obx");
    Dialogos->Ficheiros = {ficheiro};
    Clicar("BitBtnGuardar");
    // A board of another size comes in between, so the mark found after opening can only come from
    // the file.
    PorPuzzle(9, 5);
    Form->Ficheiros().AbrirFicheiroIndicado(ficheiro);
    EXPECT_TRUE(DescricaoCelula(Form->Jogo(), 3, 3).endsWith(QStringLiteral(", marcada")))
        << DescricaoCelula(Form->Jogo(), 3, 3).toStdString();
    EXPECT_FALSE(DescricaoCelula(Form->Jogo(), 1, 1).contains(QStringLiteral("marcada")));
}

TEST_F(Ajudas, TheGameInProgressIsResumedAtTheNextStartWithItsMarksAndClock) {
    PorPuzzle(7, 11);
    ClicarCelula(0, 0);
    ClicarCelula(2, 2, Qt::RightButton);
    // A copy of the numbers taken before closing, so the comparison with the second window does
    // not depend on what the first one holds by then.
    const auto numeros = Form->Jogo().Board()->Clone();
    QTest::qWait(30);          // some time played
    Dialogos->Respostas = {1}; // leave without saving to a file
    ASSERT_TRUE(Form->close());
    // Read after the first window closed and before the second one exists, so these are the values
    // the second window starts from.
    QFile emCurso(FicheiroJogoEmCurso());
    ASSERT_TRUE(emCurso.open(QIODevice::ReadOnly));
    const TExtrasJogo guardado = LerExtrasJogo(emCurso.readAll().toStdString(), 7);

    // No wait follows: the resumed board has to be in place as soon as the constructor returns.
    // The third window below does wait, because its puzzle is generated as background work.
    auto segunda = std::make_unique<TFormMain>();
    ASSERT_EQ(segunda->Jogo().Board()->Size(), 7);
    // The clock goes on from the time played, not from 0:00 (the window is not shown yet, so it
    // has not moved since).
    EXPECT_GT(guardado.TempoMs, 0);
    EXPECT_EQ(segunda->Jogo().TempoJogado(), guardado.TempoMs);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(segunda->Jogo().Board()->GetValue(r, c), numeros->GetValue(r, c));
    EXPECT_EQ(segunda->Jogo().Board()->GetState(0, 0), csBlack);
    EXPECT_TRUE(DescricaoCelula(segunda->Jogo(), 2, 2).endsWith(QStringLiteral(", marcada")));
    // Its moves are still unsaved: closing would ask about them.
    EXPECT_TRUE(segunda->Jogo().HaJogadasPorGravar());

    // Turned off, the next start generates a new puzzle of the configured size.
    segunda->Accao("AccaoContinuar")->trigger();
    // The second window is gone before the third is built, so the third learns that resuming is
    // off from what was kept, not from a window still open.
    segunda.reset();
    auto terceira = std::make_unique<TFormMain>();
    terceira->Trabalho().Esperar();
    EXPECT_EQ(terceira->Jogo().Board()->Size(), 9);
    // The action toggles, so this second trigger turns resuming back on and leaves the option as
    // the test found it.
    terceira->Accao("AccaoContinuar")->trigger();
}

// Both the game in progress and the record damaged: each is said, in order, neither hiding the
// other; the record is set aside, not written over.
TEST_F(Ajudas, ADamagedGameInProgressAndRecordGiveANewPuzzleAndSayBoth) {
    // The fixture's window goes first, so that the two damaged files written here are what the
    // next window finds as it starts. Dialogos points to nothing usable from here until it is set
    // again at the end.
    Form.reset();
    // QFile creates a file but not its folder, so the data folder has to exist before either file
    // is opened for writing.
    QDir().mkpath(PastaDados());
    QFile estragado(FicheiroJogoEmCurso());
    ASSERT_TRUE(estragado.open(QIODevice::WriteOnly));
    // The header promises a 7x7 board, but the only row that follows has three numbers.
    estragado.write("[OMBRIX tamanho=7 dificuldade=1]\r\nVALUE\r\n1 2 3\r\n");
    estragado.close();
    QFile registo(FicheiroEstatisticas());
    ASSERT_TRUE(registo.open(QIODevice::WriteOnly));
    registo.write("não é um registo\n");
    registo.close();
    TFormMain janela;
    janela.Trabalho().Esperar();
    EXPECT_EQ(janela.Jogo().Board()->Size(), 9);
    const QStringList linhas = janela.findChild<QPlainTextEdit*>(QStringLiteral("MemoInformacao"))
                                   ->toPlainText()
                                   .split(QLatin1Char('\n'));
    // The four lines are two messages in a fixed order: the game that could not be resumed at
    // index 0, the statistics at index 2. The count is asserted first because the checks below
    // index into the list.
    ASSERT_EQ(linhas.size(), 4) << linhas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("Não foi possível retomar o último jogo; começa um puzzle "
                                        "novo."));
    EXPECT_EQ(linhas[2], QStringLiteral("As estatísticas não se liam e foram postas de parte, em "
                                        "\"%1.danificado\"; começam de novo.")
                             .arg(FicheiroEstatisticas()));
    QFile aParte(FicheiroEstatisticas() + QStringLiteral(".danificado"));
    ASSERT_TRUE(aParte.open(QIODevice::ReadOnly));
    EXPECT_EQ(aParte.readAll(), QByteArray("não é um registo\n"));
    // The data folder is shared by the whole test run, so the file set aside is removed rather
    // than left for later tests.
    aParte.remove();
    // Gives the fixture a window with scripted dialogs again. The raw pointer is taken before the
    // move, because the window then owns the dialogs and Dialogos is only a way to reach them.
    auto dialogos = std::make_unique<TDialogosRoteiro>();
    Dialogos = dialogos.get();
    Form = std::make_unique<TFormMain>();
    Form->Trabalho().Esperar();
    Form->DefinirDialogos(std::move(dialogos));
}

TEST_F(Ajudas, ASolvedGameIsCountedOnceInTheStatistics) {
    PorPuzzle(7, 11);
    PintarSolucao();
    ASSERT_EQ(Form->Jogo().Estado(), gsSolved);
    Form->Jogadas().Desfazer();
    Form->Jogadas().Refazer(); // solved again: still one game
    // Two information boxes show that the game really was solved twice, which gives the count of
    // one below its meaning.
    ASSERT_EQ(Dialogos->Informacoes.size(), 2u);
    QFile ficheiro(FicheiroEstatisticas());
    ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
    const TEstatisticas lidas = TEstatisticas::Ler(ficheiro.readAll().toStdString());
    EXPECT_EQ(lidas.Resumo(7, Form->Jogo().Dificuldade()).Resolvidos, 1);
    EXPECT_EQ(lidas.Resumo(7, Form->Jogo().Dificuldade()).SemAjuda, 1);
    EXPECT_FALSE(QFile::exists(FicheiroJogoEmCurso())); // nothing left to resume

    // Queued before the statistics are opened, because the call at the end of the test is what
    // runs it, with the open window as its argument. Its return value stands for the way the
    // window was closed.
    Dialogos->Modais.push_back([&](QDialog& AJanela) {
        auto* tabela = AJanela.findChild<QTableWidget*>(QStringLiteral("TabelaEstatisticas"));
        EXPECT_EQ(tabela->rowCount(), 16);
        const QString linha = QStringLiteral("7x7 / %1").arg(NomeNivel(Form->Jogo().Dificuldade()));
        const auto achadas = tabela->findItems(linha, Qt::MatchExactly);
        EXPECT_EQ(achadas.size(), 1);
        // EXPECT_EQ does not stop the test and ASSERT_EQ cannot be used in a lambda that returns a
        // value, so this guard keeps achadas[0] from being read when no row matched.
        if (!achadas.empty()) {
            EXPECT_EQ(tabela->item(achadas[0]->row(), 1)->text(), QStringLiteral("1"));
        }
        return QDialog::Accepted;
    });
    Form->Jogadas().MostrarEstatisticas();
}

TEST_F(Ajudas, ErrorsAsYouPlayAreOutlinedHatchedAndNamed) {
    PorPuzzle(7, 11);
    // Two black cells side by side break a rule. With the option off they must still look normal;
    // turning it on shows the conflict without another move.
    ClicarCelula(0, 0);
    ClicarCelula(0, 1);
    EXPECT_EQ(Form->Jogo().Aspecto(0, 0), acNormal); // off by default
    Form->Accao("AccaoErrosAoJogar")->trigger();
    EXPECT_EQ(Form->Jogo().Aspecto(0, 0), acConflito);
    EXPECT_TRUE(DescricaoCelula(Form->Jogo(), 0, 1).endsWith(QStringLiteral(", quebra uma regra")));
    // Two equal numbers of a lower row marked white: a white cell in conflict, which is not
    // shown by colour alone but carries a hatch of lines.
    const TOmbrixBoard& board = *Form->Jogo().Board();
    // Holds (column, row), with -1 until a pair is found; both outer loops stop once it is set.
    // The search begins at row 2, away from the two black cells of row 0, so the conflict found
    // comes from the equal numbers alone.
    QPoint branca(-1, -1);
    for (int r = 2; r < 7 && branca.x() < 0; ++r)
        for (int c = 0; c < 7 && branca.x() < 0; ++c)
            for (int k = c + 1; k < 7; ++k)
                if (board.GetValue(r, c) == board.GetValue(r, k)) {
                    EXPECT_EQ(Form->Jogo().Aspecto(r, c), acNormal); // not until both are marked
                    ClicarCelula(r, c, Qt::RightButton);
                    ClicarCelula(r, k, Qt::RightButton);
                    branca = QPoint(c, r);
                    break;
                }
    ASSERT_GE(branca.x(), 0);
    ASSERT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()), acConflito);
    // Grabbed without the focus, so that nothing drawn for it can be among the pixels counted.
    Form->Grelha()->clearFocus();
    const QImage imagem = Form->Grelha()->grab().toImage();
    const QRect rect = Form->Grelha()->RectCelula(branca.y(), branca.x()).adjusted(4, 4, -4, -4);
    // Counts the conflict colour down a strip one pixel wide and eight high, 4 pixels in from the
    // cell's edge. None would mean no hatch, and all eight a solid fill or a border; a hatch gives
    // something in between.
    int vermelhos = 0;
    for (int y = rect.top(); y < rect.top() + 8; ++y)
        vermelhos += imagem.pixelColor(rect.left(), y) == CoresCelula::Conflito;
    EXPECT_GT(vermelhos, 0);
    EXPECT_LT(vermelhos, 8);
    Form->Accao("AccaoErrosAoJogar")->trigger();
    EXPECT_EQ(Form->Jogo().Aspecto(0, 0), acNormal);
}

// Menus show no tooltips: each item says what it does in the status bar as the pointer passes
// over it.
TEST_F(Ajudas, EveryMenuItemExplainsItselfInTheStatusBar) {
    QStatusBar* barra = Form->statusBar();
    int itens = 0;
    for (QAction* titulo : Form->menuBar()->actions())
        for (QAction* accao : titulo->menu()->actions()) {
            if (accao->isSeparator())
                continue;
            ++itens;
            accao->showStatusText(Form->menuBar()); // as a menu does, from its menu bar
            EXPECT_FALSE(barra->currentMessage().isEmpty()) << accao->text().toStdString();
            EXPECT_EQ(barra->currentMessage(), accao->statusTip());
        }
    // Ties the menus to the command table: a command left out of the menus, or an item without a
    // command, changes the count.
    EXPECT_EQ(itens, static_cast<int>(ComandosJanela.size()));
    Form->Accao("AccaoDicasGraduais")->showStatusText(Form.get());
    EXPECT_EQ(barra->currentMessage(),
              QStringLiteral("Cada dica primeiro diz onde olhar, depois a regra, e só à terceira "
                             "pinta"));
}

// Alt and a letter opens one menu, and within a menu a letter chooses one item.
TEST_F(Ajudas, EveryMnemonicIsUniqueInItsMenu) {
    // Collects the letter after each "&" in lower case, so that "A" and "a" clash, and fails on a
    // repeat. Texts without "&", or with it as the last character, are passed over. The number of
    // letters returned matters only for the menu bar, where four titles must each have one.
    const auto letras = [](const QList<QAction*>& AAccoes) {
        QStringList vistas;
        for (const QAction* accao : AAccoes)
            if (const qsizetype i = accao->text().indexOf(QLatin1Char('&'));
                i >= 0 && i + 1 < accao->text().size()) {
                const QString letra = accao->text().mid(i + 1, 1).toLower();
                EXPECT_FALSE(vistas.contains(letra)) << accao->text().toStdString();
                vistas << letra;
            }
        return vistas.size();
    };
    EXPECT_EQ(letras(Form->menuBar()->actions()), 4);
    for (QAction* titulo : Form->menuBar()->actions())
        letras(titulo->menu()->actions());
}

// Undo and redo side by side, the mark beside the moves it joins.
TEST_F(Ajudas, TheGameMenuKeepsTheMovesTogether) {
    QStringList nomes;
    for (const QAction* accao : Form->menuBar()->actions().constFirst()->menu()->actions())
        nomes << (accao->isSeparator() ? QStringLiteral("|") : accao->objectName());
    const qsizetype desfazer = nomes.indexOf(QStringLiteral("AccaoDesfazer"));
    // Takes four entries from two places before undo: a separator, the mark, undo and redo. The
    // mark must therefore open its group, with nothing between the three actions.
    EXPECT_EQ(nomes.mid(desfazer - 2, 4),
              QStringList({QStringLiteral("|"), QStringLiteral("AccaoMarcar"),
                           QStringLiteral("AccaoDesfazer"), QStringLiteral("AccaoRefazer")}));
}

TEST_F(Ajudas, ZoomGrowsCellsPastTheCapAndIsKept) {
    PorPuzzle(7, 1);
    // With this much room the cells are held by the cap and not by the panel: 1200 / 7 would allow
    // about 171 pixels, yet they stay at 64.
    auto* painel = Form->findChild<QScrollArea*>(QStringLiteral("PanelGrelha"));
    painel->resize(1600, 1200);
    EXPECT_EQ(Form->Grelha()->TamanhoCelula(), 64);
    Form->Jogadas().Aumentar();
    Form->Jogadas().Aumentar();
    EXPECT_GT(Form->Grelha()->TamanhoCelula(), 64);
    // What is kept is the number of zoom steps, two after two calls, and not the cell size in
    // pixels.
    EXPECT_EQ(QSettings().value(QStringLiteral("janela/zoom")).toInt(), 2);
    Form->Jogadas().TamanhoNormal();
    EXPECT_EQ(Form->Grelha()->TamanhoCelula(), 64);
}

TEST_F(Ajudas, TheClockShowsTheTimePlayedAndCanBeHidden) {
    auto* relogio = Form->findChild<QLabel*>(QStringLiteral("LabelRelogio"));
    EXPECT_TRUE(relogio->isVisible());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+:\\d\\d$")).match(relogio->text()).hasMatch())
        << relogio->text().toStdString();
    // A screen reader says a label's name: the time is in it.
    EXPECT_EQ(relogio->accessibleName(), QStringLiteral("Tempo de jogo: ") + relogio->text());
    // Minimised, the clock waits for the player.
    Form->setWindowState(Qt::WindowMinimized);
    // Read once the window is minimised, so an equal value after 300 ms means the clock stood
    // still. The same wait after the window is restored must make it grow, which shows that it was
    // only paused.
    const qint64 parado = Form->Jogo().TempoJogado();
    QTest::qWait(300);
    EXPECT_EQ(Form->Jogo().TempoJogado(), parado);
    Form->setWindowState(Qt::WindowNoState);
    Form->show();
    QTest::qWait(300);
    EXPECT_GT(Form->Jogo().TempoJogado(), parado);
    Form->Accao("AccaoRelogio")->trigger();
    EXPECT_FALSE(relogio->isVisible());
    Form->Accao("AccaoRelogio")->trigger();
    EXPECT_TRUE(relogio->isVisible());
}

TEST_F(Ajudas, PrintingToAFileGivesThePagesOfExportarPuzzleAndSaysWhere) {
    const QString impresso = Caminho("impresso.pdf");
    // The scripted answer of the print dialog: a path prints to that file, and the empty string
    // used further down stands for cancelling.
    Dialogos->Impressoes = {impresso};
    Form->Ficheiros().Imprimir();
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle gravado em \"%1\".").arg(impresso));
    const QString semPasta = Caminho("nao-existe/impresso.pdf");
    Dialogos->Impressoes = {semPasta};
    Form->Ficheiros().Imprimir();
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Não foi possível exportar o PDF.\n")))
        << Memo().toStdString();
    EXPECT_FALSE(QFileInfo::exists(semPasta));
    const QString exportado = Caminho("exportado.pdf");
    Dialogos->Ficheiros = {exportado};
    Clicar("BitBtnExportarPuzzle");
    const QString texto = TextoPdf(exportado);
    // Without this check two empty texts would compare equal and the test would pass with nothing
    // extracted. Text is compared instead of bytes because a PDF can carry data of its own, such
    // as its creation time.
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_EQ(TextoPdf(impresso), texto);
    // Cancelled: nothing printed, nothing written, nothing said.
    const QString antes = Memo();
    // The folder's listing before the cancelled print; comparing it afterwards catches a file
    // written under any name.
    const QStringList ficheiros = QDir(Pasta.path()).entryList(QDir::Files);
    Dialogos->Impressoes = {QString()};
    Form->Ficheiros().Imprimir();
    EXPECT_TRUE(Dialogos->Impressoes.empty()); // the print dialog was asked
    EXPECT_EQ(Memo(), antes);
    EXPECT_EQ(QDir(Pasta.path()).entryList(QDir::Files), ficheiros);
}

TEST_F(Ajudas, APuzzleByItsNumberIsTheCommandLinesPuzzleOfThatSeed) {
    Dialogos->Textos = {QStringLiteral("42")};
    Form->Jogadas().PuzzleNumero();
    Esperar();
    // A separate generator given the same size, difficulty and number, so the equality shows that
    // the number alone decides the puzzle and that nothing in the window alters it.
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto esperado = gerador.GerarComDificuldade(9, odMedio, 42, resultado);
    ASSERT_TRUE(esperado);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            ASSERT_EQ(Form->Jogo().Board()->GetValue(r, c), esperado->GetValue(r, c));
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Puzzle n.º 42: 9x9 / Médio.")))
        << Memo().toStdString();

    // Text that is not a number is refused at once, so no wait is needed before reading the
    // message.
    Dialogos->Textos = {QStringLiteral("quarenta")};
    Form->Jogadas().PuzzleNumero();
    EXPECT_TRUE(Memo().contains(QStringLiteral("não é um número de puzzle")));

    Form->Jogadas().PuzzleDoDia();
    Esperar();
    EXPECT_TRUE(
        Memo().startsWith(QStringLiteral("Puzzle n.º %1:")
                              .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))));
}

// Does not use the fixture, since the palette must be dark before the window is built. The palette
// belongs to the whole application, so it is saved here and put back at the end, with the style
// applied again after each change.
TEST(PaletaEscuraTeste, ADarkDesktopKeepsItsPaletteAndTheBoardStaysReadable) {
    const QPalette antes = QApplication::palette();
    QPalette escura;
    escura.setColor(QPalette::Window, QColor(40, 40, 40));
    escura.setColor(QPalette::WindowText, QColor(230, 230, 230));
    escura.setColor(QPalette::Base, QColor(30, 30, 30));
    escura.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(escura);
    AplicarEstiloCeu(*qApp);
    EXPECT_TRUE(PaletaEscura(QApplication::palette()));
    {
        // Starts from default settings, so options kept by earlier tests cannot change what is
        // drawn. The enclosing block destroys the window before the palette is restored.
        QSettings().clear();
        TFormMain janela;
        janela.Trabalho().Esperar();
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        janela.Jogadas().AlternarCelula(0, 0);
        janela.Grelha()->clearFocus();
        const QImage imagem = janela.Grelha()->grab().toImage();
        const QRect preta = janela.Grelha()->RectCelula(0, 0);
        const QRect branca = janela.Grelha()->RectCelula(0, 2);
        // Lightness runs from 0 to 255, and the black cell has to be more than 100 below the white
        // one: at 40, the white one must be above 140. Both samples are taken 4 pixels inside the
        // corner, clear of the cell's edge.
        EXPECT_LT(imagem.pixelColor(preta.left() + 4, preta.top() + 4).lightness() + 100,
                  imagem.pixelColor(branca.left() + 4, branca.top() + 4).lightness());
        // The labels' text stands out from the dark window.
        const QPalette paleta =
            janela.findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->palette();
        // With the colours set above, 230 on 40 gives a difference of 190; text left dark on the
        // dark window would fall under 120.
        EXPECT_GT(std::abs(paleta.color(QPalette::WindowText).lightness() -
                           paleta.color(QPalette::Window).lightness()),
                  120);
    }
    QApplication::setPalette(antes);
    AplicarEstiloCeu(*qApp);
}

TEST_F(Ajudas, ACheckpointOutlinesWhatChangedAndGoesBackInOneStep) {
    PorPuzzle(7, 11);
    ClicarCelula(0, 0);
    // The keys go to the window and not to the grid, so the shortcut has to work for the window as
    // a whole. (0, 0) is painted before the checkpoint and (3, 3) after it, so only the second may
    // be reverted.
    QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+M")));
    ClicarCelula(3, 3);
    EXPECT_TRUE(
        DescricaoCelula(Form->Jogo(), 3, 3).endsWith(QStringLiteral(", mudou desde o ponto")));
    Form->Grelha()->clearFocus();
    const QImage imagem = Form->Grelha()->grab().toImage();
    const QRect rect = Form->Grelha()->RectCelula(3, 3);
    // Looks along one line of pixels, 5 below the top and across the full width of the cell, so it
    // crosses the left and right sides of the outline wherever they are drawn.
    int laranja = 0;
    for (int x = rect.left(); x <= rect.right(); ++x)
        laranja += imagem.pixelColor(x, rect.top() + 5) == CoresCelula::DesdePonto;
    EXPECT_GT(laranja, 0);
    QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    EXPECT_EQ(Estado(3, 3), csWhite);
    EXPECT_EQ(Estado(0, 0), csBlack);
    EXPECT_EQ(Memo(), QStringLiteral("De volta ao ponto marcado: 1 célula reposta."));
    // Going back to the checkpoint is itself a move that can be undone: one undo brings (3, 3)
    // back to black.
    Form->Jogadas().Desfazer();
    EXPECT_EQ(Estado(3, 3), csBlack);
}

TEST_F(Ajudas, GradedHintsAndMistakesFirstAreOptions) {
    PorPuzzle(9, 5);
    Form->Accao("AccaoDicasGraduais")->trigger();
    Clicar("BitBtnDica");
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Olhe para a "))) << Memo().toStdString();
    // Unsaved moves serve as the sign that something was painted: the first two clicks only talk
    // and must leave none.
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    Clicar("BitBtnDica");
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    Clicar("BitBtnDica");
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar()); // only the third paints
    Form->Accao("AccaoDicasGraduais")->trigger();

    // A cell that is white in the solution, painted black on purpose. Graded hints are already
    // off, so a single click has to give the whole answer, and with mistakes first that answer is
    // this cell.
    const QPoint branca = PrimeiraCelula(csWhite);
    Form->Jogadas().AlternarCelula(branca.y(), branca.x());
    Form->Accao("AccaoErrosPrimeiro")->trigger();
    Clicar("BitBtnDica");
    EXPECT_TRUE(Memo().contains(QStringLiteral("não devia ser preta"))) << Memo().toStdString();
    EXPECT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()), acErrada);
    Form->Accao("AccaoErrosPrimeiro")->trigger();
}

TEST_F(Ajudas, WhereTheRulesStallTheHintGivesTheContradiction) {
    PorPuzzle(15, 1, odMuitoDificil);
    QString memo;
    // Asks for hints until one argues by contradiction. 225 is 15 x 15, one hint per cell, so the
    // loop ends even if that hint never comes, and the match below then fails with the last
    // message.
    for (int i = 0; i < 225 && !memo.contains(QStringLiteral(": se fosse ")); ++i) {
        Clicar("BitBtnDica");
        memo = Memo();
        ASSERT_FALSE(memo.contains(QStringLiteral("experimentar hipóteses")));
    }
    const QRegularExpressionMatch celula =
        QRegularExpression(QStringLiteral("^A célula da linha (\\d+), coluna (\\d+) tem de ser "
                                          "preta: .*se fosse "))
            .match(memo);
    ASSERT_TRUE(celula.hasMatch()) << memo.toStdString();
    // The message counts from 1 and the board from 0: "linha 3, coluna 5" is cell (2, 4).
    const int r = celula.captured(1).toInt() - 1;
    const int c = celula.captured(2).toInt() - 1;
    EXPECT_EQ(Form->Jogo().Aspecto(r, c), acDica);
    EXPECT_EQ(Estado(r, c), csBlack);
    int relacionadas = 0;
    // One index covers the board row by row: 37 is row 37 / 15 = 2, column 37 % 15 = 7.
    for (int i = 0; i < 15 * 15; ++i)
        relacionadas += Form->Jogo().Aspecto(i / 15, i % 15) == acRelacionada;
    EXPECT_GT(relacionadas, 0); // the cells of the rule the assumption breaks
}
