// What a screen reader gets through Qt's accessibility interfaces: the grid as a table of named
// cells, the events and spoken lines that keep the reader up to date, and names for the other
// controls.
#include "JanelaTeste.h"
#include "ui/ComandosJanela.h"
#include "ui/Dialogos.h"

#include <QAccessible>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <optional>
#include <vector>

using namespace ombrix;

namespace {

struct TEvento {
    QAccessible::Event Tipo;
    QObject* Objecto;
    int Filho;
    QString Aviso; // the line of a notification shown
};

std::vector<TEvento>& Eventos() {
    static std::vector<TEvento> eventos;
    return eventos;
}

void Registar(QAccessibleEvent* AEvento) {
    QString aviso;
    if (AEvento->type() == QAccessible::ObjectShow && !AEvento->object()) {
        QAccessibleInterface* objecto = AEvento->accessibleInterface();
        if (objecto && objecto->role() == QAccessible::Notification &&
            objecto->parent()->role() == QAccessible::StatusBar)
            aviso = objecto->text(QAccessible::Name);
    }
    Eventos().push_back({AEvento->type(), AEvento->object(), AEvento->child(), aviso});
}

// As a screen reader would switch it on; without one, Qt sends no accessibility event at all.
void Activar(bool AActiva) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(AActiva);
}

class Acessibilidade : public JanelaTeste {
protected:
    void SetUp() override {
        Activar(true);
        FAnterior = QAccessible::installUpdateHandler(&Registar);
        JanelaTeste::SetUp();
    }
    void TearDown() override {
        JanelaTeste::TearDown();
        QAccessible::installUpdateHandler(FAnterior);
        Activar(false);
        Eventos().clear();
    }

