#include "DialogosRoteiro.h"

#include <gtest/gtest.h>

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
    auto accao = std::move(Modais.front());
    Modais.pop_front();
    return accao(AJanela);
}
