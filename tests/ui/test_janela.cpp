#include "JanelaTeste.h"

#include "render/PintorCelula.h"
#include "ui/Anunciador.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>

using namespace ombrix;

using Janela = JanelaTeste;

namespace {

const QString Replace = QStringLiteral(
    "O puzzle actual vai ser substituído.\nHá jogadas por gravar. Guardar antes de continuar?");
const QString Saida = QStringLiteral("Há jogadas por gravar. Guardar antes de sair?");

void EnviarTecla(QWidget* AAlvo, int ATecla, Qt::KeyboardModifiers AModificadores = {},
                 const QString& ATexto = {}, bool ARepeticao = false) {
    QKeyEvent evento(QEvent::KeyPress, ATecla, AModificadores, ATexto, ARepeticao);
    QApplication::sendEvent(AAlvo, &evento);
}

} // namespace

TEST_F(Janela, StartsWithANineByNineMediumPuzzleAllWhite) {
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("OMBRIX | by Quelmar"));
    EXPECT_EQ(Form->findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->text(),
              QStringLiteral("Seleccionado: 9x9 / Médio"));
    EXPECT_TRUE(Memo().isEmpty());
    ASSERT_EQ(Form->Jogo().Board()->Size(), 9);
    EXPECT_EQ(Form->Jogo().Dificuldade(), odMedio);
    EXPECT_EQ(Form->Jogo().Estado(), gsPlaying);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(Estado(r, c), csWhite);
            EXPECT_GE(Form->Jogo().Board()->GetValue(r, c), 1);
        }
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    const char* botoes[] = {"BitBtnGerar",      "BitBtnVerSolucao",     "BitBtnVerificar",
                            "BitBtnDica",       "BitBtnLimpar",         "BitBtnGuardar",
                            "BitBtnAbrir",      "BitBtnExportarPuzzle", "BitBtnExportarLote",
                            "BitBtnConfigurar", "BitBtnAjuda",          "BitBtnSobre",
                            "BitBtnSair"};
    for (const char* nome : botoes)
        EXPECT_TRUE(Botao(nome)->isEnabled()) << nome;
    EXPECT_EQ(Botao("BitBtnVerSolucao")->text(), QStringLiteral("Ver Solução"));
    // The initial window: the largest cells up to 64 pixels whose board, with the rows' and
    // columns' numbers along it, fits the grid's panel, centred there.
    const QSize vista =
        Form->findChild<QScrollArea*>(QStringLiteral("PanelGrelha"))->viewport()->size();
    const int m = std::min(vista.width(), vista.height());
    const int celula = Form->Grelha()->TamanhoCelula();
    const int lado = Form->Grelha()->Lado(celula);
    EXPECT_TRUE(Form->Grelha()->Coordenadas());
    EXPECT_LE(lado, m);
    EXPECT_TRUE(celula == 64 || Form->Grelha()->Lado(celula + 1) > m) << celula;
    EXPECT_EQ(Form->Grelha()->geometry(),
              QRect((vista.width() - lado) / 2, (vista.height() - lado) / 2, lado, lado));
    EXPECT_EQ(Form->Grelha()->RectCelula(0, 0).topLeft(),
              QPoint(lado - 9 * celula, lado - 9 * celula));
    EXPECT_EQ(Form->findChild<QLabel*>(QStringLiteral("LabelPuzzle"))->text(),
              QStringLiteral("Em jogo: 9x9 / Médio"));
}

// The captions are measured in the font the button really got: a fallback face wider than the
// one asked for (DejaVu Sans for "Segoe UI") once ran "Esconder Solução" over both edges. At the
// window's 12-pixel font, Liberation Sans leaves that caption a pixel or two on each side.
TEST_F(Janela, EveryButtonCaptionFitsItsButtonWithAMargin) {
    const QString familia = QFontInfo(Botao("BitBtnGerar")->font()).family();
    EXPECT_TRUE(familia == QStringLiteral("Segoe UI") ||
                familia == QStringLiteral("Liberation Sans"))
        << familia.toStdString();
    const auto verificar = [&] {
        for (const QPushButton* botao : Form->findChildren<QPushButton*>()) {
            const int icone = botao->icon().isNull() ? 0 : botao->iconSize().width() + 4;
            const int texto = botao->fontMetrics().horizontalAdvance(botao->text());
            EXPECT_LE(icone + texto + 2 * 1, botao->width())
                << botao->objectName().toStdString() << ": " << botao->text().toStdString();
        }
    };
    verificar();
    Clicar("BitBtnVerSolucao"); // the longest caption, "Esconder Solução"
    ASSERT_EQ(Botao("BitBtnVerSolucao")->text(), QStringLiteral("Esconder Solução"));
    verificar();
}

