// The explained solution of the puzzle on screen, step by step: the steps as a list, and beside it
// the board as it stands after the chosen step, its cells outlined as a hint outlines them; for a
// step by contradiction, the board of the assumption (the assumed cell, its deductions, and the
// broken rule's cells in red). The player's own board is never touched.
#pragma once

#include "logic/Explicacao.h"
#include "logic/Jogo.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;

// A board drawn from given states, one aspect a cell; undecided cells are greyed.
class TTabuleiroExplicado : public QWidget {
    Q_OBJECT

public:
    explicit TTabuleiroExplicado(QWidget* APai = nullptr);
    void Mostrar(const TOmbrixBoard& ANumeros, std::vector<TCellState> AEstados,
                 std::vector<TAspectoCelula> AAspectos);
    TCellState Estado(int ARow, int ACol) const;
    TAspectoCelula Aspecto(int ARow, int ACol) const;

protected:
    void paintEvent(QPaintEvent* AEvento) override;

private:
    std::unique_ptr<TOmbrixBoard> FNumeros;
    std::vector<TCellState> FEstados;
    std::vector<TAspectoCelula> FAspectos;
};

class TFormExplicacao : public QDialog {
    Q_OBJECT

public:
    // Shows AExplicacao of ANumeros' solution; both are copied. A window of its own, beside
    // the main window, not over it.
    TFormExplicacao(const TOmbrixBoard& ANumeros, TExplicacao AExplicacao, QWidget* APai = nullptr);

    const TExplicacao& Explicacao() const { return FExplicacao; }
    void EscolherPasso(int AIndice);

private:
    void MostrarPasso(int AIndice);

    std::unique_ptr<TOmbrixBoard> FNumeros;
    TExplicacao FExplicacao;
    QListWidget* FLista = nullptr;
    TTabuleiroExplicado* FTabuleiro = nullptr;
    QLabel* FLegenda = nullptr;
};
