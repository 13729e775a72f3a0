// The explained solution's window: opened by its key, the steps as a tree with their sentences
// (a run of one cell's consequences as one item, an assumption's deductions beneath it), the board
// of the chosen item beside it with the rows' and columns' numbers, "Anterior" and "Seguinte",
// the walk from the player's board, and the player's board left alone.
#include "JanelaTeste.h"
#include "render/Coordenadas.h"
#include "ui/ComandosJanela.h"
#include "ui/JanelaExplicacao.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>

#include <functional>

using namespace ombrix;

namespace {

class Explicacao : public JanelaTeste {
protected:
    // Puts the puzzle of that size, level and seed on screen and opens its explanation by key.
    TFormExplicacao& Abrir(std::int32_t ATamanho, TOmbrixDificuldade ANivel,
                           std::uint64_t ASemente) {
        PorPuzzle(ATamanho, ASemente, ANivel);
        QTest::keySequence(Form.get(), AtalhosDe(ComandoJanela("AccaoExplicacao")).front());
        Esperar();
        EXPECT_NE(Form->Janelas().JanelaExplicacao(), nullptr);
        return *Form->Janelas().JanelaExplicacao();
    }
    static QTreeWidget* Lista(const TFormExplicacao& AJanela) {
        return AJanela.findChild<QTreeWidget*>(QStringLiteral("ListaPassos"));
    }
    static QPushButton* BotaoDe(const TFormExplicacao& AJanela, const char* ANome) {
        return AJanela.findChild<QPushButton*>(QString::fromLatin1(ANome));
    }
    // Every cell of the window's board as the chosen item's board has it.
    static void ConferirQuadro(const TFormExplicacao& AJanela) {
        const TNoExplicacao* no = AJanela.NoEscolhido();
        ASSERT_NE(no, nullptr);
        const TQuadroPasso quadro = QuadroDoNo(AJanela.Mostrada(), *no);
        const auto* tabuleiro = AJanela.findChild<TTabuleiroExplicado*>();
        const int n = AJanela.Mostrada().Tamanho;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const auto i = static_cast<std::size_t>(r * n + c);
                EXPECT_EQ(tabuleiro->Estado(r, c), quadro.Estados[i]) << r << "," << c;
                EXPECT_EQ(tabuleiro->Aspecto(r, c), quadro.Aspectos[i]) << r << "," << c;
            }
        }
    }
    // The first item, in the tree's order, that AQuer accepts; null when none does.
    static QTreeWidgetItem* Procurar(const TFormExplicacao& AJanela,
                                     const std::function<bool(const TNoExplicacao&)>& AQuer) {
        QTreeWidget* lista = Lista(AJanela);
        std::function<QTreeWidgetItem*(QTreeWidgetItem*)> procurar = [&](QTreeWidgetItem* AItem) {
            lista->setCurrentItem(AItem);
            if (AJanela.NoEscolhido() && AQuer(*AJanela.NoEscolhido()))
                return AItem;
            for (int i = 0; i < AItem->childCount(); ++i)
                if (QTreeWidgetItem* achado = procurar(AItem->child(i)))
                    return achado;
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* achado = procurar(lista->topLevelItem(i)))
                return achado;
        return nullptr;
    }
};

