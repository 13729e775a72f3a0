#include "ui/Impressao.h"

#include <QPageLayout>
#include <QPrinter>

namespace ombrix {

void PrepararImpressora(QPrinter& AImpressora) {
    AImpressora.setPageSize(QPageSize(QPageSize::A4));
    AImpressora.setPageOrientation(QPageLayout::Portrait);
    AImpressora.setFullPage(true);
    AImpressora.setPageMargins(QMarginsF(0, 0, 0, 0));
    AImpressora.setDocName(QStringLiteral("Ombrix"));
    // The pages' units, as the PDF writer has them: fonts and lines come out the same size.
    AImpressora.setResolution(96);
}

TDestinoImpressora::TDestinoImpressora(QPrinter& AImpressora) : FImpressora(AImpressora) {}

QPainter& TDestinoImpressora::NovaPagina() {
    if (!FCanvas.isActive())
        FCanvas.begin(&FImpressora);
    else
        FImpressora.newPage();
    return FCanvas;
}

} // namespace ombrix