// Cells shrink with the view down to 20 pixels; below that the board scrolls, whole, never
// clipped, and the current cell is scrolled into sight.
TEST_F(Janela, GridCellsFollowThePanelBetweenTwentyAndSixtyFour) {
    struct Caso {
        std::int32_t N;
        QSize Painel;
        int Celula;
    } const casos[] = {
        {15, {724, 100}, 20}, {15, {200, 700}, 20},  {15, {724, 698}, 46},
        {12, {724, 698}, 58}, {7, {2000, 1500}, 64},
    };
    auto* painel = Form->findChild<QScrollArea*>(QStringLiteral("PanelGrelha"));
    // The cells alone, without the rows' and columns' numbers.
    Form->Accao("AccaoCoordenadas")->trigger();
    ASSERT_FALSE(Form->Grelha()->Coordenadas());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.N);
        PorPuzzle(caso.N, 1);
        painel->resize(caso.Painel);
        const int lado = caso.N * caso.Celula;
        EXPECT_EQ(Form->Grelha()->TamanhoCelula(), caso.Celula);
        EXPECT_EQ(Form->Grelha()->size(), QSize(lado, lado));
        // Inside the scrolled area: never above or left of it, centred where it is smaller.
        const QSize vista = painel->viewport()->size();
        const QPoint canto = Form->Grelha()->pos();
        EXPECT_EQ(canto.x(), std::max(0, (vista.width() - lado) / 2));
        EXPECT_EQ(canto.y(), std::max(0, (vista.height() - lado) / 2));
        EXPECT_EQ(painel->verticalScrollBar()->maximum() > 0, lado > caso.Painel.height());
        EXPECT_EQ(painel->horizontalScrollBar()->maximum() > 0, lado > caso.Painel.width());
    }
    // The board of 15 in a view 100 high: the last row comes into sight with the arrows.
    PorPuzzle(15, 1);
    painel->resize(724, 100);
    Form->Grelha()->setFocus();
    Form->Grelha()->DefinirCelulaActual(0, 0);
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(Form->Grelha(), Qt::Key_Down);
    const QRect ultima = Form->Grelha()->RectCelula(14, 0).translated(Form->Grelha()->pos());
    const int topo = painel->verticalScrollBar()->value();
    EXPECT_GE(ultima.top(), topo);
    EXPECT_LE(ultima.bottom(), topo + painel->viewport()->height());
}

// The rows' and columns' numbers on a 15 × 15 board, in a roomy view and at the smallest cells:
// their digits stand at least as tall as the same digits in the window's font, whole inside
// their margin, and the board with its margin still fits the view where the cells can shrink.
TEST_F(Janela, CoordinatesAreAtLeastAsTallAsTheWindowsText) {
    const QColor fundo = Form->Grelha()->palette().color(QPalette::Window);
    // The ink's bounding box within ARect of AImagem.
    const auto tinta = [&](const QImage& AImagem, const QRect& ARect) {
        QRect caixa;
        for (int y = ARect.top(); y <= ARect.bottom(); ++y)
            for (int x = ARect.left(); x <= ARect.right(); ++x)
                if (AImagem.pixelColor(x, y) != fundo)
                    caixa |= QRect(x, y, 1, 1);
        return caixa;
    };
    // "15" in the window's own font, as a label would show it.
    QImage referencia(200, 100, QImage::Format_RGB32);
    referencia.fill(fundo);
    {
        QPainter canvas(&referencia);
        canvas.setFont(Form->font());
        canvas.setPen(Form->Grelha()->palette().color(QPalette::WindowText));
        canvas.drawText(referencia.rect(), Qt::AlignCenter, QStringLiteral("15"));
    }
    const int alturaJanela = tinta(referencia, referencia.rect()).height();
    ASSERT_GT(alturaJanela, 0);

    auto* painel = Form->findChild<QScrollArea*>(QStringLiteral("PanelGrelha"));
    PorPuzzle(15, 1);
    ASSERT_TRUE(Form->Grelha()->Coordenadas());
    for (const QSize tamanho : {QSize(724, 698), QSize(724, 100)}) {
        SCOPED_TRACE(tamanho.height());
        painel->resize(tamanho);
        const int celula = Form->Grelha()->TamanhoCelula();
        const int margem = Form->Grelha()->RectCelula(0, 0).left();
        if (tamanho.height() < 15 * 20) {
            EXPECT_EQ(celula, 20);
        } else {
            EXPECT_LE(Form->Grelha()->Lado(celula), std::min(tamanho.width(), tamanho.height()));
        }
        const QImage grelha = Form->Grelha()->grab().toImage();
        const QRect sobreColuna(margem + 14 * celula, 0, celula, margem);
        const QRect aoLadoDaLinha(0, margem + 14 * celula, margem, celula);
        for (const QRect& lugar : {sobreColuna, aoLadoDaLinha}) {
            const QRect numero = tinta(grelha, lugar);
            EXPECT_GE(numero.height(), alturaJanela) << celula;
            // Whole: clear of every edge of its place, so nothing was clipped.
            EXPECT_TRUE(lugar.adjusted(1, 1, -1, -1).contains(numero)) << celula;
        }
    }
}

