/*
 * Stands in for the user: each call that needs an answer takes the front one of its own queue, so
 * a test queues answers of one kind in the order the window will ask. A call that finds its queue
 * empty records a non-fatal failure and returns a refusal, so the window's code runs on.
 */
#include "DialogosRoteiro.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace ombrix {

int TDialogosRoteiro::Perguntar(const QString& ATexto, const QStringList& ABotoes) {
    Perguntas.push_back({ATexto, ABotoes});
    if (Respostas.empty()) {
        ADD_FAILURE() << "unexpected question: " << ATexto.toStdString();
        return -1;
    }
    const int resposta = Respostas.front();
    Respostas.pop_front();
    return resposta;
}

void TDialogosRoteiro::Informar(const QString& ATexto) {
    Informacoes.push_back(ATexto);
}

bool TDialogosRoteiro::EscolherFicheiro(TDialogoFicheiro& ADialogo) {
    FicheirosPedidos.push_back(ADialogo);
    if (Ficheiros.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return false;
    }
    const QString escolhido = Ficheiros.front();
    Ficheiros.pop_front();
    if (escolhido.isEmpty())
        return false;
    ADialogo.Ficheiro = escolhido;
    return true;
}

int TDialogosRoteiro::MostrarModal(QDialog& AJanela) {
    if (Modais.empty()) {
        ADD_FAILURE() << "unexpected window: " << AJanela.objectName().toStdString();
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so an action that opens a second window finds the next
    // action in front, not itself.
    auto accao = std::move(Modais.front());
    Modais.pop_front();
    return accao(AJanela);
}

bool TDialogosRoteiro::PedirTexto(const QString& ATexto, QString& AValor) {
    // Shares the list with Perguntar, in call order; an empty button list marks a text request.
    Perguntas.push_back({ATexto, {}});
    if (Textos.empty()) {
        ADD_FAILURE() << "unexpected text asked: " << ATexto.toStdString();
        return false;
    }
    const QString resposta = Textos.front();
    Textos.pop_front();
    // Null, not empty, cancels: "" is accepted and overwrites AValor, while QString() leaves it as
    // it was.
    if (resposta.isNull())
        return false;
    AValor = resposta;
    return true;
}

bool TDialogosRoteiro::Imprimir(QPrinter& AImpressora) {
    if (Impressoes.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    const QString ficheiro = Impressoes.front();
    Impressoes.pop_front();
    if (ficheiro.isEmpty())
        return false;
    AImpressora.setOutputFormat(QPrinter::PdfFormat);
    AImpressora.setOutputFileName(ficheiro);
    return true;
}

} // namespace ombrix
