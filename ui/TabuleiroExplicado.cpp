/*
 * Paints a board from the copy of the numbers, states and aspects that Mostrar last received. No
 * layout is stored: the cell side is worked out from the widget's present size, the margin from
 * the side, and each cell's rectangle from both, so a resize needs no extra step. Until the first
 * Mostrar only the background is painted.
 */
#include "ui/TabuleiroExplicado.h"

#include "render/Coordenadas.h"
#include "render/PintorCelula.h"
#include "ui/Estilo.h"

#include <QPainter>

namespace ombrix {

namespace {

// The board's least side; it grows with the window.
constexpr int LadoMinimo = 240;

} // namespace

TTabuleiroExplicado::TTabuleiroExplicado(QWidget* APai) : QWidget(APai) {
    setMinimumSize(LadoMinimo, LadoMinimo);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Tabuleiro do passo"));
}

// Both vectors are read row by row, so each must hold a value for every cell, n * n of them. The
// numbers are cloned, so the caller's board may change or go afterwards.
void TTabuleiroExplicado::Mostrar(const TOmbrixBoard& ANumeros, std::vector<TCellState> AEstados,
                                  std::vector<TAspectoCelula> AAspectos) {
    FNumeros = ANumeros.Clone();
    FEstados = std::move(AEstados);
    FAspectos = std::move(AAspectos);
    update();
}

// Valid only after Mostrar, with a row and column inside the board: on a side of 6, row 1 and
// column 4 read index 10.
TCellState TTabuleiroExplicado::Estado(int ARow, int ACol) const {
    return FEstados[static_cast<std::size_t>(ARow * FNumeros->Size() + ACol)];
}

TAspectoCelula TTabuleiroExplicado::Aspecto(int ARow, int ACol) const {
    return FAspectos[static_cast<std::size_t>(ARow * FNumeros->Size() + ACol)];
}

int TTabuleiroExplicado::LadoCelula() const {
    if (!FNumeros)
        return 0;
    const int n = FNumeros->Size();
    const int espaco = std::min(width(), height());
    // The largest cells whose board and numbers' margin fit the space.
    int lado = espaco / n;
    // The margin depends on the side, so the side is found by trying downwards from the one that
    // leaves no margin. For 6 cells in 240 pixels it starts at 40; a side of 36 would leave 24 for
    // the margin. It stops at 1 even if that does not fit.
    while (lado > 1 && n * lado + MargemCoordenadas(lado) > espaco)
        --lado;
    return lado;
}

int TTabuleiroExplicado::Margem() const {
    return MargemCoordenadas(LadoCelula());
}

QRect TTabuleiroExplicado::RectCelula(int ARow, int ACol) const {
    const int n = FNumeros ? FNumeros->Size() : 0;
    const int lado = LadoCelula();
    const int margem = Margem();
    const int total = n * lado + margem;
    // The margin counts once in total, on the left and at the top, so numbers and cells are
    // centred together. In a widget of 300 by 240, 6 cells of side 36 and a margin of 20 make 236,
    // and cell (0, 0) starts at (52, 22).
    const QPoint origem((width() - total) / 2 + margem, (height() - total) / 2 + margem);
    return {origem.x() + ACol * lado, origem.y() + ARow * lado, lado, lado};
}

void TTabuleiroExplicado::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    canvas.fillRect(rect(), palette().window());
    if (!FNumeros)
        return;
    const int n = FNumeros->Size();
    DesenharCoordenadas(canvas, RectCelula(0, 0).topLeft(), n, LadoCelula(), Margem(), font(),
                        palette().color(QPalette::WindowText));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            DesenharCelulaDecidida(canvas, RectCelula(r, c), FNumeros->GetValue(r, c), Estado(r, c),
                                   Aspecto(r, c), FamiliaJanela(), true);
}

} // namespace ombrix