    QAccessibleInterface* Tabela() const {
        return QAccessible::queryAccessibleInterface(Form->Grelha());
    }
    QString NomeCelula(int ARow, int ACol) const {
        return Tabela()->tableInterface()->cellAt(ARow, ACol)->text(QAccessible::Name);
    }
    // What the cell should read: its position, number and shading, then what applies.
    QString Esperado(int ARow, int ACol, const char* AResto = "") const {
        const TOmbrixBoard& b = *Form->Jogo().Board();
        return QStringLiteral("linha %1, coluna %2: %3, %4%5")
            .arg(ARow + 1)
            .arg(ACol + 1)
            .arg(b.GetValue(ARow, ACol))
            .arg(b.GetState(ARow, ACol) == csBlack ? QStringLiteral("preta")
                                                   : QStringLiteral("branca"))
            .arg(QString::fromUtf8(AResto));
    }
    // The cells whose names changed since the events were last cleared, as (row, column).
    std::vector<QPoint> CelulasAnunciadas(QAccessible::Event ATipo) const {
        std::vector<QPoint> celulas;
        const int n = Form->Jogo().Board()->Size();
        for (const TEvento& e : Eventos())
            if (e.Tipo == ATipo && e.Objecto == Form->Grelha())
                celulas.emplace_back(e.Filho % n, e.Filho / n);
        return celulas;
    }
    // The lines spoken since the events were last cleared, once the window is idle.
    QStringList Avisos() const {
        QCoreApplication::processEvents();
        QStringList avisos;
        for (const TEvento& e : Eventos())
            if (!e.Aviso.isEmpty())
                avisos << e.Aviso;
        return avisos;
    }
    QString Informacao() const {
        return Form->findChild<QPlainTextEdit*>(QStringLiteral("MemoInformacao"))
            ->toPlainText()
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    void Tecla(Qt::Key ATecla) const { QTest::keyClick(Form->Grelha(), ATecla); }

private:
    QAccessible::UpdateHandler FAnterior = nullptr;
};

TEST_F(Acessibilidade, TheGridIsATableOfCells) {
    PorPuzzle(7, 3);
    QAccessibleInterface* tabela = Tabela();
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(tabela->role(), QAccessible::Table);
    EXPECT_EQ(tabela->text(QAccessible::Name), QStringLiteral("Tabuleiro"));
    ASSERT_NE(tabela->tableInterface(), nullptr);
    EXPECT_EQ(tabela->tableInterface()->rowCount(), 7);
    EXPECT_EQ(tabela->tableInterface()->columnCount(), 7);
    EXPECT_EQ(tabela->childCount(), 49);

    QAccessibleInterface* celula = tabela->tableInterface()->cellAt(2, 5);
    ASSERT_NE(celula, nullptr);
    EXPECT_EQ(celula->role(), QAccessible::Cell);
    EXPECT_EQ(celula->parent(), tabela);
    EXPECT_EQ(celula->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(celula->tableCellInterface()->columnIndex(), 5);
    EXPECT_EQ(tabela->indexOfChild(celula), 2 * 7 + 5);
    EXPECT_EQ(tabela->child(2 * 7 + 5), celula); // the same interface every time
    const QRect rect = Form->Grelha()->RectCelula(2, 5);
    EXPECT_EQ(celula->rect().center(), Form->Grelha()->mapToGlobal(rect.center()));
    EXPECT_EQ(tabela->childAt(celula->rect().center().x(), celula->rect().center().y()), celula);

    // A smaller board: the table shrinks and its old cells are gone.
    PorPuzzle(5, 1);
    EXPECT_EQ(tabela->tableInterface()->rowCount(), 5);
    EXPECT_EQ(tabela->childCount(), 25);
    EXPECT_EQ(tabela->tableInterface()->cellAt(6, 6), nullptr);
    EXPECT_EQ(
        tabela->tableInterface()->cellAt(4, 4)->text(QAccessible::Name).left(20),
        QStringLiteral("linha 5, coluna 5: %1").arg(Form->Jogo().Board()->GetValue(4, 4)).left(20));
}

TEST_F(Acessibilidade, CellsReadTheirShadingMarksHintAndSolution) {
    PorPuzzle(9, 3);
    const QPoint branca = PrimeiraCelula(csWhite);
    EXPECT_EQ(NomeCelula(0, 0), Esperado(0, 0));
    EXPECT_TRUE(NomeCelula(0, 0).startsWith(QStringLiteral("linha 1, coluna 1: ")));

    struct Passo {
        const char* Accao;
        std::function<void()> Fazer;
        QPoint Celula;
        const char* Resto;
    };
    const Passo passos[] = {
        {"toggle", [&] { ClicarCelula(branca.y(), branca.x()); }, branca, ""},
        {"verify", [&] { Clicar("BitBtnVerificar"); }, branca, ", errada"},
        {"toggle back", [&] { ClicarCelula(branca.y(), branca.x()); }, branca, ""},
        {"solution view", [&] { Clicar("BitBtnVerSolucao"); }, branca, ", solução: branca"},
        {"solution hidden", [&] { Clicar("BitBtnVerSolucao"); }, branca, ""},
    };
    for (const Passo& passo : passos) {
        passo.Fazer();
        EXPECT_EQ(NomeCelula(passo.Celula.y(), passo.Celula.x()),
                  Esperado(passo.Celula.y(), passo.Celula.x(), passo.Resto))
            << passo.Accao;
    }

    Clicar("BitBtnVerSolucao");
    const QPoint preta = PrimeiraCelula(csBlack);
    EXPECT_EQ(NomeCelula(preta.y(), preta.x()), Esperado(preta.y(), preta.x(), ", solução: preta"));
    Clicar("BitBtnVerSolucao");

    // The hint's cell and the cells that justify it, wherever they are.
    Clicar("BitBtnDica");
    const int n = Form->Jogo().Board()->Size();
    int dicas = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const TAspectoCelula aspecto = Form->Jogo().Aspecto(r, c);
            const char* resto = aspecto == acDica          ? ", dica"
                                : aspecto == acRelacionada ? ", justifica a dica"
                                                           : "";
            dicas += aspecto == acDica;
            EXPECT_EQ(NomeCelula(r, c), Esperado(r, c, resto));
        }
    EXPECT_EQ(dicas, 1);
}

TEST_F(Acessibilidade, ChangesMovesAndReportsReachTheReader) {
    PorPuzzle(7, 3);
    Form->Grelha()->setFocus();
    Form->Grelha()->DefinirCelulaActual(0, 0);
    Avisos();
    Eventos().clear();

    // Each move speaks the one cell it reaches; no focus event, which readers answer with the row.
    Tecla(Qt::Key_Right);
    EXPECT_EQ(Avisos(), QStringList{Esperado(0, 1)});
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Avisos(), (QStringList{Esperado(0, 1), Esperado(1, 1)}));
    EXPECT_TRUE(CelulasAnunciadas(QAccessible::Focus).empty());
    QAccessibleInterface* focada = Tabela()->focusChild();
    ASSERT_NE(focada, nullptr);
    EXPECT_EQ(focada, Tabela()->tableInterface()->cellAt(1, 1));
    EXPECT_TRUE(focada->state().focused);
    EXPECT_FALSE(Tabela()->tableInterface()->cellAt(0, 0)->state().focused);