TEST_F(Explicacao, TheKeyOpensTheStepsAndTheBoardOfEachStep) {
    PorPuzzle(7, 3, odMuitoDificil);
    ClicarCelula(0, 0);
    const auto antes = Form->Jogo().Board()->Clone();
    QTest::keySequence(Form.get(), AtalhosDe(ComandoJanela("AccaoExplicacao")).front());
    Esperar();
    ASSERT_NE(Form->Janelas().JanelaExplicacao(), nullptr);
    [&] {
        TFormExplicacao& janela = *Form->Janelas().JanelaExplicacao();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_FALSE(janela.isModal());
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("OMBRIX | Explicação"));
        const TExplicacao& explicacao = janela.Explicacao();
        EXPECT_TRUE(explicacao.Completa);
        // The verdict opens the window.
        const auto* veredito = janela.findChild<QLabel*>(QStringLiteral("LabelVeredito"));
        ASSERT_NE(veredito, nullptr);
        EXPECT_TRUE(veredito->isVisible());
        EXPECT_TRUE(veredito->text().startsWith(QStringLiteral("Nível: Muito Difícil. A solução "
                                                               "leva 49 passos")))
            << veredito->text().toStdString();
        // The chosen step's whole sentence, which the list may cut short, stands over the board.
        EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("LabelFrase"))->text(),
                  QStringLiteral("1. ") + QString::fromStdString(explicacao.Passos[0].Frase));
        auto* lista = Lista(janela);
        EXPECT_EQ(lista->topLevelItemCount(),
                  static_cast<int>(ArvoreExplicacao(explicacao).size()));
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(0));
        EXPECT_EQ(lista->topLevelItem(0)->text(0),
                  QStringLiteral("1. ") + QString::fromStdString(explicacao.Passos[0].Frase));
        auto* tabuleiro = janela.findChild<TTabuleiroExplicado*>();
        // The arrows move through the items; the board shows the cells decided so far.
        QTest::keyClick(lista, Qt::Key_Down);
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));
        ConferirQuadro(janela);
        const TNoExplicacao& segundo = *janela.NoEscolhido();
        EXPECT_EQ(tabuleiro->Estado(segundo.Celula.Row, segundo.Celula.Col), segundo.Cor);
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
        janela.EscolherPasso(static_cast<int>(explicacao.Passos.size()) - 1);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                EXPECT_NE(tabuleiro->Estado(r, c), csUnset);
    }();
    // The board beside it still plays; the explanation is of the puzzle, not of the moves.
    ClicarCelula(0, 0);
    ClicarCelula(0, 0);
    EXPECT_TRUE(Form->Janelas().JanelaExplicacao()->isVisible());
    EXPECT_EQ(Form->Jogo().Board()->Celulas(), antes->Celulas());
    EXPECT_TRUE(Form->Jogo().HaJogadasPorGravar());
}

// "Anterior" and "Seguinte", their mnemonics and Alt with the arrows walk the items as the
// arrows of the tree do, from anywhere in the window; each is disabled at its end.
TEST_F(Explicacao, PreviousAndNextWalkTheItemsAndStopAtTheEnds) {
    TFormExplicacao& janela = Abrir(7, odDificil, 2);
    QTreeWidget* lista = Lista(janela);
    QPushButton* anterior = BotaoDe(janela, "BotaoAnterior");
    QPushButton* seguinte = BotaoDe(janela, "BotaoSeguinte");
    ASSERT_TRUE(anterior && seguinte);
    EXPECT_EQ(anterior->text(), QStringLiteral("&Anterior"));
    EXPECT_EQ(seguinte->text(), QStringLiteral("&Seguinte"));
    ASSERT_GT(lista->topLevelItemCount(), 3);
    // Its keys serve while it is the active window, as it is once opened.
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    EXPECT_FALSE(anterior->isEnabled());
    EXPECT_TRUE(seguinte->isEnabled());

    const struct {
        const char* Como;
        std::function<void()> Seguinte;
        std::function<void()> Anterior;
    } modos[] = {
        {"buttons", [&] { QTest::mouseClick(seguinte, Qt::LeftButton); },
         [&] { QTest::mouseClick(anterior, Qt::LeftButton); }},
        // A mnemonic clicks its button a moment later, as a pressed button shows.
        {"mnemonics",
         [&] {
             QSignalSpy clique(seguinte, &QPushButton::clicked);
             QTest::keyClick(&janela, Qt::Key_S, Qt::AltModifier);
             EXPECT_TRUE(clique.wait());
         },
         [&] {
             QSignalSpy clique(anterior, &QPushButton::clicked);
             QTest::keyClick(&janela, Qt::Key_A, Qt::AltModifier);
             if (anterior->isEnabled()) {
                 EXPECT_TRUE(clique.wait());
             }
         }},
        {"Alt and the arrows in the tree",
         [&] { QTest::keyClick(lista, Qt::Key_Right, Qt::AltModifier); },
         [&] { QTest::keyClick(lista, Qt::Key_Left, Qt::AltModifier); }},
        {"Alt and the arrows on a button",
         [&] { QTest::keyClick(anterior, Qt::Key_Right, Qt::AltModifier); },
         [&] { QTest::keyClick(anterior, Qt::Key_Left, Qt::AltModifier); }},
    };
    for (const auto& modo : modos) {
        SCOPED_TRACE(modo.Como);
        lista->setCurrentItem(lista->topLevelItem(0));
        modo.Seguinte();
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));
        ConferirQuadro(janela);
        EXPECT_TRUE(anterior->isEnabled());
        modo.Seguinte();
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(2));
        modo.Anterior();
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));
        modo.Anterior();
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(0));
        EXPECT_FALSE(anterior->isEnabled());
        modo.Anterior(); // nothing before the first
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(0));
    }
    // To the end: as many steps as the items in sight; the last one disables "Seguinte".
    lista->setCurrentItem(lista->topLevelItem(0));
    const int itens = lista->topLevelItemCount();
    for (int i = 1; i < itens; ++i)
        QTest::mouseClick(seguinte, Qt::LeftButton);
    EXPECT_EQ(lista->currentItem(), lista->topLevelItem(itens - 1));
    EXPECT_FALSE(seguinte->isEnabled());
    EXPECT_TRUE(anterior->isEnabled());
    // An item that opens at the end makes its children the next ones.
    QTreeWidgetItem* ultimoComFilhos = nullptr;
    for (int i = itens - 1; i >= 0 && !ultimoComFilhos; --i)
        if (lista->topLevelItem(i)->childCount() > 0)
            ultimoComFilhos = lista->topLevelItem(i);
    ASSERT_NE(ultimoComFilhos, nullptr);
    lista->setCurrentItem(ultimoComFilhos);
    ultimoComFilhos->setExpanded(true);
    QTest::keyClick(lista, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(lista->currentItem(), ultimoComFilhos->child(0));
}

