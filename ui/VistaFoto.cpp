/*
 * Paints the picture centred at its own proportions, then carries the current cell's square
 * through the picture's four corners to outline it.
 */
#include "ui/VistaFoto.h"

#include <QPainter>

namespace ombrix {

void TVistaFoto::paintEvent(QPaintEvent*) {
    if (FFoto.Imagem.isNull())
        return;
    QPainter p(this);
    // An 800 by 600 picture in a 360 by 360 widget becomes 360 by 270, drawn 45 pixels down.
    const QSize tamanho = FFoto.Imagem.size().scaled(size(), Qt::KeepAspectRatio);
    const QRectF alvo(
        QPointF((width() - tamanho.width()) / 2.0, (height() - tamanho.height()) / 2.0), tamanho);
    p.drawImage(alvo, FFoto.Imagem);
    if (FRow < 0 || FTamanho <= 0)
        return;
    // From the grid's cells to the picture's pixels, then to the widget.
    QTransform celulas;
    const QPolygonF quadrado(
        {{0, 0}, {1.0 * FTamanho, 0}, {1.0 * FTamanho, 1.0 * FTamanho}, {0, 1.0 * FTamanho}});
    const QPolygonF cantos({FFoto.Cantos[0], FFoto.Cantos[1], FFoto.Cantos[2], FFoto.Cantos[3]});
    if (!QTransform::quadToQuad(quadrado, cantos, celulas))
        return;
    // QTransform applies the scale to a point before the translation, so the margin itself is not
    // scaled.
    const QTransform ecra =
        QTransform::fromTranslate(alvo.x(), alvo.y())
            .scale(alvo.width() / FFoto.Imagem.width(), alvo.height() / FFoto.Imagem.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 120, 215), 3));
    p.drawPolygon((celulas * ecra).map(QPolygonF(QRectF(FCol, FRow, 1, 1))));
}

} // namespace ombrix
