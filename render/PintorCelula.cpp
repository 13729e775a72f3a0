/*
 * Paints a puzzle cell in layers on a painter the caller owns: fill, frame, number, then the
 * outline its aspect calls for. DesenharCelulaDecidida runs DesenharCelula first and paints over
 * the result; DesenharMarca and DesenharMudancaDesdePonto also add to a cell already painted, so
 * they must come after the fill, which would hide them. The painting functions save and restore
 * the painter, so a pen, brush or font set for one cell doesn't reach the next.
 */
#include "render/PintorCelula.h"

#include <QPainter>

#include <algorithm>

namespace ombrix {

int AlturaNumero(int AAlturaCelula) {
    // The division drops the half: 45 gives 22, while 15 gives 7 and is raised to 8.
    return std::max(8, AAlturaCelula / 2);
}

void DesenharCelula(QPainter& ACanvas, const QRect& ARect, std::int32_t AValor, bool APreta,
                    TAspectoCelula AAspecto, const QString& AFonte, bool AMoldura) {
    using namespace CoresCelula;
    const QColor fundo = APreta ? (AAspecto == acErrada ? FundoErrada : FundoPreta) : FundoBranca;
    const QColor numero =
        APreta ? (AAspecto == acErrada ? NumeroErrada : NumeroPreta) : NumeroBranca;

    ACanvas.save();
    ACanvas.setRenderHint(QPainter::Antialiasing, false);
    if (AMoldura) {
        ACanvas.fillRect(ARect, fundo);
        ACanvas.setPen(QPen(Moldura, 1));
        ACanvas.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's width and height, so
        // shrinking by one keeps the frame inside ARect.
        ACanvas.drawRect(ARect.adjusted(0, 0, -1, -1));
    } else {
        ACanvas.fillRect(ARect.adjusted(0, 0, 1, 1), fundo);
    }

    if (AValor > 0) {
        QFont fonte(AFonte);
        fonte.setBold(true);
        fonte.setPixelSize(AlturaNumero(ARect.height()));
        ACanvas.setFont(fonte);
        ACanvas.setPen(numero);
        ACanvas.drawText(ARect, Qt::AlignCenter | Qt::TextSingleLine, QString::number(AValor));
    }

    if (AAspecto == acConflito) {
        // The hatch leaves gaps between its lines, so the number painted before it stays readable.
        ACanvas.fillRect(ARect.adjusted(1, 1, -1, -1), QBrush(Conflito, Qt::BDiagPattern));
        QPen contorno(Conflito, 2, Qt::DashLine);
        ACanvas.setPen(contorno);
        ACanvas.setBrush(Qt::NoBrush);
        ACanvas.drawRect(QRectF(ARect).adjusted(2, 2, -2, -2));
    }

    if (AAspecto == acDica || AAspecto == acRelacionada) {
        // Drawn 2 pixels in, the 4-pixel pen covers the outer 0 to 4 pixels of the cell and the
        // 2-pixel pen covers 1 to 3.
        QPen contorno(Dica, AAspecto == acDica ? 4 : 2);
        contorno.setJoinStyle(Qt::MiterJoin);
        ACanvas.setPen(contorno);
        ACanvas.setBrush(Qt::NoBrush);
        // The pen is centred on the outline of the cell shrunk by 2 on every side.
        ACanvas.drawRect(QRectF(ARect).adjusted(2, 2, -2, -2));
    }
    ACanvas.restore();
}

void DesenharMarca(QPainter& ACanvas, const QRect& ARect) {
    // A cell 56 high gets a radius of 4, centred 8 above its bottom; at 28 or less the radius
    // stays 2.
    const qreal raio = std::max(2.0, ARect.height() / 14.0);
    ACanvas.save();
    ACanvas.setRenderHint(QPainter::Antialiasing, true);
    ACanvas.setPen(Qt::NoPen);
    ACanvas.setBrush(CoresCelula::Marca);
    ACanvas.drawEllipse(QPointF(ARect.center().x() + 0.5, ARect.bottom() - ARect.height() / 7.0),
                        raio, raio);
    ACanvas.restore();
}

void DesenharMudancaDesdePonto(QPainter& ACanvas, const QRect& ARect) {
    ACanvas.save();
    ACanvas.setPen(QPen(CoresCelula::DesdePonto, 3, Qt::DotLine));
    ACanvas.setBrush(Qt::NoBrush);
    ACanvas.drawRect(QRectF(ARect).adjusted(5, 5, -5, -5));
    ACanvas.restore();
}

void DesenharCelulaDecidida(QPainter& ACanvas, const QRect& ARect, std::int32_t AValor,
                            TCellState AEstado, TAspectoCelula AAspecto, const QString& AFonte,
                            bool AMoldura) {
    DesenharCelula(ACanvas, ARect, AValor, AEstado == csBlack, AAspecto, AFonte, AMoldura);
    ACanvas.save();
    // An unset cell was painted as a white one; the grey is translucent (alpha 90 of 255), so its
    // number shows through.
    if (AEstado == csUnset)
        ACanvas.fillRect(ARect.adjusted(1, 1, -1, -1), QColor(160, 160, 160, 90));
    if (AAspecto == acErrada && AEstado != csBlack) {
        ACanvas.setPen(QPen(CoresCelula::FundoErrada, 4));
        ACanvas.setBrush(Qt::NoBrush);
        ACanvas.drawRect(QRectF(ARect).adjusted(2, 2, -2, -2));
    }
    ACanvas.restore();
}

} // namespace ombrix
