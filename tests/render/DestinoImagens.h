// Pages drawn into images at 96 dots per inch, one per page, for exact pixel checks.
#pragma once

#include "render/Pdf.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace ombrix {

class TDestinoImagens : public TDestinoPaginas {
public:
    ~TDestinoImagens() override;
    QPainter& NovaPagina() override;
    // Ends drawing; the pages can be read from then on.
    const std::vector<QImage>& Paginas();

private:
    std::vector<QImage> FPaginas;
    std::unique_ptr<QPainter> FCanvas;
};

// A white image of the given size at 96 dots per inch.
QImage ImagemBranca(int ALargura, int AAltura);

} // namespace ombrix