    // As a player who cannot see plays: keys only, the focus staying on the grid.
    const auto atalho = [&](const char* ABotao) {
        return [=, this] {
            QTest::keySequence(Form->Grelha(), AtalhosDe(ComandoJanela(ABotao)).front());
            Form->Trabalho().Esperar();
        };
    };
    struct Caso {
        const char* Accao;
        std::function<void()> Fazer;
        std::optional<std::vector<QPoint>> Mudadas; // (column, row), where the case fixes them
        std::function<QStringList()> Ditas;
    };
    const auto celula = [&](int ARow, int ACol) {
        return [=, this] { return QStringList{Esperado(ARow, ACol)}; };
    };
    const auto relato = [&] { return QStringList{Informacao()}; };
    const Caso casos[] = {
        {"Space", [&] { Tecla(Qt::Key_Space); }, {{{1, 1}}}, celula(1, 1)},
        {"click", [&] { ClicarCelula(3, 4); }, {{{4, 3}}}, celula(3, 4)},
        {"undo",
         [&] {
             QTest::keySequence(Form->Grelha(), AtalhosDe(ComandoJanela("AccaoDesfazer")).front());
         },
         {{{4, 3}}},
         relato},
        {"redo",
         [&] {
             QTest::keySequence(Form->Grelha(), AtalhosDe(ComandoJanela("AccaoRefazer")).front());
         },
         {{{4, 3}}},
         relato},
        {"Verificar", atalho("BitBtnVerificar"), std::nullopt, relato},
        {"Limpar", atalho("BitBtnLimpar"), {{{1, 1}, {4, 3}}}, relato},
        {"Ver Solução", atalho("BitBtnVerSolucao"), std::nullopt, relato},
        {"Esconder Solução", atalho("BitBtnVerSolucao"), std::nullopt, relato},
    };
    for (const Caso& caso : casos) {
        Eventos().clear();
        caso.Fazer();
        if (caso.Mudadas) {
            EXPECT_EQ(CelulasAnunciadas(QAccessible::NameChanged), *caso.Mudadas) << caso.Accao;
        }
        const QStringList ditas = caso.Ditas();
        EXPECT_FALSE(ditas.front().isEmpty()) << caso.Accao;
        EXPECT_EQ(Avisos(), ditas) << caso.Accao;
        EXPECT_TRUE(Form->Grelha()->hasFocus()) << caso.Accao;
    }

    // A hint: its sentence, then the cell it moved to, which it shaded.
    Eventos().clear();
    atalho("BitBtnDica")();
    const QPoint dica(Form->Grelha()->ColunaActual(), Form->Grelha()->LinhaActual());
    EXPECT_EQ(Avisos(), (QStringList{Informacao(), Esperado(dica.y(), dica.x(), ", dica")}));

    // The grid getting the focus back speaks its current cell.
    Botao("BitBtnGerar")->setFocus();
    Eventos().clear();
    Form->Grelha()->setFocus();
    EXPECT_EQ(Avisos(), (QStringList{Esperado(dica.y(), dica.x(), ", dica")}));