// The board takes the room the window gives it, its cells square, with each row's and column's
// number in the margin above and left of them.
TEST_F(Explicacao, TheBoardGrowsWithTheWindowAndShowsTheRowsAndColumnsNumbers) {
    TFormExplicacao& janela = Abrir(9, odMedio, 4);
    auto* tabuleiro = janela.findChild<TTabuleiroExplicado*>();
    janela.resize(700, 450);
    QTest::qWait(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const int antes = tabuleiro->LadoCelula();
    janela.resize(1200, 900);
    QTest::qWait(0);
    QApplication::sendPostedEvents();
    EXPECT_GT(tabuleiro->LadoCelula(), antes * 3 / 2);
    const QRect primeira = tabuleiro->RectCelula(0, 0);
    const QRect ultima = tabuleiro->RectCelula(8, 8);
    EXPECT_EQ(primeira.width(), primeira.height());
    EXPECT_LE(ultima.right(), tabuleiro->width());
    EXPECT_LE(ultima.bottom(), tabuleiro->height());
    const QImage imagem = tabuleiro->grab().toImage();
    const QColor fundo = tabuleiro->palette().color(QPalette::Window);
    const auto comTinta = [&](const QRect& ARect) {
        for (int y = ARect.top(); y <= ARect.bottom(); ++y)
            for (int x = ARect.left(); x <= ARect.right(); ++x)
                if (imagem.pixelColor(x, y) != fundo)
                    return true;
        return false;
    };
    const int margem = MargemCoordenadas(tabuleiro->LadoCelula());
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const QRect coluna = tabuleiro->RectCelula(0, i);
        const QRect linha = tabuleiro->RectCelula(i, 0);
        EXPECT_TRUE(
            comTinta(coluna.translated(0, -margem).adjusted(2, 0, -2, -coluna.height() + margem)));
        EXPECT_TRUE(
            comTinta(linha.translated(-margem, 0).adjusted(0, 2, -linha.width() + margem, -2)));
    }
    EXPECT_FALSE(comTinta(QRect(primeira.topLeft() - QPoint(margem, margem), QSize(margem, margem))
                              .adjusted(1, 1, -1, -1)));
}

