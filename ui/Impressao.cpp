#include "ui/Impressao.h"

#include <QPageLayout>
#include <QPrinter>

void PrepararImpressora(QPrinter& AImpressora) {
    AImpressora.setPageSize(QPageSize(QPageSize::A4));
    AImpressora.setPageOrientation(QPageLayout::Portrait);
    AImpressora.setFullPage(true);
    AImpressora.setPageMargins(QMarginsF(0, 0, 0, 0));
    AImpressora.setDocName(QStringLiteral("Ombrix"));
}

TDestinoImpressora::TDestinoImpressora(QPrinter& AImpressora) : FImpressora(AImpressora) {}

QPainter& TDestinoImpressora::NovaPagina() {
    if (!FCanvas.isActive()) {
        FCanvas.begin(&FImpressora);
    } else {
        FImpressora.newPage();
        FCanvas.resetTransform();
    }
    // The pages are drawn in units of 1/96 inch, whatever the printer's resolution.
    const qreal escala = FImpressora.resolution() / 96.0;
    FCanvas.scale(escala, escala);
    return FCanvas;
}
