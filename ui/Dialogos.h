// The one seam through which the main window asks questions, shows messages, runs file dialogs
// and shows its modal windows, so that tests can answer in advance.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/TiposFicheiro.h"

class QAbstractButton;
class QDialog;
class QFileDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace ombrix {

// A file dialog kept for the life of the window: it reopens with the name chosen last time.
struct TDialogoFicheiro {
    QString Filtro; // "Ombrix (*.obx)"; a filter of one "*.ext" appends ".ext" to a bare name
    bool Gravar = true;
    QString Ficheiro; // the full name chosen last time, or one proposed before it opens
    QString Pasta;    // the initial folder, when set
};

class TDialogos {
public:
    virtual ~TDialogos() = default;
    // A modal question with custom buttons, the first being the default; returns the index of
    // the button chosen, or -1 when the box was closed otherwise.
    virtual int Perguntar(const QString& ATexto, const QStringList& ABotoes) = 0;
    // A modal information box with one "OK" button.
    virtual void Informar(const QString& ATexto) = 0;
    // Runs the dialog; on a choice, stores the full file name in ADialogo.Ficheiro.
    virtual bool EscolherFicheiro(TDialogoFicheiro& ADialogo) = 0;
    // Shows a window modally and returns its result (QDialog::Accepted or Rejected).
    virtual int MostrarModal(QDialog& AJanela) = 0;
    // A line of text asked for, ATexto saying what; false when cancelled.
    virtual bool PedirTexto(const QString& ATexto, QString& AValor) = 0;
    // The system's print dialog on AImpressora; true to print.
    virtual bool Imprimir(QPrinter& AImpressora) = 0;
};

// Sets up a file dialog for ADialogo: Qt's own dialog with Portuguese words, file types decided by
// name (ATipos must outlive the dialog), the folder and the name proposed. A name typed without an
// extension gets the chosen filter's, unless it is a file that exists as typed.
void PrepararDialogoFicheiro(QFileDialog& ADialogo, const TDialogoFicheiro& APedido,
                             TTiposFicheiro& ATipos);

// The extension of a filter with a single "*.ext" pattern ("Ombrix (*.obx)": "obx"), else empty.
QString ExtensaoDoFiltro(const QString& AFiltro);

// A question with custom buttons, the first being the default; returns the buttons in order.
QList<QAbstractButton*> PrepararPergunta(QMessageBox& ACaixa, const QString& ATexto,
                                         const QStringList& ABotoes);
// An information box with one "OK" button.
void PrepararInformacao(QMessageBox& ACaixa, const QString& ATexto);

// The real dialogs: QMessageBox, QFileDialog, QDialog::exec.
class TDialogosQt : public TDialogos {
public:
    explicit TDialogosQt(QWidget* APai) : FPai(APai) {}
    int Perguntar(const QString& ATexto, const QStringList& ABotoes) override;
    void Informar(const QString& ATexto) override;
    bool EscolherFicheiro(TDialogoFicheiro& ADialogo) override;
    int MostrarModal(QDialog& AJanela) override;
    bool PedirTexto(const QString& ATexto, QString& AValor) override;
    bool Imprimir(QPrinter& AImpressora) override;

private:
    QWidget* FPai;
    TTiposFicheiro FTipos;
};

} // namespace ombrix
