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

void PrepararDialogoFicheiro(QFileDialog& ADialogo, const TDialogoFicheiro& APedido,
                             TTiposFicheiro& ATipos) {
    ADialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    ADialogo.setIconProvider(&ATipos);
    ADialogo.setNameFilter(APedido.Filtro);
    ADialogo.setDefaultSuffix(APedido.Extensao);
    ADialogo.setAcceptMode(APedido.Gravar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    ADialogo.setFileMode(APedido.Gravar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about overwriting itself.
    ADialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    ADialogo.setWindowTitle(APedido.Gravar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    ADialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Procurar em:"));
    ADialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
    ADialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo de ficheiro:"));
    ADialogo.setLabelText(QFileDialog::Accept,
                          APedido.Gravar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    ADialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (!APedido.Pasta.isEmpty())
        ADialogo.setDirectory(APedido.Pasta);
    else if (!APedido.Ficheiro.isEmpty() && !QFileInfo(APedido.Ficheiro).path().isEmpty())
        ADialogo.setDirectory(QFileInfo(APedido.Ficheiro).absolutePath());
    if (!APedido.Ficheiro.isEmpty())
        ADialogo.selectFile(QFileInfo(APedido.Ficheiro).fileName());
}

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