TEST_F(Janela, MouseAndKeyboardToggleCells) {
    ClicarCelula(2, 3);
    EXPECT_EQ(Estado(2, 3), csBlack);
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar());
    ClicarCelula(2, 3);
    EXPECT_EQ(Estado(2, 3), csWhite);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    // The right button marks a cell known white, and takes the mark off again.
    ClicarCelula(4, 4, Qt::RightButton);
    EXPECT_EQ(Estado(4, 4), csWhite);
    EXPECT_NE(DescricaoCelula(Form->Jogo(), 4, 4).indexOf(QStringLiteral(", marcada")), -1);
    ClicarCelula(4, 4, Qt::RightButton);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());

    TGrelhaOmbrix* grelha = Form->Grelha();
    grelha->setFocus();
    grelha->DefinirCelulaActual(0, 0);
    EnviarTecla(grelha, Qt::Key_Right);
    EnviarTecla(grelha, Qt::Key_Down);
    EXPECT_EQ(grelha->LinhaActual(), 1);
    EXPECT_EQ(grelha->ColunaActual(), 1);
    EnviarTecla(grelha, Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" "));
    EXPECT_EQ(Estado(1, 1), csBlack);
    EnviarTecla(grelha, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true); // auto-repeat
    EXPECT_EQ(Estado(1, 1), csWhite);
    EnviarTecla(grelha, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Estado(1, 1), csBlack);
    EnviarTecla(grelha, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Estado(1, 1), csWhite);
    for (const char* tecla : {"a", "7", "B"})
        EnviarTecla(grelha, Qt::Key_A, {}, QString::fromUtf8(tecla));
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    EnviarTecla(grelha, Qt::Key_Left);
    EnviarTecla(grelha, Qt::Key_Left);
    EnviarTecla(grelha, Qt::Key_Up);
    EnviarTecla(grelha, Qt::Key_Up);
    EXPECT_EQ(grelha->LinhaActual(), 0);
    EXPECT_EQ(grelha->ColunaActual(), 0);
}

TEST_F(Janela, SolutionViewBlocksPlayAndHidesMarks) {
    const QPoint branca = PrimeiraCelula(csWhite);
    ClicarCelula(branca.y(), branca.x()); // a wrong black
    Clicar("BitBtnVerificar");
    EXPECT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()), acErrada);

    Clicar("BitBtnVerSolucao");
    EXPECT_EQ(Form->Jogo().Estado(), gsSolutionShown);
    EXPECT_EQ(Botao("BitBtnVerSolucao")->text(), QStringLiteral("Esconder Solução"));
    EXPECT_EQ(Memo(), QStringLiteral("Solução revelada. Clique novamente para esconder."));
    EXPECT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()), acNormal);
    ClicarCelula(0, 0);
    EnviarTecla(Form->Grelha(), Qt::Key_Space, {}, QStringLiteral(" "));
    Clicar("BitBtnDica");
    EXPECT_EQ(Estado(0, 0), branca == QPoint(0, 0) ? csBlack : csWhite);
    Clicar("BitBtnVerificar");
    EXPECT_EQ(Memo(),
              QStringLiteral("A solução já está visível — verificar não faz sentido agora."));

    Clicar("BitBtnVerSolucao");
    EXPECT_EQ(Form->Jogo().Estado(), gsPlaying);
    EXPECT_EQ(Memo(),
              QStringLiteral("Solução escondida — as suas jogadas continuam como estavam."));
    EXPECT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()), acErrada); // marks come back

    Clicar("BitBtnVerSolucao");
    Clicar("BitBtnLimpar");
    EXPECT_EQ(Form->Jogo().Estado(), gsPlaying);
    EXPECT_EQ(Botao("BitBtnVerSolucao")->text(), QStringLiteral("Ver Solução"));
    EXPECT_EQ(Estado(branca.y(), branca.x()), csWhite);
    EXPECT_EQ(Memo(),
              QStringLiteral("Puzzle limpo — a solução mantém-se, só as jogadas foram apagadas."));
}

