// Printing: the pages of the single-puzzle PDF drawn on a printer set to the PDF's page units.
#pragma once

#include "render/Pdf.h"

#include <QPainter>

class QPrinter;

namespace ombrix {

class TDestinoImpressora : public TDestinoPaginas {
public:
    explicit TDestinoImpressora(QPrinter& AImpressora);
    QPainter& NovaPagina() override;

private:
    QPrinter& FImpressora;
    QPainter FCanvas;
};

// A printer set up as the PDF pages are: A4, no margins, 96 units an inch.
void PrepararImpressora(QPrinter& AImpressora);

} // namespace ombrix
