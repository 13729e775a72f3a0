// The board of the explained solution: drawn from given states, one aspect a cell, undecided
// cells greyed, with the rows' and columns' numbers that its sentences name; it grows with the
// window.
#pragma once

#include "logic/jogo/Jogo.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace ombrix {

class TTabuleiroExplicado : public QWidget {
    Q_OBJECT

public:
    explicit TTabuleiroExplicado(QWidget* APai = nullptr);
    void Mostrar(const TOmbrixBoard& ANumeros, std::vector<TCellState> AEstados,
                 std::vector<TAspectoCelula> AAspectos);
    TCellState Estado(int ARow, int ACol) const;
    TAspectoCelula Aspecto(int ARow, int ACol) const;
    // Where a cell is drawn now, and the side of every cell.
    QRect RectCelula(int ARow, int ACol) const;
    int LadoCelula() const;

protected:
    void paintEvent(QPaintEvent* AEvento) override;

private:
    // The margin of the numbers for the cell side LadoCelula gives.
    int Margem() const;

    std::unique_ptr<TOmbrixBoard> FNumeros;
    std::vector<TCellState> FEstados;
    std::vector<TAspectoCelula> FAspectos;
};

} // namespace ombrix
