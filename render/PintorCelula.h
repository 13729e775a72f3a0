// The cell painter shared by the screen grid and the PDF pages, so that paper and screen show the
// same colours and number layout.
#pragma once

#include "logic/jogo/Jogo.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace ombrix {

namespace CoresCelula {
inline const QColor FundoErrada{192, 32, 32};
inline const QColor NumeroErrada{255, 255, 255};
inline const QColor FundoPreta{48, 48, 48};
inline const QColor NumeroPreta{144, 144, 144};
inline const QColor FundoBranca{255, 255, 255};
inline const QColor NumeroBranca{0, 0, 0};
inline const QColor Moldura{128, 128, 128};
inline const QColor Dica{0, 160, 0};
inline const QColor Conflito{200, 0, 0};
inline const QColor Marca{40, 90, 200};
inline const QColor DesdePonto{230, 120, 0};
} // namespace CoresCelula

// Paints one cell in ARect (x, y, width, height in canvas pixels): background, the bold number
// (none when AValor <= 0) at half the cell's height, at least 8 pixels, and the green outline of
// a hint. A cell that breaks a rule (acConflito) is hatched and outlined in red, so that it does
// not depend on colour alone. With AMoldura the cell gets the screen's thin grey frame; without it
// the fill reaches one pixel further right and down, so that neighbouring cells leave no gap on a
// scaled page.
void DesenharCelula(QPainter& ACanvas, const QRect& ARect, std::int32_t AValor, bool APreta,
                    TAspectoCelula AAspecto, const QString& AFonte, bool AMoldura);

// The player's mark of a cell known to be white: a dot below the number.
void DesenharMarca(QPainter& ACanvas, const QRect& ARect);
// A cell changed since the player's checkpoint: a dotted orange outline inside it.
void DesenharMudancaDesdePonto(QPainter& ACanvas, const QRect& ARect);

// A cell of a board that is still being decided, as the explained solution draws it: an undecided
// cell greyed, and a white cell of a broken rule ringed in red (the painter reddens black ones).
void DesenharCelulaDecidida(QPainter& ACanvas, const QRect& ARect, std::int32_t AValor,
                            TCellState AEstado, TAspectoCelula AAspecto, const QString& AFonte,
                            bool AMoldura);

// The pixel height of the number in a cell of that height.
int AlturaNumero(int AAlturaCelula);

} // namespace ombrix