TEST_F(Janela, VerifyMarksWrongBlacksAndCongratulates) {
    Clicar("BitBtnVerificar");
    EXPECT_EQ(Memo(), QStringLiteral(
                          "Nenhuma preta mal colocada — mas o puzzle ainda não está resolvido."));

    const QPoint branca = PrimeiraCelula(csWhite);
    ClicarCelula(branca.y(), branca.x());
    Clicar("BitBtnVerificar");
    EXPECT_EQ(Memo(), QStringLiteral("Pretas mal colocadas: 1 (assinaladas a vermelho)."));
    EXPECT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()), acErrada);
    // The wrong cell is painted red.
    const QImage imagem = Form->Grelha()->grab().toImage();
    const QRect rect = Form->Grelha()->RectCelula(branca.y(), branca.x());
    EXPECT_EQ(imagem.pixelColor(rect.left() + 5, rect.top() + 5), CoresCelula::FundoErrada);
    ClicarCelula(branca.y(), branca.x()); // toggling clears that mark
    EXPECT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()), acNormal);

    // The move that completes the puzzle is congratulated at once, with the time and hints, by
    // the box alone: a screen reader hears the box, and would hear the lines twice if they were
    // announced as well.
    QSignalSpy anunciadas(Form->findChild<TAnunciador*>(), &TAnunciador::Anunciado);
    PintarSolucao();
    EXPECT_EQ(Form->Jogo().Estado(), gsSolved);
    ASSERT_EQ(Dialogos->Informacoes.size(), 1u);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Parabéns! Puzzle resolvido correctamente.\n"
                                                  "Tempo: \\d+:\\d\\d\\. 0 dicas usadas\\.$"))
                    .match(Dialogos->Informacoes[0])
                    .hasMatch())
        << Dialogos->Informacoes[0].toStdString();
    Clicar("BitBtnVerificar");
    EXPECT_EQ(Form->Jogo().Estado(), gsSolved);
    EXPECT_EQ(Memo(), QStringLiteral("Parabéns! Puzzle resolvido correctamente."));
    ASSERT_EQ(Dialogos->Informacoes.size(), 2u);
    EXPECT_EQ(Dialogos->Informacoes[1],
              QStringLiteral("Parabéns! Puzzle resolvido correctamente."));
    for (const QList<QVariant>& anunciada : anunciadas)
        EXPECT_FALSE(anunciada.front().toString().contains(QStringLiteral("Parabéns")))
            << anunciada.front().toString().toStdString();

    // Solved with unsaved moves: a new puzzle comes without a question...
    Clicar("BitBtnGerar");
    Esperar();
    EXPECT_TRUE(Dialogos->Perguntas.empty());
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Puzzle gerado: 9x9 / Médio. Tempo: ")));
}

// A report longer than the box is shown from its start, where a hint names its cell.
TEST_F(Janela, ALongReportIsShownFromItsStart) {
    auto* memo = Form->findChild<QPlainTextEdit*>(QStringLiteral("MemoInformacao"));
    memo->setFixedHeight(memo->minimumHeight());
    QApplication::processEvents();
    const QString longa = QStringLiteral("A célula da linha 2, coluna 3 tem de ser preta. ") +
                          QStringLiteral("E mais uma razão que a explica. ").repeated(30);
    Form->Relatar({QStringLiteral("Primeira linha."), longa});
    QApplication::processEvents();
    ASSERT_GT(memo->verticalScrollBar()->maximum(), 0) << "the case needs a report to scroll";
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Primeira linha.\n") + longa);
}

