// Everything a player can read in the program's windows and in the dialogs Qt draws for it,
// checked against words of English and of Brazilian Portuguese.
#include "JanelaTeste.h"
#include "ui/Dialogos.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

#include <set>

using namespace ombrix;

namespace {

// Whole words in lower case, one a line, shared with the reading of the dialogs through the
// accessibility bus.
std::set<QString> LerEstrangeiras() {
    // The path is fixed at compile time by a macro. A file that cannot be opened gives an empty
    // set rather than an error, and ExpectPortugues fails on an empty set, so a lost word list
    // cannot let the tests pass unnoticed.
    QFile ficheiro(QStringLiteral(OMBRIX_PALAVRAS_ESTRANGEIRAS));
    std::set<QString> palavras;
    if (!ficheiro.open(QIODevice::ReadOnly | QIODevice::Text))
        return palavras;
    for (const QByteArray& linha : ficheiro.readAll().split('\n')) {
        // Words go in as written, with only the spaces around them removed. ExpectPortugues looks
        // up lower-case words, so an entry with a capital would never match. Lines starting with #
        // are notes.
        const QString palavra = QString::fromUtf8(linha).trimmed();
        if (!palavra.isEmpty() && !palavra.startsWith(QLatin1Char('#')))
            palavras.insert(palavra);
    }
    return palavras;
}

// Read during static initialisation, before a test is running, so the check that it holds
// something waits until ExpectPortugues.
const std::set<QString> Estrangeiras = LerEstrangeiras();

struct TTexto {
    QString Onde;
    QString Texto;
};

// Says where a text was found when a check fails. An object without a name leaves just its class
// and a trailing space.
QString Nome(const QObject& AObjeto) {
    return QString::fromLatin1(AObjeto.metaObject()->className()) + QLatin1Char(' ') +
           AObjeto.objectName();
}

// The rows a view shows under its root, every column.
void RecolherVista(const QAbstractItemView& AVista, std::vector<TTexto>& ATextos) {
    // Asks the model rather than the screen, so rows scrolled out of sight are read too, and so
    // are columns the view hides. Only the display text is taken.
    const QAbstractItemModel* modelo = AVista.model();
    if (!modelo)
        return;
    const QModelIndex raiz = AVista.rootIndex();
    for (int linha = 0; linha < modelo->rowCount(raiz); ++linha)
        for (int coluna = 0; coluna < modelo->columnCount(raiz); ++coluna)
            ATextos.push_back({Nome(AVista), modelo->index(linha, coluna, raiz).data().toString()});
}

// Returns false when no menu is open, so RecolherMenuDeContexto can try it at two moments and know
// which one worked.
bool LerMenuAberto(const QWidget& AWidget, std::vector<TTexto>& ATextos) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    for (const QAction* accao : menu->actions())
        ATextos.push_back({Nome(AWidget) + QStringLiteral(" (menu)"), accao->text()});
    // Closing also ends the event loop of a spin box's menu; without it the sendEvent that opened
    // the menu would not return.
    menu->close();
    return true;
}

// The menu a widget opens on a right click: read while it runs its own event loop (spin
// boxes), or once the event has popped it up (line and text edits).
void RecolherMenuDeContexto(QWidget& AWidget, std::vector<TTexto>& ATextos) {
    // The zero timer fires on the first turn of an event loop. A spin box runs one inside
    // sendEvent, so the menu is read there. Line and text edits return with the menu still open
    // and the timer pending, and the direct call below reads it. The timer dies with this
    // function, so the references its lambda holds are not used afterwards.
    bool lido = false;
    QTimer leitura;
    leitura.setSingleShot(true);
    QObject::connect(&leitura, &QTimer::timeout, [&] { lido = LerMenuAberto(AWidget, ATextos); });
    leitura.start(0);
    // Text areas take the click on their viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(&AWidget);
    QWidget& alvo = area ? *area->viewport() : AWidget;
    QContextMenuEvent evento(QContextMenuEvent::Mouse, alvo.rect().center(),
                             alvo.mapToGlobal(alvo.rect().center()));
    QApplication::sendEvent(&alvo, &evento);
    // Skipped once the timer has read the menu: it is closed by then, and a second attempt would
    // turn the success into false.
    if (!lido)
        lido = LerMenuAberto(AWidget, ATextos);
    EXPECT_TRUE(lido) << "no context menu on " << Nome(AWidget).toStdString();
}

