/*
 * Keeps one white image per page, with at most one active painter, on the newest page.
 */
#include "DestinoImagens.h"

namespace ombrix {

QImage ImagemBranca(int ALargura, int AAltura) {
    QImage imagem(ALargura, AAltura, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(3780); // 96 dpi
    imagem.setDotsPerMeterY(3780);
    imagem.fill(Qt::white);
    return imagem;
}

TDestinoImagens::~TDestinoImagens() = default;

QPainter& TDestinoImagens::NovaPagina() {
    // The painter must end first: push_back may reallocate FPaginas and move the image under it.
    FCanvas.reset();
    FPaginas.push_back(ImagemBranca(LarguraPagina, AlturaPagina));
    FCanvas = std::make_unique<QPainter>(&FPaginas.back());
    return *FCanvas;
}

const std::vector<QImage>& TDestinoImagens::Paginas() {
    FCanvas.reset();
    return FPaginas;
}

} // namespace ombrix
