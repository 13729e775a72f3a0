#include "Dialogos.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

int TDialogosQt::Perguntar(const QString& ATexto, const QStringList& ABotoes) {
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), ATexto,
                      QMessageBox::NoButton, FPai);
    QList<QAbstractButton*> botoes;
    for (qsizetype i = 0; i < ABotoes.size(); ++i) {
        const auto papel = i == 0                                     ? QMessageBox::YesRole
                           : ABotoes[i] == QStringLiteral("Cancelar") ? QMessageBox::RejectRole
                                                                      : QMessageBox::NoRole;
        botoes.append(caixa.addButton(ABotoes[i], papel));
    }
    caixa.setDefaultButton(qobject_cast<QPushButton*>(botoes.front()));
    caixa.setEscapeButton(botoes.back());
    caixa.exec();
    const qsizetype escolhido = botoes.indexOf(caixa.clickedButton());
    return static_cast<int>(escolhido);
}

void TDialogosQt::Informar(const QString& ATexto) {
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Informação"), ATexto,
                      QMessageBox::NoButton, FPai);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

bool TDialogosQt::EscolherFicheiro(TDialogoFicheiro& ADialogo) {
    QFileDialog dialogo(FPai);
    dialogo.setNameFilter(ADialogo.Filtro);
    dialogo.setDefaultSuffix(ADialogo.Extensao);
    dialogo.setAcceptMode(ADialogo.Gravar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(ADialogo.Gravar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about overwriting itself.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setWindowTitle(ADialogo.Gravar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Procurar em:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo de ficheiro:"));
    dialogo.setLabelText(QFileDialog::Accept,
                         ADialogo.Gravar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (!ADialogo.Pasta.isEmpty())
        dialogo.setDirectory(ADialogo.Pasta);
    else if (!ADialogo.Ficheiro.isEmpty() && !QFileInfo(ADialogo.Ficheiro).path().isEmpty())
        dialogo.setDirectory(QFileInfo(ADialogo.Ficheiro).absolutePath());
    if (!ADialogo.Ficheiro.isEmpty())
        dialogo.selectFile(QFileInfo(ADialogo.Ficheiro).fileName());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return false;
    ADialogo.Ficheiro = dialogo.selectedFiles().front();
    return true;
}

int TDialogosQt::MostrarModal(QDialog& AJanela) {
    return AJanela.exec();
}