// A run of one cell's consequences is one item, captioned in one sentence, that opens to its
// steps; choosing it outlines every cell of the run. Every item reads as its sentence.
TEST_F(Explicacao, ARunOfOneCellsConsequencesIsOneItemThatOpensToItsSteps) {
    TFormExplicacao& janela = Abrir(9, odDificil, 42);
    QTreeWidget* lista = Lista(janela);
    QTreeWidgetItem* item =
        Procurar(janela, [](const TNoExplicacao& ANo) { return ANo.Tipo == tnConsequencias; });
    ASSERT_NE(item, nullptr);
    const TNoExplicacao& grupo = *janela.NoEscolhido();
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(item->text(0), QString::fromStdString(grupo.Frase));
    EXPECT_TRUE(item->text(0).endsWith(QStringLiteral("(%1 passos).").arg(grupo.Filhos.size())));
    ASSERT_EQ(item->childCount(), static_cast<int>(grupo.Filhos.size()));
    EXPECT_FALSE(item->isExpanded());
    for (int i = 0; i < item->childCount(); ++i) {
        const TNoExplicacao& filho = grupo.Filhos[static_cast<std::size_t>(i)];
        EXPECT_EQ(item->child(i)->text(0), QStringLiteral("%1. %2")
                                               .arg(filho.Lugar.Passo + 1)
                                               .arg(QString::fromStdString(filho.Frase)));
    }
    ConferirQuadro(janela);
    auto* tabuleiro = janela.findChild<TTabuleiroExplicado*>();
    for (const TNoExplicacao& filho : grupo.Filhos)
        EXPECT_EQ(tabuleiro->Aspecto(filho.Celula.Row, filho.Celula.Col), acDica);
    // The right arrow opens it, the down arrow goes to its first step.
    QTest::keyClick(lista, Qt::Key_Right);
    EXPECT_TRUE(item->isExpanded());
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentItem(), item->child(0));
    ConferirQuadro(janela);
    // What a screen reader reads: the tree by its name, each row by its sentence.
    QAccessibleInterface* arvore = QAccessible::queryAccessibleInterface(lista);
    ASSERT_NE(arvore, nullptr);
    EXPECT_EQ(arvore->text(QAccessible::Name), QStringLiteral("Passos da solução"));
    int lidos = 0;
    for (int i = 0; i < arvore->childCount(); ++i) {
        QAccessibleInterface* celula = arvore->child(i);
        if (celula->role() != QAccessible::TreeItem)
            continue;
        ++lidos;
        EXPECT_FALSE(celula->text(QAccessible::Name).isEmpty());
    }
    EXPECT_GT(lidos, lista->topLevelItemCount());
    QAccessibleInterface* primeiro =
        arvore->tableInterface() ? arvore->tableInterface()->cellAt(0, 0) : arvore->child(0);
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(primeiro->text(QAccessible::Name), lista->topLevelItem(0)->text(0));
}

// An assumption's deductions are its children, nested as they nest; choosing one shows the
// assumption's board as far as that deduction.
TEST_F(Explicacao, AnAssumptionsDeductionsAreItsChildrenWithItsBoardSoFar) {
    TFormExplicacao& janela = Abrir(9, odMuitoDificil, 5);
    const TExplicacao& explicacao = janela.Explicacao();
    QTreeWidgetItem* deducao = Procurar(janela, [](const TNoExplicacao& ANo) {
        return ANo.Tipo == tnPasso && ANo.Lugar.Deducoes.size() == 1 && ANo.Lugar.Deducoes[0] > 0;
    });
    ASSERT_NE(deducao, nullptr);
    const TNoExplicacao& no = *janela.NoEscolhido();
    // Its parent is the step by contradiction, or the run it sits in under that step.
    QTreeWidgetItem* passo = deducao->parent();
    ASSERT_NE(passo, nullptr);
    if (passo->parent())
        passo = passo->parent();
    EXPECT_EQ(passo->parent(), nullptr);
    EXPECT_TRUE(passo->text(0).startsWith(QStringLiteral("%1. ").arg(no.Lugar.Passo + 1)));
    EXPECT_EQ(deducao->text(0), QString::fromStdString(PassoEm(explicacao, no.Lugar).Frase));
    ConferirQuadro(janela);
    const THipoteseExplicada& hipotese = *explicacao.Passos[no.Lugar.Passo].Hipotese;
    auto* tabuleiro = janela.findChild<TTabuleiroExplicado*>();
    EXPECT_EQ(tabuleiro->Aspecto(hipotese.Celula.Row, hipotese.Celula.Col), acDica);
    EXPECT_EQ(tabuleiro->Estado(hipotese.Celula.Row, hipotese.Celula.Col), hipotese.Cor);
    const TPassoExplicado& depois = hipotese.Deducoes.back();
    if (depois.Celula != no.Celula) {
        EXPECT_EQ(tabuleiro->Estado(depois.Celula.Row, depois.Celula.Col), csUnset);
    }
    auto* legenda = janela.findChild<QLabel*>(QStringLiteral("LabelPasso"));
    EXPECT_TRUE(legenda->text().startsWith(
        QStringLiteral("Dentro da hipótese do passo %1:").arg(no.Lugar.Passo + 1)));
}