    // A new board is a new table: the reader is told once, not cell by cell, then hears the report
    // and the first cell.
    Eventos().clear();
    Dialogos->Respostas = {1}; // the hint's move is not kept
    atalho("BitBtnGerar")();
    EXPECT_TRUE(CelulasAnunciadas(QAccessible::NameChanged).empty());
    const auto reposta = std::count_if(Eventos().begin(), Eventos().end(), [&](const TEvento& e) {
        return e.Tipo == QAccessible::TableModelChanged && e.Objecto == Form->Grelha();
    });
    EXPECT_EQ(reposta, 1);
    const QStringList ditas = Avisos();
    ASSERT_EQ(ditas.size(), 3) << ditas.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ditas[0].startsWith(QStringLiteral("A gerar puzzle"))) << ditas[0].toStdString();
    EXPECT_EQ(ditas[1], Informacao());
    EXPECT_EQ(ditas[2], Esperado(0, 0));
}

// The announcements hang under the window as a status bar, as readers look for them.
TEST_F(Acessibilidade, AnnouncementsAreNotificationsOfTheWindowsStatusBar) {
    QAccessibleInterface* janela = QAccessible::queryAccessibleInterface(Form.get());
    ASSERT_GT(janela->childCount(), 0);
    QAccessibleInterface* barra = janela->child(janela->childCount() - 1);
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->role(), QAccessible::StatusBar);
    EXPECT_EQ(barra->parent(), janela);
    EXPECT_EQ(janela->indexOfChild(barra), janela->childCount() - 1);
    EXPECT_TRUE(barra->rect().isEmpty()); // nothing on screen

    Clicar("BitBtnVerificar");
    ASSERT_EQ(barra->childCount(), 1);
    QAccessibleInterface* aviso = barra->child(0);
    EXPECT_EQ(aviso->role(), QAccessible::Notification);
    EXPECT_EQ(aviso->parent(), barra);
    EXPECT_EQ(aviso->text(QAccessible::Name), Informacao());
}

TEST_F(Acessibilidade, WindowsAndControlsHavePortugueseNames) {
    QAccessibleInterface* janela = QAccessible::queryAccessibleInterface(Form.get());
    EXPECT_EQ(janela->role(), QAccessible::Window);
    EXPECT_EQ(janela->text(QAccessible::Name), QStringLiteral("OMBRIX | by Quelmar"));
    auto* memo = Form->findChild<QPlainTextEdit*>(QStringLiteral("MemoInformacao"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Name),
              QStringLiteral("Informação"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Form->Grelha())
                     ->text(QAccessible::Description)
                     .isEmpty());
    // An information box is named with its text: a reader that names the box as it opens says
    // the text with it, whether or not it finds the text laid out yet.
    QMessageBox caixa(Form.get());
    PrepararInformacao(caixa, QStringLiteral("Parabéns!\nTempo: 0:05."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&caixa)->text(QAccessible::Name),
              QStringLiteral("Informação: Parabéns!\nTempo: 0:05."));

    // Every control the keyboard reaches is named, in every window.
    for (QWidget* w : std::initializer_list<QWidget*>{Form.get(), Configuracao, Ajuda, Sobre}) {
        for (QWidget* controlo : w->findChildren<QWidget*>()) {
            if (!(controlo->focusPolicy() & Qt::TabFocus) || !controlo->isVisibleTo(w) ||
                controlo->focusProxy())
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(controlo);
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << w->objectName().toStdString() << " " << controlo->metaObject()->className()
                << " " << controlo->objectName().toStdString();
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(
                  Configuracao->findChild<QWidget*>(QStringLiteral("SpinEditQuantidadeLote")))
                  ->text(QAccessible::Name),
              QStringLiteral("Quantidade"));
}

// The keyboard alone reaches the grid, every button and the information box, in that order.
TEST_F(Acessibilidade, TabVisitsTheGridTheButtonsAndTheInformation) {
    Form->Grelha()->setFocus();
    QStringList ordem{Form->Grelha()->objectName()};
    for (QWidget* w = Form->Grelha()->nextInFocusChain(); w != Form->Grelha();
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(Form.get()) && !w->focusProxy())
            ordem << w->objectName();
    QStringList esperada{QStringLiteral("StringGrid1")};
    for (const TComandoJanela& c : ComandosJanela)
        if (c.GrupoPainel >= 0)
            esperada << QString::fromUtf8(c.Nome);
    esperada << QStringLiteral("MemoInformacao");
    EXPECT_EQ(ordem, esperada);
}

} // namespace