TEST_F(Janela, HintPaintsTheCellAndOutlinesItsReasons) {
    // The first seed whose first hint is justified by a pair, so that two cells are outlined.
    TOmbrixDica dica;
    for (std::uint64_t semente = 1; semente <= 50 && dica.Outra.Row < 0; ++semente) {
        PorPuzzle(9, semente);
        dica = TOmbrixEngine().Dica(*Form->Jogo().Board());
    }
    ASSERT_TRUE(dica.Explicada);
    ASSERT_GE(dica.Outra.Row, 0);
    Clicar("BitBtnDica");
    EXPECT_EQ(Memo(), QString::fromStdString(dica.Frase));
    EXPECT_EQ(Estado(dica.Celula.Row, dica.Celula.Col), csBlack);
    EXPECT_EQ(Form->Jogo().Aspecto(dica.Celula.Row, dica.Celula.Col), acDica);
    EXPECT_EQ(Form->Jogo().Aspecto(dica.Relacionada.Row, dica.Relacionada.Col), acRelacionada);
    EXPECT_EQ(Form->Jogo().Aspecto(dica.Outra.Row, dica.Outra.Col), acRelacionada);
    EXPECT_EQ(Form->Grelha()->LinhaActual(), dica.Celula.Row);
    EXPECT_EQ(Form->Grelha()->ColunaActual(), dica.Celula.Col);
    EXPECT_EQ(Form->Jogo().Estado(), gsPlaying);
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar());
    Form->Grelha()->clearFocus(); // the focus outline would cover the hint's
    const QImage imagem = Form->Grelha()->grab().toImage();
    const QRect rect = Form->Grelha()->RectCelula(dica.Celula.Row, dica.Celula.Col);
    EXPECT_EQ(imagem.pixelColor(rect.left() + 2, rect.center().y()), CoresCelula::Dica);

    ClicarCelula(8, 8); // any toggle hides the outlines
    EXPECT_EQ(Form->Jogo().Aspecto(dica.Celula.Row, dica.Celula.Col), acNormal);

    // Solved by hints: the last one is congratulated, its outlines gone.
    Clicar("BitBtnLimpar");
    for (int i = 0; i < 81 && Form->Jogo().Estado() != gsSolved; ++i)
        Clicar("BitBtnDica");
    EXPECT_EQ(Form->Jogo().Estado(), gsSolved);
    EXPECT_EQ(Form->Jogo().Aspecto(dica.Celula.Row, dica.Celula.Col), acNormal);
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Parabéns! Puzzle resolvido correctamente.\n")))
        << Memo().toStdString();
    EXPECT_NE(Memo().indexOf(QStringLiteral("dicas usadas")), -1);
    ASSERT_EQ(Dialogos->Informacoes.size(), 1u);
}