// What a window shows: titles, captions, tooltips, items, headers, rows and context menus.
std::vector<TTexto> TextosVisiveis(QWidget& AJanela) {
    std::vector<TTexto> textos{{Nome(AJanela), AJanela.windowTitle()}};
    for (QWidget* w : AJanela.findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did, so it works before the window is
        // on screen and leaves out hidden pages and controls.
        if (!w->isVisibleTo(&AJanela))
            continue;
        textos.push_back({Nome(*w), w->toolTip()});
        // These tests are independent, not a chain of else, because one widget can match several:
        // a header is also an item view, and a text area may need both its tooltip and its menu
        // read.
        if (auto* rotulo = qobject_cast<QLabel*>(w))
            textos.push_back({Nome(*w), rotulo->text()});
        if (auto* botao = qobject_cast<QAbstractButton*>(w))
            textos.push_back({Nome(*w), botao->text()});
        if (auto* grupo = qobject_cast<QGroupBox*>(w))
            textos.push_back({Nome(*w), grupo->title()});
        if (auto* lista = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < lista->count(); ++i)
                textos.push_back({Nome(*w), lista->itemText(i)});
        if (auto* linha = qobject_cast<QLineEdit*>(w))
            textos.push_back({Nome(*w), linha->placeholderText()});
        // The count includes hidden sections, so those are skipped one by one.
        if (auto* cabecalho = qobject_cast<QHeaderView*>(w))
            for (int i = 0; i < cabecalho->count(); ++i)
                if (!cabecalho->isSectionHidden(i))
                    textos.push_back(
                        {Nome(*w),
                         cabecalho->model()->headerData(i, cabecalho->orientation()).toString()});
        // A header is an item view on the same model as its table, so reading its rows would only
        // repeat them. A combo box's items were already taken through itemText.
        if (auto* vista = qobject_cast<QAbstractItemView*>(w);
            vista && !qobject_cast<QHeaderView*>(w) && !qobject_cast<QComboBox*>(w->parent()))
            RecolherVista(*vista, textos);
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            RecolherMenuDeContexto(*w, textos);
    }
    // Actions are not widgets, so the loop above misses them. They are read whether visible or
    // not; an action without a tooltip of its own gives its text again.
    for (const QAction* accao : AJanela.findChildren<QAction*>()) {
        textos.push_back({Nome(AJanela) + QStringLiteral(" (acção)"), accao->text()});
        textos.push_back({Nome(AJanela) + QStringLiteral(" (acção)"), accao->toolTip()});
    }
    return textos;
}

void ExpectPortugues(const std::vector<TTexto>& ATextos) {
    // Runs of letters in any alphabet, accents included: "Guardar (Ctrl+S)" gives "guardar",
    // "ctrl" and "s", and digits never count as words.
    static const QRegularExpression palavra(QStringLiteral("\\p{L}+"));
    // A fatal assertion leaves only this function, so the calling test carries on after it.
    ASSERT_FALSE(Estrangeiras.empty()) << "no words read from " OMBRIX_PALAVRAS_ESTRANGEIRAS;
    for (const TTexto& texto : ATextos) {
        QString limpo = texto.Texto;
        // The mnemonic mark goes before the split; otherwise "Sa&ve" would be looked up as "sa"
        // and "ve" and slip through.
        limpo.remove(QLatin1Char('&'));
        for (auto it = palavra.globalMatch(limpo); it.hasNext();) {
            const QString encontrada = it.next().captured().toLower();
            // Not fatal, so one run reports every foreign word, each with its widget and the whole
            // text as shown.
            EXPECT_EQ(Estrangeiras.count(encontrada), 0u)
                << texto.Onde.toStdString() << ": \"" << encontrada.toStdString() << "\" in \""
                << texto.Texto.toStdString() << "\"";
        }
    }
}

class Portugues : public JanelaTeste {
protected:
    // A saved game of 585 bytes, for the columns of size, type and date.
    void CriarJogo() {
        // The file is closed and flushed as the function ends, so its full size is on disk before
        // a dialog lists the folder.
        QFile jogo(Caminho("jogo.obx"));
        ASSERT_TRUE(jogo.open(QIODevice::WriteOnly));
        jogo.write(QByteArray(585, 'x'));
    }

