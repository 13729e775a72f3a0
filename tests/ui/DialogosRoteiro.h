// Dialogs answered in advance by the test, recording what the window asked.
#pragma once

#include "ui/Dialogos.h"

#include <QDialog>

#include <deque>
#include <functional>

namespace ombrix {

class TDialogosRoteiro : public TDialogos {
public:
    struct Pergunta {
        QString Texto;
        QStringList Botoes;
    };

    // Answers, used in order; a question or dialog without an answer left fails the test.
    std::deque<int> Respostas;                       // button indices for Perguntar
    std::deque<QString> Ficheiros;                   // full names for EscolherFicheiro; "" cancels
    std::deque<std::function<int(QDialog&)>> Modais; // act on the window, return its result
    std::deque<QString> Textos;                      // for PedirTexto; a null string cancels
    // For Imprimir: a file the printer writes a PDF to; "" cancels.
    std::deque<QString> Impressoes;

    std::vector<Pergunta> Perguntas;
    std::vector<QString> Informacoes;
    std::vector<TDialogoFicheiro> FicheirosPedidos; // the dialogs as they were when run

    int Perguntar(const QString& ATexto, const QStringList& ABotoes) override;
    void Informar(const QString& ATexto) override;
    bool EscolherFicheiro(TDialogoFicheiro& ADialogo) override;
    int MostrarModal(QDialog& AJanela) override;
    bool PedirTexto(const QString& ATexto, QString& AValor) override;
    bool Imprimir(QPrinter& AImpressora) override;
};

} // namespace ombrix
