/*
 * Shows the program's modal dialogs with Qt: questions, notices, file choice, text entry and
 * printing. The Preparar functions set up a box or file dialog without running it; the TDialogosQt
 * methods create one on the stack, run it and turn the outcome into an index, a bool or a changed
 * argument. Arguments that carry an answer back are written only once the user accepts. In the
 * file dialog, the suffix added to a typed name is worked out again whenever the filter, folder or
 * name changes.
 */
#include "ui/Dialogos.h"

#include "ui/ModeloFicheiros.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

namespace ombrix {

// ABotoes must hold at least one caption, as the first and last buttons are used unconditionally.
// The buttons come back in the order of ABotoes, which Perguntar relies on.
QList<QAbstractButton*> PrepararPergunta(QMessageBox& ACaixa, const QString& ATexto,
                                         const QStringList& ABotoes) {
    ACaixa.setIcon(QMessageBox::Question);
    ACaixa.setWindowTitle(QStringLiteral("Confirmação"));
    ACaixa.setText(ATexto);
    QList<QAbstractButton*> botoes;
    for (qsizetype i = 0; i < ABotoes.size(); ++i) {
        // The role guides how the platform arranges the buttons; the answer is told by index.
        // "Sim", "Não", "Cancelar" get the yes, no and reject roles.
        const auto papel = i == 0                                     ? QMessageBox::YesRole
                           : ABotoes[i] == QStringLiteral("Cancelar") ? QMessageBox::RejectRole
                                                                      : QMessageBox::NoRole;
        botoes.append(ACaixa.addButton(ABotoes[i], papel));
    }
    ACaixa.setDefaultButton(qobject_cast<QPushButton*>(botoes.front()));
    // Escape or closing the window counts as the last button: with three captions it answers 2,
    // while Enter on opening answers 0.
    ACaixa.setEscapeButton(botoes.back());
    return botoes;
}

void PrepararInformacao(QMessageBox& ACaixa, const QString& ATexto) {
    ACaixa.setIcon(QMessageBox::Information);
    ACaixa.setWindowTitle(QStringLiteral("Informação"));
    ACaixa.setText(ATexto);
    // A screen reader names an alert as it opens and reads its text only if it finds the text
    // laid out by then: the name carries the text, so the alert is always heard whole, and once
    // (a reader leaves out a label already in the name).
    ACaixa.setAccessibleName(QStringLiteral("Informação: ") + ATexto);
    ACaixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
}

int TDialogosQt::Perguntar(const QString& ATexto, const QStringList& ABotoes) {
    QMessageBox caixa(FPai);
    const QList<QAbstractButton*> botoes = PrepararPergunta(caixa, ATexto, ABotoes);
    caixa.exec();
    return static_cast<int>(botoes.indexOf(caixa.clickedButton()));
}

void TDialogosQt::Informar(const QString& ATexto) {
    QMessageBox caixa(FPai);
    PrepararInformacao(caixa, ATexto);
    caixa.exec();
}

// Takes the extension from a filter that ends in a single pattern: "Jogo (*.obx)" gives "obx".
// "(*)" and "(*.png *.jpg)" do not match and give an empty string, so no suffix is added.
QString ExtensaoDoFiltro(const QString& AFiltro) {
    static const QRegularExpression padrao(QStringLiteral(R"(\(\*\.([^ ()*]+)\)$)"));
    const QRegularExpressionMatch encontrado = padrao.match(AFiltro);
    return encontrado.hasMatch() ? encontrado.captured(1) : QString();
}

namespace {

// The extension Qt appends to a name typed without one: the chosen filter's, but none to a
// name that already is a file (a grid saved as "grelha" opens as typed).
void ActualizarExtensao(QFileDialog& ADialogo) {
    QString extensao = ExtensaoDoFiltro(ADialogo.selectedNameFilter());
    // Only when opening: a name being saved gets the suffix even if a file of the bare name
    // exists.
    if (ADialogo.acceptMode() == QFileDialog::AcceptOpen) {
        const auto* nome = ADialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nome && !nome->text().isEmpty() &&
            QFileInfo(ADialogo.directory().filePath(nome->text())).isFile())
            extensao.clear();
    }
    ADialogo.setDefaultSuffix(extensao);
}

} // namespace

