// Undo, redo and the keyboard shortcuts of the commands, in the real window.
#include "JanelaTeste.h"

#include "ui/ComandosJanela.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <functional>
#include <vector>

using namespace ombrix;

namespace {

// Puts the real window in front before each test, because Qt delivers a window's shortcuts only
// while that window is active. The keys go to the grid, as they do when someone is playing.
class Desfazer : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // Ctrl is the default modifier, so Tecla(Qt::Key_Z) is Ctrl+Z.
    void Tecla(Qt::Key ATecla, Qt::KeyboardModifiers AModificadores = Qt::ControlModifier) {
        QTest::keyClick(Form->Grelha(), ATecla, AModificadores);
    }
};

using Atalhos = Desfazer;

} // namespace

TEST_F(Desfazer, EveryChangeOfTheShadingCanBeTakenBackAndRedone) {
    PorPuzzle(7, 11);
    // A QPoint holds the column in x and the row in y, while the helpers take the row first; hence
    // y() before x() in the calls below.
    const QPoint branca = PrimeiraCelula(csWhite); // black there is a mistake
    const QPoint preta = PrimeiraCelula(csBlack);
    QPoint dica(-1, -1);

    // After each step: the two cells, the red mark on the white one, the hint's cell, the
    // state and whether a move is unsaved.
    struct Passo {
        // The expected values describe the window after Accao has run. Each step starts from what
        // the previous one left, so steps cannot be reordered or dropped without working out the
        // later ones again.
        const char* Nome;
        std::function<void()> Accao;
        TCellState Branca, Preta;
        bool Marca;
        TCellState Dica; // csUnset: no hint given yet
        TGameState Estado;
        // This depends on the shading compared with the saved one, not on how many moves were
        // made. Undoing back to the start or clearing gives false. After saving, an undo gives
        // true and the redo that follows gives false again.
        bool PorGravar;
    };
    const QString ficheiro = Caminho("jogo.obx");
    // The first steps trace the history: two toggles make both cells black, two undos make them
    // white again, and two redos restore both. The red mark put by verifying survives an undo of
    // the other cell, goes when its own cell is undone, and does not return with the redo.
    const std::vector<Passo> passos = {
        {"toggle the white", [&] { ClicarCelula(branca.y(), branca.x()); }, csBlack, csWhite, false,
         csUnset, gsPlaying, true},
        {"verify", [&] { Clicar("BitBtnVerificar"); }, csBlack, csWhite, true, csUnset, gsPlaying,
         true},
        {"toggle the black", [&] { ClicarCelula(preta.y(), preta.x()); }, csBlack, csBlack, true,
         csUnset, gsPlaying, true},
        {"undo keeps the other cell's mark", [&] { Tecla(Qt::Key_Z); }, csBlack, csWhite, true,
         csUnset, gsPlaying, true},
        {"undo back to the saved shading", [&] { Tecla(Qt::Key_Z); }, csWhite, csWhite, false,
         csUnset, gsPlaying, false},
        {"undo with nothing left", [&] { Tecla(Qt::Key_Z); }, csWhite, csWhite, false, csUnset,
         gsPlaying, false},
        {"redo with Ctrl+Y", [&] { Tecla(Qt::Key_Y); }, csBlack, csWhite, false, csUnset, gsPlaying,
         true},
        {"redo with Ctrl+Shift+Z",
         [&] { Tecla(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, csBlack, csBlack,
         false, csUnset, gsPlaying, true},
        {"clear", [&] { Clicar("BitBtnLimpar"); }, csWhite, csWhite, false, csUnset, gsPlaying,
         false},
        {"undo the clearing in one step", [&] { Tecla(Qt::Key_Z); }, csBlack, csBlack, false,
         csUnset, gsPlaying, true},
        {"save",
         [&] {
             // The name is queued because the first save of this game asks for a file. Saving does
             // not empty the history: the next step undoes a move made before it.
             Dialogos->Ficheiros = {ficheiro};
             Tecla(Qt::Key_S);
         },
         csBlack, csBlack, false, csUnset, gsPlaying, false},
        {"undo after saving", [&] { Tecla(Qt::Key_Z); }, csBlack, csWhite, false, csUnset,
         gsPlaying, true},
        {"redo to the saved shading", [&] { Tecla(Qt::Key_Y); }, csBlack, csBlack, false, csUnset,
         gsPlaying, false},
        {"hint",
         [&] {
             // The hint moves the grid's current cell to the one it paints, which is how the test
             // learns its position. The click has to come first.
             Clicar("BitBtnDica");
             dica = {Form->Grelha()->ColunaActual(), Form->Grelha()->LinhaActual()};
         },
         csBlack, csBlack, false, csBlack, gsPlaying, true},
        {"undo the hint's cell", [&] { Tecla(Qt::Key_Z); }, csBlack, csBlack, false, csWhite,
         gsPlaying, false},
        {"solution shown", [&] { Clicar("BitBtnVerSolucao"); }, csBlack, csBlack, false, csWhite,
         gsSolutionShown, false},
        {"undo does nothing while it shows", [&] { Tecla(Qt::Key_Z); }, csBlack, csBlack, false,
         csWhite, gsSolutionShown, false},
        {"redo does nothing while it shows", [&] { Tecla(Qt::Key_Y); }, csBlack, csBlack, false,
         csWhite, gsSolutionShown, false},
        {"solution hidden", [&] { Clicar("BitBtnVerSolucao"); }, csBlack, csBlack, false, csWhite,
         gsPlaying, false},
        {"redo the hint's cell", [&] { Tecla(Qt::Key_Y); }, csBlack, csBlack, false, csBlack,
         gsPlaying, true},
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.Nome);
        passo.Accao();
        EXPECT_EQ(Estado(branca.y(), branca.x()), passo.Branca);
        EXPECT_EQ(Estado(preta.y(), preta.x()), passo.Preta);
        EXPECT_EQ(Form->Jogo().Aspecto(branca.y(), branca.x()) == acErrada, passo.Marca);
        // Until the hint step dica is still (-1, -1), which is no cell. Those steps carry csUnset
        // and skip the check, and the assertion ends the test before such a position could be
        // used.
        if (passo.Dica != csUnset) {
            ASSERT_NE(dica, QPoint(-1, -1));
            EXPECT_EQ(Estado(dica.y(), dica.x()), passo.Dica);
        }
        EXPECT_EQ(Form->Jogo().Estado(), passo.Estado);
        EXPECT_EQ(Form->Jogo().HaJogadasPorGravar(), passo.PorGravar);
    }
    EXPECT_TRUE(QFile::exists(ficheiro));
}

TEST_F(Desfazer, UndoAndRedoReportWhatTheyChangedInTheInformationBox) {
    PorPuzzle(7, 11);
    const QPoint branca = PrimeiraCelula(csWhite);
    ClicarCelula(branca.y(), branca.x());
    Clicar("BitBtnLimpar");
    // Messages count rows and columns from 1, the code from 0: cell (0, 0) is "linha 1, coluna 1".
    const QString celula =
        QStringLiteral("linha %1, coluna %2").arg(branca.y() + 1).arg(branca.x() + 1);
    // The history holds two entries, the click and the clearing. The first undo takes back the
    // clearing, the second the click, the third finds nothing, and the redo then brings back the
    // click alone.
    const std::pair<Qt::Key, QString> passos[] = {
        {Qt::Key_Z, QStringLiteral("Limpeza desfeita: as jogadas apagadas voltaram.")},
        {Qt::Key_Z,
         QStringLiteral("Jogada desfeita: a célula da %1 voltou a ser branca.").arg(celula)},
        {Qt::Key_Z, QStringLiteral("Não há jogadas para desfazer.")},
        {Qt::Key_Y, QStringLiteral("Jogada refeita: a célula da %1 ficou preta.").arg(celula)},
    };
    for (const auto& [tecla, linha] : passos) {
        Tecla(tecla);
        EXPECT_EQ(Memo(), linha);
    }
}

TEST_F(Desfazer, AHintsOutlinesGoAndASolvedGameIsPlayedAgain) {
    PorPuzzle(7, 11);
    Clicar("BitBtnDica");
    // The hinted cell is the current one after the click, and is remembered here since later steps
    // may move the selection.
    const int r = Form->Grelha()->LinhaActual();
    const int c = Form->Grelha()->ColunaActual();
    EXPECT_EQ(Form->Jogo().Aspecto(r, c), acDica);
    Tecla(Qt::Key_Z);
    EXPECT_EQ(Form->Jogo().Aspecto(r, c), acNormal);
    Tecla(Qt::Key_Y);
    EXPECT_EQ(Form->Jogo().Aspecto(r, c), acNormal); // a redo does not bring the outline back

    PintarSolucao();
    Clicar("BitBtnVerificar");
    EXPECT_EQ(Form->Jogo().Estado(), gsSolved);
    Tecla(Qt::Key_Z);
    EXPECT_EQ(Form->Jogo().Estado(), gsPlaying);

    // A new board starts its own history.
    PorPuzzle(7, 12);
    // Were the old history still there, this undo would change the new board's shading and leave a
    // move unsaved.
    Tecla(Qt::Key_Z);
    EXPECT_FALSE(Form->Jogo().HaJogadasPorGravar());
}

TEST_F(Atalhos, EachShortcutRunsItsCommandAndTheTooltipNamesIt) {
    PorPuzzle(7, 11);
    // "Sair" closes the window: it comes last.
    std::vector<const TComandoJanela*> comandos;
    // Pointers are kept instead of copies, so the table entries themselves are used and only their
    // order differs.
    for (const TComandoJanela& c : ComandosJanela)
        if (c.Accao != cmSair)
            comandos.push_back(&c);
    comandos.push_back(&ComandoJanela("BitBtnSair"));
    for (const TComandoJanela* comando : comandos) {
        const TComandoJanela& c = *comando;
        SCOPED_TRACE(c.Nome);
        QAction* accao = Form->Accao(c.Nome);
        ASSERT_NE(accao, nullptr);
        EXPECT_EQ(accao->toolTip(), DicaDe(c));
        // A command with a panel group also has a button there, under the same name as its action,
        // and both must show the same tooltip.
        if (c.GrupoPainel >= 0) {
            EXPECT_EQ(Botao(c.Nome)->toolTip(), DicaDe(c));
            EXPECT_EQ(Botao(c.Nome)->text(), QString::fromUtf8(c.Legenda));
        }
        const QList<QKeySequence> atalhos = AtalhosDe(c);
        // Every command has its keys but the options, which are ticked in their menu.
        EXPECT_EQ(atalhos.isEmpty(), c.Opcao >= 0);
        EXPECT_EQ(accao->isCheckable(), c.Opcao >= 0);
        // The menus hold every command.
        bool noMenu = false;
        // The search goes down through all descendants, so a command in a submenu is found too.
        for (const QMenu* menu : Form->menuBar()->findChildren<QMenu*>())
            noMenu = noMenu || menu->actions().contains(accao);
        EXPECT_TRUE(noMenu);
        // What the command asks is cancelled.
        if (c.Accao == cmAbrir || c.Accao == cmExportarPuzzle || c.Accao == cmExportarLote ||
            c.Accao == cmGuardarComo || c.Accao == cmGuardar)
            Dialogos->Ficheiros = {QString()};
        // The answer must be waiting before the key is sent, since the dialog opens in response to
        // it.
        if (c.Accao == cmConfigurar || c.Accao == cmSobre || c.Accao == cmEstatisticas)
            Dialogos->Modais.push_back([](QDialog&) { return QDialog::Rejected; });
        if (c.Accao == cmImprimir)
            Dialogos->Impressoes = {QString()};
        if (c.Accao == cmPuzzleNumero)
            Dialogos->Textos = {QString()};
        for (const QKeySequence& atalho : atalhos) {
            // A command that replaces the board asks first about the moves made so far: "Não".
            if (Form->Jogo().HaJogadasPorGravar() && Form->Jogo().Estado() != gsSolved &&
                (c.Accao == cmGerar || c.Accao == cmAbrir || c.Accao == cmColar ||
                 c.Accao == cmPuzzleNumero || c.Accao == cmPuzzleDoDia || c.Accao == cmSair))
                Dialogos->Respostas = {1};
            // A new spy for each sequence starts at zero. Exactly one signal also rules out a
            // clash: Qt does not trigger an action whose shortcut is ambiguous.
            QSignalSpy disparos(accao, &QAction::triggered);
            QTest::keySequence(Form.get(), atalho);
            EXPECT_EQ(disparos.count(), 1) << atalho.toString().toStdString();
            // Work started by the command has to end before the next key, or that key would arrive
            // in the middle of it.
            Esperar();
            // The help and the explanation open beside the window: back to it for the next key.
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (janela != Form.get())
                    janela->hide();
            // Activating is only a request to the window system, so the next line also sets the
            // active window within Qt. Without an active window the next shortcut would not fire.
            Form->activateWindow();
            QApplication::setActiveWindow(Form.get());
        }
    }
    // The last command run was "Sair", so a hidden window shows that it did close.
    EXPECT_FALSE(Form->isVisible());

    // The chosen sequences clash neither with each other nor with the grid's keys.
    QList<QKeySequence> usados;
    for (const TComandoJanela& c : ComandosJanela)
        usados += AtalhosDe(c);
    for (qsizetype i = 0; i < usados.size(); ++i) {
        // The count includes the sequence itself, so 1 means that no other command uses it.
        EXPECT_EQ(usados.count(usados[i]), 1) << usados[i].toString().toStdString();
        for (const int tecla : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            EXPECT_NE(usados[i], QKeySequence(tecla));
    }
}
