/*
 * Sizes and draws the row and column numbers; MargemCoordenadas and PixeisCoordenadas must keep
 * the same three-fifths ratio.
 */
#include "render/Coordenadas.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace ombrix {

int MargemCoordenadas(int ACelula, int APixeisMinimos) {
    // The smallest margin whose numbers (three fifths of it) reach APixeisMinimos.
    const int paraAFonte = (APixeisMinimos * 5 + 2) / 3;
    // The division is rounded up: for 10 pixels, 52 / 3 gives 17, and three fifths of 17 is 10
    // again. Cells of side 24 would give 9, so they get the minimum of 16.
    return std::max({16, ACelula * 2 / 5, paraAFonte});
}

int PixeisCoordenadas(int AMargem) {
    return std::max(9, AMargem * 3 / 5);
}

void DesenharCoordenadas(QPainter& ACanvas, const QPoint& AOrigem, int AN, int ACelula, int AMargem,
                         const QFont& AFonte, const QColor& ACor) {
    QFont fonte = AFonte;
    fonte.setPixelSize(PixeisCoordenadas(AMargem));
    // Saved and restored so that the caller's font and pen survive.
    ACanvas.save();
    ACanvas.setFont(fonte);
    ACanvas.setPen(ACor);
    for (int i = 0; i < AN; ++i) {
        const QString numero = QString::number(i + 1);
        ACanvas.drawText(QRect(AOrigem.x() + i * ACelula, AOrigem.y() - AMargem, ACelula, AMargem),
                         Qt::AlignCenter, numero);
        ACanvas.drawText(QRect(AOrigem.x() - AMargem, AOrigem.y() + i * ACelula, AMargem, ACelula),
                         Qt::AlignCenter, numero);
    }
    ACanvas.restore();
}

} // namespace ombrix