TEST_F(Janela, GenerateAsksBeforeLosingMoves) {
    ClicarCelula(0, 0);
    const TOmbrixBoard* antes = Form->Jogo().Board();
    Dialogos->Respostas = {2}; // Cancelar
    Clicar("BitBtnGerar");
    Esperar();
    ASSERT_EQ(Dialogos->Perguntas.size(), 1u);
    EXPECT_EQ(Dialogos->Perguntas[0].Texto, Replace);
    EXPECT_EQ(
        Dialogos->Perguntas[0].Botoes,
        (QStringList{QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(Form->Jogo().Board(), antes);

    Dialogos->Respostas = {0}; // Sim, then the save dialog is cancelled
    Dialogos->Ficheiros = {QString()};
    Clicar("BitBtnGerar");
    Esperar();
    EXPECT_EQ(Form->Jogo().Board(), antes);
    EXPECT_EQ(Estado(0, 0), csBlack);

    Dialogos->Respostas = {1}; // Não
    Clicar("BitBtnGerar");
    Esperar();
    EXPECT_NE(Form->Jogo().Board(), antes);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^Puzzle gerado: 9x9 / Médio\. Tempo: \d+,\ds\.$)"))
            .match(Memo())
            .hasMatch())
        << Memo().toStdString();
}

// Whatever the user's locale: the words around it are Portuguese.
TEST_F(Janela, ElapsedTimeIsWrittenWithADecimalComma) {
    Clicar("BitBtnGerar");
    Esperar();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(Tempo: \d+,\ds\.$)")).match(Memo()).hasMatch())
        << Memo().toStdString();
}

// After a game is opened, "Guardar como…" and the PDF's dialog open in the game's folder, not in
// the last one chosen for their kind.
TEST_F(Janela, SaveDialogsStartInTheOpenGamesFolder) {
    ASSERT_TRUE(QDir(Pasta.path()).mkpath(QStringLiteral("jogos")));
    const QString jogo = Caminho("jogos/aberto.obx");
    Form->Jogo().Guardar(CaminhoSistema(jogo));
    Form->Definicoes().DefinirTexto(dfPastaPdf, Caminho("outra"));
    Form->Ficheiros().AbrirFicheiroIndicado(jogo);
    ASSERT_EQ(Form->Jogo().Ficheiro(), CaminhoSistema(jogo));
    Dialogos->Ficheiros = {QString(), QString()}; // both dialogs cancelled
    Form->Accao("AccaoGuardarComo")->trigger();
    Clicar("BitBtnExportarPuzzle");
    ASSERT_EQ(Dialogos->FicheirosPedidos.size(), 2u);
    for (const TDialogoFicheiro& pedido : Dialogos->FicheirosPedidos)
        EXPECT_EQ(QDir(pedido.Pasta), QDir(Caminho("jogos"))) << pedido.Filtro.toStdString();
}

// A size or place kept from a larger screen, or a window too large for this one, is brought
// within the screen's free area whole, the status bar included.
TEST_F(Janela, TheWholeWindowIsBroughtWithinTheScreen) {
    const QRect livre = Form->screen()->availableGeometry();
    ASSERT_TRUE(QRect(livre.topLeft(), Form->minimumSizeHint()).height() <= livre.height());
    const struct {
        QPoint Canto;
        QSize Tamanho;
    } casos[] = {
        {{0, 0}, livre.size() + QSize(900, 700)},
        {livre.bottomRight() - QPoint(100, 100), {600, 400}},
        {{-500, -300}, {600, 400}},
    };
    for (const auto& caso : casos) {
        Form->resize(caso.Tamanho);
        Form->move(caso.Canto);
        Form->TrazerParaOEcra();
        EXPECT_TRUE(livre.contains(Form->frameGeometry()))
            << Form->frameGeometry().x() << "," << Form->frameGeometry().y() << " "
            << Form->frameGeometry().width() << "x" << Form->frameGeometry().height();
        EXPECT_TRUE(
            livre.contains(Form->statusBar()->geometry().translated(Form->geometry().topLeft())));
    }
}

TEST_F(Janela, SaveOpenAndTheirFailures) {
    ClicarCelula(1, 1);
    const QString ficheiro = Caminho("jogo.obx");
    Dialogos->Ficheiros = {ficheiro};
    Clicar("BitBtnGuardar");
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle guardado: jogo.obx"));
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    ASSERT_EQ(Dialogos->FicheirosPedidos.size(), 1u);
    EXPECT_EQ(Dialogos->FicheirosPedidos[0].Filtro, QStringLiteral("Ombrix (*.obx)"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("OMBRIX | by Quelmar — jogo.obx[*]"));
    EXPECT_FALSE(Form->isWindowModified());

    // A game that has its file is saved in place: no dialog, no question.
    ClicarCelula(2, 2);
    EXPECT_TRUE(Form->isWindowModified());
    Clicar("BitBtnGuardar");
    EXPECT_EQ(Dialogos->FicheirosPedidos.size(), 1u);
    EXPECT_TRUE(Dialogos->Perguntas.empty());
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    EXPECT_FALSE(Form->isWindowModified());

    // "Guardar como" always asks, reopening with the name chosen last time; "Não" to
    // overwriting writes nothing.
    ClicarCelula(3, 3);
    Dialogos->Ficheiros = {ficheiro};
    Dialogos->Respostas = {1};
    QTest::keySequence(Form.get(), AtalhosDe(ComandoJanela("AccaoGuardarComo")).front());
    EXPECT_EQ(Dialogos->FicheirosPedidos[1].Ficheiro, ficheiro);
    EXPECT_EQ(Dialogos->Perguntas.back().Texto,
              QStringLiteral("O ficheiro \"jogo.obx\" já existe. Substituir?"));
    EXPECT_EQ(Dialogos->Perguntas.back().Botoes,
              (QStringList{QStringLiteral("Sim"), QStringLiteral("Não")}));
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle guardado: jogo.obx")); // nothing new reported
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar());

    Dialogos->Ficheiros = {Caminho("nao-existe/jogo.obx")};
    Form->Ficheiros().GuardarComo();
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Não foi possível guardar o ficheiro.\n")))
        << Memo().toStdString();
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar());
    EXPECT_EQ(NomeQt(Form->Jogo().Ficheiro()), ficheiro); // a failed save keeps the game's file

    // Opening: the unsaved moves are asked about first ("Não"), then the file is read.
    Dialogos->Respostas = {1};
    Dialogos->Ficheiros = {ficheiro};
    Clicar("BitBtnAbrir");
    EXPECT_EQ(Dialogos->Perguntas.back().Texto, Replace);
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle aberto: jogo.obx (9x9 / Médio)"));
    EXPECT_EQ(Estado(1, 1), csBlack);
    EXPECT_EQ(Estado(2, 2), csBlack);
    EXPECT_EQ(Estado(3, 3), csWhite);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());

    QFile estragado(Caminho("estragado.obx"));
    ASSERT_TRUE(estragado.open(QIODevice::WriteOnly));
    estragado.write("[OMBRIX tamanho=16 dificuldade=1]\r\n");
    estragado.close();
    const TOmbrixBoard* antes = Form->Jogo().Board();
    Dialogos->Ficheiros = {estragado.fileName()};
    Clicar("BitBtnAbrir");
    EXPECT_EQ(Memo(), QStringLiteral("Não foi possível abrir este ficheiro.\nCabeçalho .obx "
                                     "inválido — tamanho=16 fora do intervalo."));
    EXPECT_EQ(Form->Jogo().Board(), antes);

    // "Limpar" on a file that held moves leaves unsaved moves.
    Clicar("BitBtnLimpar");
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar());
}