// "Do meu tabuleiro": the player's wrong cells named first, with the rule they break; then the
// steps from the right cells, which no step decides again; "Toda a solução" comes back. The
// player's board is not touched.
TEST_F(Explicacao, FromMyBoardTheWrongCellsComeFirstThenTheStepsFromTheRightOnes) {
    TFormExplicacao& janela = Abrir(7, odDificil, 2);
    const std::size_t inteira = janela.Explicacao().Passos.size();
    QPushButton* doTabuleiro = BotaoDe(janela, "BotaoDoMeuTabuleiro");
    QPushButton* tudo = BotaoDe(janela, "BotaoTodaSolucao");
    ASSERT_TRUE(doTabuleiro && tudo);
    EXPECT_TRUE(doTabuleiro->isEnabled());
    EXPECT_FALSE(tudo->isEnabled());
    // A right black cell, a wrong one beside it (a black cell's neighbours are white), and a
    // right mark.
    const QPoint preta = PrimeiraCelula(csBlack);
    const QPoint errada = preta.y() + 1 < 7 ? preta + QPoint(0, 1) : preta - QPoint(0, 1);
    Form->Jogadas().AlternarCelula(preta.y(), preta.x());
    Form->Jogadas().AlternarCelula(errada.y(), errada.x());
    QPoint marca(-1, -1);
    for (int i = 0; i < 49 && marca.x() < 0; ++i)
        if (Form->Jogo().Board()->GetSolution(i / 7, i % 7) == csWhite &&
            QPoint(i % 7, i / 7) != errada)
            marca = QPoint(i % 7, i / 7);
    Form->Jogadas().MarcarCelula(marca.y(), marca.x());
    const auto antes = Form->Jogo().Board()->Clone();

    QTest::mouseClick(doTabuleiro, Qt::LeftButton);
    Esperar();
    ASSERT_TRUE(janela.DoTabuleiro());
    EXPECT_FALSE(doTabuleiro->isEnabled());
    EXPECT_TRUE(tudo->isEnabled());
    const TExplicacao& desde = janela.Mostrada();
    const int n = desde.Tamanho;
    const auto conhecida = [&](QPoint ACelula) {
        return desde.Conhecidas[static_cast<std::size_t>(ACelula.y() * n + ACelula.x())];
    };
    EXPECT_EQ(conhecida(preta), csBlack);
    EXPECT_EQ(conhecida(marca), csWhite);
    EXPECT_EQ(conhecida(errada), csUnset);
    EXPECT_TRUE(desde.Completa);
    EXPECT_LT(desde.Passos.size(), inteira);
    for (const TPassoExplicado& passo : desde.Passos)
        EXPECT_EQ(
            desde.Conhecidas[static_cast<std::size_t>(passo.Celula.Row * n + passo.Celula.Col)],
            csUnset)
            << passo.Frase;
    QTreeWidget* lista = Lista(janela);
    EXPECT_EQ(lista->accessibleName(), QStringLiteral("Passos a partir do seu tabuleiro"));
    ASSERT_GT(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->currentItem(), lista->topLevelItem(0));
    EXPECT_EQ(lista->topLevelItem(0)->text(0),
              QStringLiteral("A célula da %1 não devia ser preta: na solução é branca. E toca na "
                             "preta da %2, o que a regra não deixa.")
                  .arg(QString::fromStdString(NomeCelula(errada.y(), errada.x())))
                  .arg(QString::fromStdString(NomeCelula(preta.y(), preta.x()))));
    auto* tabuleiro = janela.findChild<TTabuleiroExplicado*>();
    EXPECT_EQ(tabuleiro->Aspecto(errada.y(), errada.x()), acErrada);
    EXPECT_EQ(tabuleiro->Estado(errada.y(), errada.x()), csBlack);
    EXPECT_EQ(tabuleiro->Estado(marca.y(), marca.x()), csWhite);
    EXPECT_TRUE(lista->topLevelItem(1)->text(0).startsWith(QStringLiteral("1. ")));
    QTest::keyClick(lista, Qt::Key_Down);
    ConferirQuadro(janela);

    QTest::mouseClick(tudo, Qt::LeftButton);
    EXPECT_FALSE(janela.DoTabuleiro());
    EXPECT_EQ(lista->accessibleName(), QStringLiteral("Passos da solução"));
    EXPECT_EQ(lista->topLevelItemCount(),
              static_cast<int>(ArvoreExplicacao(janela.Explicacao()).size()));
    EXPECT_TRUE(doTabuleiro->isEnabled());
    EXPECT_EQ(Form->Jogo().Board()->Celulas(), antes->Celulas());
}

} // namespace

// The explanation stands beside the main window where the screen has room, as the help does, so
// that the board it explains stays in sight.
TEST_F(Explicacao, OpensBesideTheMainWindowWhereTheScreenHasRoom) {
    PorPuzzle(5, 1);
    DeixarEspacoADireita();
    TFormExplicacao& janela = Abrir(5, odMuitoDificil, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    ASSERT_LE(Form->frameGeometry().right() + janela.frameGeometry().width(),
              Form->screen()->availableGeometry().right())
        << "the case leaves no room";
    EsperarAoLadoDireito(janela);
}
