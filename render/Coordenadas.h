// The rows' and columns' numbers along a board's top and left edges, drawn the same way by the
// main board and by the explained solution's board.
#pragma once

class QColor;
class QFont;
class QPainter;
class QPoint;

namespace ombrix {

// The margin that cells of side ACelula leave above and left of the board for the numbers,
// grown where needed so that the numbers are at least APixeisMinimos pixels tall.
int MargemCoordenadas(int ACelula, int APixeisMinimos = 0);

// The pixel size of the numbers in a margin of AMargem pixels.
int PixeisCoordenadas(int AMargem);

// Numbers 1 to AN centred over each column and beside each row of AN × AN cells of side ACelula
// whose first cell's top-left corner is AOrigem, in the AMargem pixels above and left of them;
// AFonte's family at a size that fits the margin, in ACor.
void DesenharCoordenadas(QPainter& ACanvas, const QPoint& AOrigem, int AN, int ACelula, int AMargem,
                         const QFont& AFonte, const QColor& ACor);

} // namespace ombrix