// What the file manager runs on a double click: the game opens as "Abrir" would open it, and
// the dialogs start in its folder.
TEST_F(Janela, OpensTheGameGivenOnTheCommandLine) {
    ASSERT_TRUE(QDir(Pasta.path()).mkdir(QStringLiteral("jogos")));
    const QString ficheiro = Caminho("jogos/sete.obx");
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto board = gerador.Gerar(7, 3, resultado);
    ASSERT_TRUE(board);
    TOmbrixEngine().GuardarFicheiro(*board, odDificil, QFile::encodeName(ficheiro).toStdString());

    const TOmbrixBoard* gerado = Form->Jogo().Board();
    Form->Ficheiros().AbrirFicheiroIndicado(Caminho("jogos/nao-existe.obx"));
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("Não foi possível abrir este ficheiro.\n")))
        << Memo().toStdString();
    EXPECT_EQ(Form->Jogo().Board(), gerado);

    Form->Ficheiros().AbrirFicheiroIndicado(ficheiro);
    Esperar();
    EXPECT_TRUE(Dialogos->Perguntas.empty());
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle aberto: sete.obx (7x7 / Difícil)"));
    EXPECT_EQ(Form->Jogo().Board()->Size(), 7);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());

    const QString pasta = Caminho("jogos") + QLatin1Char('/');
    Dialogos->Ficheiros = {QString(), QString(), QString()};
    Clicar("BitBtnAbrir");
    Form->Ficheiros().GuardarComo(); // "Guardar" writes the game's own file, without a dialog
    Clicar("BitBtnExportarPuzzle");
    ASSERT_EQ(Dialogos->FicheirosPedidos.size(), 3u);
    EXPECT_EQ(Dialogos->FicheirosPedidos[0].Ficheiro, ficheiro);
    EXPECT_EQ(Dialogos->FicheirosPedidos[1].Ficheiro, pasta);
    EXPECT_EQ(Dialogos->FicheirosPedidos[2].Ficheiro, pasta);
}