// ATipos must outlive ADialogo, which uses the icon provider without owning it.
void PrepararDialogoFicheiro(QFileDialog& ADialogo, const TDialogoFicheiro& APedido,
                             TTiposFicheiro& ATipos) {
    // Comes first because the child widgets looked up below by name, and the proxy model, belong
    // to Qt's own dialog and not to the platform's.
    ADialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    ADialogo.setIconProvider(&ATipos);
    ADialogo.setNameFilter(APedido.Filtro);
    ADialogo.setAcceptMode(APedido.Gravar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const auto actualizar = [&ADialogo] { ActualizarExtensao(ADialogo); };
    QObject::connect(&ADialogo, &QFileDialog::filterSelected, &ADialogo, actualizar);
    QObject::connect(&ADialogo, &QFileDialog::directoryEntered, &ADialogo, actualizar);
    if (auto* nome = ADialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QObject::connect(nome, &QLineEdit::textChanged, &ADialogo, actualizar);
    ADialogo.setFileMode(APedido.Gravar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about overwriting itself.
    ADialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    ADialogo.setWindowTitle(APedido.Gravar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    // Owned by the dialog. It goes in before the header is set up, since the header takes its
    // columns from the view's model.
    ADialogo.setProxyModel(new TColunasPortuguesas(&ADialogo));
    // Short values (sizes, types, dates) are shown whole; the name takes what is left.
    if (auto* vista = ADialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Otherwise the last column would stretch as well and compete with the name for the spare
        // width.
        vista->header()->setStretchLastSection(false);
        vista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int coluna = 1; coluna < vista->header()->count(); ++coluna)
            vista->header()->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
    }
    // An explicit folder wins over the file's own. Without one, "/tmp/jogo.obx" opens "/tmp" and
    // proposes "jogo.obx"; the folder is set first because the bare name is looked up in it.
    if (!APedido.Pasta.isEmpty())
        ADialogo.setDirectory(APedido.Pasta);
    else if (!APedido.Ficheiro.isEmpty() && !QFileInfo(APedido.Ficheiro).path().isEmpty())
        ADialogo.setDirectory(QFileInfo(APedido.Ficheiro).absolutePath());
    if (!QFileInfo(APedido.Ficheiro).fileName().isEmpty())
        ADialogo.selectFile(QFileInfo(APedido.Ficheiro).fileName());
    // The connections above react only to later changes, so the suffix for the initial state is
    // set here.
    ActualizarExtensao(ADialogo);
}

// ADialogo is both request and answer: Ficheiro proposes a name and receives the chosen path, and
// keeps its old value on cancel.
bool TDialogosQt::EscolherFicheiro(TDialogoFicheiro& ADialogo) {
    QFileDialog dialogo(FPai);
    PrepararDialogoFicheiro(dialogo, ADialogo, FTipos);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return false;
    ADialogo.Ficheiro = dialogo.selectedFiles().front();
    return true;
}

int TDialogosQt::MostrarModal(QDialog& AJanela) {
    return AJanela.exec();
}

// AValor is the text shown at first and receives the answer. Accepting an empty text still returns
// true, so the caller must check for it.
bool TDialogosQt::PedirTexto(const QString& ATexto, QString& AValor) {
    QInputDialog dialogo(FPai);
    dialogo.setWindowTitle(QStringLiteral("OMBRIX"));
    dialogo.setLabelText(ATexto);
    dialogo.setInputMode(QInputDialog::TextInput);
    dialogo.setTextValue(AValor);
    dialogo.setOkButtonText(QStringLiteral("OK"));
    dialogo.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    AValor = dialogo.textValue();
    return true;
}

// The dialog puts the user's choices straight into AImpressora; the drawing is left to the caller,
// once this returns true.
bool TDialogosQt::Imprimir(QPrinter& AImpressora) {
    QPrintDialog dialogo(&AImpressora, FPai);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace ombrix