    // Shows the dialog in its detail view once its folder is listed.
    static void Mostrar(QFileDialog& ADialogo, const TDialogoFicheiro& APedido,
                        TTiposFicheiro& ATipos) {
        PrepararDialogoFicheiro(ADialogo, APedido, ATipos);
        // Qt's own dialog keeps this model as a child. A native dialog would have no widgets to
        // read, and the assertion stops there.
        auto* modelo = ADialogo.findChild<QFileSystemModel*>();
        ASSERT_NE(modelo, nullptr);
        // The folder is listed in another thread and reported through the event loop, so the spy
        // must be in place before the waits below run that loop.
        QSignalSpy carregado(modelo, &QFileSystemModel::directoryLoaded);
        ADialogo.setViewMode(QFileDialog::Detail);
        ADialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ADialogo));
        // The listing may have arrived while waiting for the window. wait() counts only later
        // signals, so without the first test it could run out its 5 seconds and fail.
        ASSERT_TRUE(carregado.count() > 0 || carregado.wait(5000));
        QApplication::processEvents();
    }
};

TEST_F(Portugues, FileDialogs) {
    // A folder beside the saved game makes the type column show its text for folders as well as
    // for files.
    ASSERT_TRUE(QDir(Pasta.path()).mkdir(QStringLiteral("jogos")));
    CriarJogo();
    // The requests cover both values of the flag, both filters, and a start from a folder or from
    // a file path.
    const TDialogoFicheiro pedidos[] = {
        {QStringLiteral("Ombrix (*.obx)"), false, QString(), Pasta.path()},
        {QStringLiteral("Ombrix (*.obx)"), true, Caminho("jogo.obx"), {}},
        {QStringLiteral("PDF (*.pdf)"), true, QString(), Pasta.path()},
    };
    for (const TDialogoFicheiro& pedido : pedidos) {
        SCOPED_TRACE(pedido.Filtro.toStdString());
        // Declared before the dialog and so destroyed after it: whatever the dialog still refers
        // to in it stays alive.
        TTiposFicheiro tipos;
        QFileDialog dialogo;
        Mostrar(dialogo, pedido, tipos);
        ExpectPortugues(TextosVisiveis(dialogo));
    }
}

TEST_F(Portugues, FileDialogColumnsShowSizesAndDatesWhole) {
    CriarJogo();
    TTiposFicheiro tipos;
    QFileDialog dialogo;
    Mostrar(dialogo, {QStringLiteral("Ombrix (*.obx)"), false, QString(), Pasta.path()}, tipos);
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr);
    // This test makes no subfolder, so the saved game must be the only row, and row 0 below is
    // certain to be it.
    ASSERT_EQ(vista->model()->rowCount(vista->rootIndex()), 1);
    const auto celula = [&](int AColuna) {
        return vista->model()->index(0, AColuna, vista->rootIndex()).data().toString();
    };
    EXPECT_EQ(celula(1), QStringLiteral("585 bytes"));
    EXPECT_EQ(celula(2), QStringLiteral("Jogo Ombrix"));
    // The date is that of the run, so only its shape is checked: 17/12/2026 09:05 passes, while a
    // two-digit year or a time with seconds fails.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"))
                    .match(celula(3))
                    .hasMatch())
        << celula(3).toStdString();
    // A section at least as wide as its hint shows its text without cutting it. The name column,
    // 0, is left out. The cast is needed because QTreeView makes sizeHintForColumn protected,
    // while the base class has it public.
    for (int coluna = 1; coluna < 4; ++coluna)
        EXPECT_GE(vista->header()->sectionSize(coluna),
                  static_cast<const QAbstractItemView*>(vista)->sizeHintForColumn(coluna))
            << coluna;
}

TEST_F(Portugues, MessageBoxes) {
    QMessageBox pergunta(Form.get());
    PrepararPergunta(pergunta, QStringLiteral("Guardar?"),
                     {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")});
    // show() returns at once, where exec() would wait for an answer nobody gives.
    pergunta.show();
    ExpectPortugues(TextosVisiveis(pergunta));
    QMessageBox informacao(Form.get());
    PrepararInformacao(informacao, QStringLiteral("Puzzle guardado."));
    informacao.show();
    ExpectPortugues(TextosVisiveis(informacao));
}

TEST_F(Portugues, TheProgramsOwnWindows) {
    for (QWidget* janela :
         std::initializer_list<QWidget*>{Form.get(), Configuracao, Ajuda, Sobre}) {
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
        SCOPED_TRACE(Nome(*janela).toStdString());
        ExpectPortugues(TextosVisiveis(*janela));
        // The main window stays open while the others are shown and hidden in turn.
        if (janela != Form.get())
            janela->hide();
    }
}

} // namespace