// A grid of numbers from a book, opened as a text file or pasted: played with its solution and
// measured level when it has one solution, refused with the reason otherwise.
TEST_F(Janela, ImportsGridsFromTextFilesAndTheClipboard) {
    const QByteArray nove = "885131479\n781853497\n973235863\n192842734\n466497928\n"
                            "368754931\n237782118\n245569187\n179648647\n";
    QFile grelha(Caminho("grelha.txt"));
    ASSERT_TRUE(grelha.open(QIODevice::WriteOnly));
    grelha.write(nove);
    grelha.close();

    ClicarCelula(0, 0);
    Dialogos->Respostas = {1};
    Dialogos->Ficheiros = {grelha.fileName()};
    Clicar("BitBtnAbrir");
    EXPECT_EQ(Dialogos->Perguntas.back().Texto, Replace);
    // Every kind it opens first, then each alone; the pictures' filter, when the program reads
    // them, stands between (test_editor_foto.cpp).
    EXPECT_TRUE(Dialogos->FicheirosPedidos.back().Filtro.startsWith(
        QStringLiteral("Puzzles (*.obx *.txt")));
    EXPECT_TRUE(Dialogos->FicheirosPedidos.back().Filtro.contains(
        QStringLiteral(");;Ombrix (*.obx);;Grelha de números (*.txt);;")));
    EXPECT_TRUE(Dialogos->FicheirosPedidos.back().Filtro.endsWith(
        QStringLiteral(";;Todos os ficheiros (*)")));
    EXPECT_EQ(Memo(), QStringLiteral("Grelha importada: grelha.txt (9x9 / Difícil)"));
    EXPECT_EQ(Form->Jogo().Dificuldade(), odDificil);
    EXPECT_EQ(Form->Jogo().Board()->GetValue(0, 0), 8);
    EXPECT_EQ(Form->Jogo().Board()->GetSolution(0, 1), csBlack);
    EXPECT_EQ(Estado(0, 0), csWhite);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
    Clicar("BitBtnDica"); // hints work on it as on a generated puzzle
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar());

    // Refused: the game on screen stays, whatever the reason.
    const TOmbrixBoard* antes = Form->Jogo().Board();
    const std::pair<const char*, QString> recusadas[] = {
        {"123\n231\n312\n", QStringLiteral("Este puzzle tem mais de uma solução.")},
        {"11\n11\n", QStringLiteral("Este puzzle não tem solução.")},
        {"1 2\n2 x\n", QStringLiteral("Linha 2: \"x\" não é um número.")},
        {nullptr, QStringLiteral("O texto colado é demasiado grande (mais de 1 MiB).")},
    };
    for (const auto& [texto, motivo] : recusadas) {
        // nullptr: a clipboard one byte past a grid file's bound.
        QGuiApplication::clipboard()->setText(texto ? QString::fromUtf8(texto)
                                                    : QString(1024 * 1024 + 1, QLatin1Char('1')));
        Dialogos->Respostas = {1};
        QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+V")));
        Esperar();
        EXPECT_EQ(Memo(), QStringLiteral("Não foi possível importar a grelha.\n") + motivo);
        EXPECT_EQ(Form->Jogo().Board(), antes);
    }
    QGuiApplication::clipboard()->setText(QString::fromLatin1(nove));
    Dialogos->Respostas = {1};
    QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+V")));
    Esperar();
    EXPECT_EQ(Memo(), QStringLiteral("Grelha colada: 9x9 / Difícil"));
    EXPECT_NE(Form->Jogo().Board(), antes);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());

    // Chosen with "Todos os ficheiros", a file named otherwise is a grid when it reads as one,
    // and a game otherwise.
    ASSERT_TRUE(QFile::copy(grelha.fileName(), Caminho("grelha")));
    Dialogos->Ficheiros = {Caminho("grelha")};
    Clicar("BitBtnAbrir");
    EXPECT_EQ(Memo(), QStringLiteral("Grelha importada: grelha (9x9 / Difícil)"));
    Dialogos->Ficheiros = {Caminho("jogo.gravado")};
    Clicar("BitBtnGuardar");
    Dialogos->Ficheiros = {Caminho("jogo.gravado")};
    Clicar("BitBtnAbrir");
    EXPECT_EQ(Memo(), QStringLiteral("Puzzle aberto: jogo.gravado (9x9 / Difícil)"));
}

TEST_F(Janela, ClosingAsksAboutUnsavedMovesEveryWay) {
    ClicarCelula(0, 0);
    Dialogos->Respostas = {2}; // Cancelar
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(Dialogos->Perguntas.back().Texto, Saida);

    Dialogos->Respostas = {0}; // Sim, but the save dialog is cancelled
    Dialogos->Ficheiros = {QString()};
    Clicar("BitBtnSair");
    EXPECT_TRUE(Form->isVisible());

    Dialogos->Respostas = {0}; // Sim and saved: the window closes
    Dialogos->Ficheiros = {Caminho("fim.obx")};
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(QFile::exists(Caminho("fim.obx")));
}

TEST_F(Janela, SolvedPuzzleStillAsksOnClose) {
    PintarSolucao();
    Clicar("BitBtnVerificar");
    ASSERT_EQ(Form->Jogo().Estado(), gsSolved);
    Dialogos->Respostas = {1}; // Não: close without saving
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(Dialogos->Perguntas.size(), 1u);
}

TEST_F(Janela, NoQuestionWithoutMoves) {
    ClicarCelula(3, 3);
    ClicarCelula(3, 3);
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(Dialogos->Perguntas.empty());
}
