// A cell of the game in play as the window shows it: painted, and named for a screen reader.
#pragma once

#include <QString>

class QColor;
class QPainter;
class QRect;

namespace ombrix {

class TJogo;

// The cell's number, colour, look, mark and change since the checkpoint; AFoco, the current
// cell's outline in that colour, when it is the current one.
void PintarCelulaJogo(QPainter& ACanvas, const TJogo& AJogo, int ARow, int ACol, const QRect& ARect,
                      const QColor* AFoco);

// "linha 3, coluna 4: 7, preta", and what else the cell shows.
QString DescricaoCelula(const TJogo& AJogo, int ARow, int ACol);

} // namespace ombrix
