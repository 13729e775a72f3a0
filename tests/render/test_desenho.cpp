/*
 * Checks the drawing of cells and of row and column numbers by reading exact pixels from small
 * images. Pintar draws one cell on a magenta background, so a pixel still magenta was not painted;
 * Em reads one pixel and Contar counts exact matches in a rectangle. The same cell is drawn with
 * and without a frame, because the two cover different areas: 41 pixels a side without, 40 with.
 */
#include "render/Coordenadas.h"
#include "render/PintorCelula.h"

#include "DestinoImagens.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace ombrix;

namespace {

const QColor Fundo(255, 0, 255); // a background no cell colour uses

QImage Pintar(const QRect& ACelula, std::int32_t AValor, bool APreta, TAspectoCelula AAspecto,
              bool AMoldura) {
    // Only the 96 dpi of this image matters here; its white is replaced at once so that painted
    // and untouched pixels can be told apart.
    QImage imagem = ImagemBranca(80, 80);
    imagem.fill(Fundo);
    QPainter canvas(&imagem);
    DesenharCelula(canvas, ACelula, AValor, APreta, AAspecto, QStringLiteral("Arial"), AMoldura);
    // Painting ends before the image is handed back, so no painter is still active on it.
    canvas.end();
    return imagem;
}

QColor Em(const QImage& AImagem, int AX, int AY) {
    return AImagem.pixelColor(AX, AY);
}

// How many pixels of the cell's inside have exactly that colour.
int Contar(const QImage& AImagem, const QRect& ARect, const QColor& ACor) {
    int total = 0;
    // QRect's right() and bottom() are the last pixels inside, 49 for a start of 10 and a size of
    // 40, hence the inclusive comparison.
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
        for (int x = ARect.left(); x <= ARect.right(); ++x)
            total += Em(AImagem, x, y) == ACor ? 1 : 0;
    return total;
}

} // namespace

TEST(CellPainter, NumberHeightIsHalfTheCellAtLeastEight) {
    // The half is rounded down, 45 giving 22, and then raised to 8 if smaller: 15 would give 7.
    const std::pair<int, int> casos[] = {{40, 20}, {15, 8}, {17, 8}, {16, 8}, {45, 22}, {75, 37}};
    for (const auto& [celula, altura] : casos)
        EXPECT_EQ(AlturaNumero(celula), altura) << celula;
}

TEST(CellPainter, PageCellsFillOneUnitFurtherWithoutFrame) {
    // The GDI cell (10, 10, 50, 50) is filled as (10, 10, 51, 51).
    const QImage imagem = Pintar(QRect(10, 10, 40, 40), 0, true, acNormal, false);
    EXPECT_EQ(Em(imagem, 10, 10), CoresCelula::FundoPreta);
    EXPECT_EQ(Em(imagem, 50, 50), CoresCelula::FundoPreta);
    EXPECT_EQ(Em(imagem, 51, 30), Fundo);
    EXPECT_EQ(Em(imagem, 30, 51), Fundo);
    EXPECT_EQ(Em(imagem, 9, 9), Fundo);
    // 1681 matches in a 41 by 41 square leave no gap, while the three checks above show that
    // nothing lies beyond it.
    EXPECT_EQ(Contar(imagem, QRect(10, 10, 41, 41), CoresCelula::FundoPreta), 41 * 41);
}

TEST(CellPainter, ScreenCellsHaveAGreyFrameOnTheirBorder) {
    // With a frame the cell ends at 49: the grey line takes pixels 10 and 49, leaving 38 by 38 of
    // background from 11 to 48.
    const QImage imagem = Pintar(QRect(10, 10, 40, 40), 0, false, acNormal, true);
    for (const QPoint& p : {QPoint(10, 10), QPoint(49, 10), QPoint(10, 49), QPoint(49, 49),
                            QPoint(30, 10), QPoint(10, 30)})
        EXPECT_EQ(Em(imagem, p.x(), p.y()), CoresCelula::Moldura) << p.x() << "," << p.y();
    EXPECT_EQ(Em(imagem, 11, 11), CoresCelula::FundoBranca);
    EXPECT_EQ(Em(imagem, 50, 50), Fundo);
    EXPECT_EQ(Contar(imagem, QRect(11, 11, 38, 38), CoresCelula::FundoBranca), 38 * 38);
}

TEST(CellPainter, ColoursOfEachLook) {
    struct Caso {
        const char* Nome;
        bool Preta;
        TAspectoCelula Aspecto;
        QColor FundoEsperado;
        QColor NumeroEsperado;
    } const casos[] = {
        {"white", false, acNormal, CoresCelula::FundoBranca, CoresCelula::NumeroBranca},
        {"black", true, acNormal, CoresCelula::FundoPreta, CoresCelula::NumeroPreta},
        {"wrong black", true, acErrada, CoresCelula::FundoErrada, CoresCelula::NumeroErrada},
        {"wrong on white changes nothing", false, acErrada, CoresCelula::FundoBranca,
         CoresCelula::NumeroBranca},
    };
    for (const Caso& caso : casos) {
        const QRect celula(10, 10, 40, 40);
        const QImage imagem = Pintar(celula, 7, caso.Preta, caso.Aspecto, false);
        // (12, 12) is near the corner, clear of the digit in the middle.
        EXPECT_EQ(Em(imagem, 12, 12), caso.FundoEsperado) << caso.Nome;
        // The digit's solid strokes carry the number colour; the rest is background.
        EXPECT_GT(Contar(imagem, celula, caso.NumeroEsperado), 20) << caso.Nome;
        // The digit must take some of the 1600 pixels but less than half of them.
        const int fundo = Contar(imagem, celula, caso.FundoEsperado);
        EXPECT_GT(fundo, 40 * 40 / 2) << caso.Nome;
        EXPECT_LT(fundo, 40 * 40) << caso.Nome;
    }
    // Compares the whole images, frame and number included, so the wrong mark on a white cell may
    // not alter a single pixel.
    EXPECT_EQ(Pintar(QRect(10, 10, 40, 40), 7, false, acErrada, true),
              Pintar(QRect(10, 10, 40, 40), 7, false, acNormal, true));
}

TEST(CellPainter, ZeroWritesNoNumber) {
    const QRect celula(10, 10, 40, 40);
    const QImage imagem = Pintar(celula, 0, true, acNormal, false);
    EXPECT_EQ(Contar(imagem, celula, CoresCelula::FundoPreta), 40 * 40);
}

TEST(CellPainter, HintOutlinesTwoUnitsInside) {
    // The pen is centred on the outline of (12, 12)-(48, 48): width 4 covers 10..13, width 2
    // covers 11..12.
    const QImage dica = Pintar(QRect(10, 10, 40, 40), 0, true, acDica, false);
    for (const int x : {10, 11, 12, 13})
        EXPECT_EQ(Em(dica, x, 30), CoresCelula::Dica) << x;
    EXPECT_EQ(Em(dica, 14, 30), CoresCelula::FundoPreta);
    EXPECT_EQ(Em(dica, 30, 11), CoresCelula::Dica);
    // The right side of the outline is centred on 48 and covers 46 to 49, so 47 falls within it.
    EXPECT_EQ(Em(dica, 47, 30), CoresCelula::Dica);

    const QImage relacionada = Pintar(QRect(10, 10, 40, 40), 0, false, acRelacionada, false);
    EXPECT_EQ(Em(relacionada, 10, 30), CoresCelula::FundoBranca);
    EXPECT_EQ(Em(relacionada, 11, 30), CoresCelula::Dica);
    EXPECT_EQ(Em(relacionada, 12, 30), CoresCelula::Dica);
    EXPECT_EQ(Em(relacionada, 13, 30), CoresCelula::FundoBranca);
}

// A minimum size for the numbers grows the margin just enough: the numbers reach it, and one
// pixel less of margin would not, unless the cells alone ask for that margin.
TEST(Coordinates, AMinimumSizeGrowsTheMarginJustEnough) {
    for (const int celula : {20, 46, 64, 100})
        for (int pixeis = 0; pixeis <= 40; ++pixeis) {
            SCOPED_TRACE(testing::Message() << celula << " " << pixeis);
            const int margem = MargemCoordenadas(celula, pixeis);
            EXPECT_GE(margem, MargemCoordenadas(celula));
            EXPECT_GE(PixeisCoordenadas(margem), pixeis);
            // When the cell size alone decides the margin, one pixel less may still reach the
            // wanted size, so the tightness check applies only above that floor.
            if (margem > MargemCoordenadas(celula)) {
                EXPECT_LT(PixeisCoordenadas(margem - 1), pixeis);
            }
        }
}

// The rows' and columns' numbers: a margin of at least 16 pixels, two fifths of a cell beyond;
// each number centred over its column and beside its row, and nothing drawn in the corner or
// over the cells.
TEST(Coordinates, EachNumberCentredInTheMarginOfItsRowAndColumn) {
    // Two fifths of 41 is 16.4, cut to 16, and of 50 is 20; for 20 it would be 8, so the minimum
    // of 16 takes over.
    const std::pair<int, int> margens[] = {{20, 16}, {40, 16}, {41, 16}, {50, 20}, {100, 40}};
    for (const auto& [celula, margem] : margens)
        EXPECT_EQ(MargemCoordenadas(celula), margem) << celula;

    const int n = 3;
    const int celula = 50;
    const int margem = MargemCoordenadas(celula);
    QImage imagem = ImagemBranca(margem + n * celula, margem + n * celula);
    imagem.fill(Fundo);
    QPainter canvas(&imagem);
    QFont fonte(QStringLiteral("Arial"));
    DesenharCoordenadas(canvas, QPoint(margem, margem), n, celula, margem, fonte, Qt::black);
    canvas.end();
    // The ink's bounding box within ARect; empty when there is none.
    const auto tinta = [&](const QRect& ARect) {
        // A null rectangle united with another yields the other, so the box starts at the first
        // ink found and stays empty without any.
        QRect caixa;
        for (int y = ARect.top(); y <= ARect.bottom(); ++y)
            for (int x = ARect.left(); x <= ARect.right(); ++x)
                if (Em(imagem, x, y) != Fundo)
                    caixa |= QRect(x, y, 1, 1);
        return caixa;
    };
    EXPECT_TRUE(tinta(QRect(0, 0, margem, margem)).isEmpty());
    EXPECT_TRUE(tinta(QRect(margem, margem, n * celula, n * celula)).isEmpty());
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // With a margin of 20 and i = 1, the column's box starts at (70, 0) and is 50 by 20; the
        // row's starts at (0, 70) and is 20 by 50.
        const QRect coluna(margem + i * celula, 0, celula, margem);
        const QRect linha(0, margem + i * celula, margem, celula);
        for (const QRect& caixa : {coluna, linha}) {
            const QRect numero = tinta(caixa);
            ASSERT_FALSE(numero.isEmpty());
            // The box is that of the ink, and a digit's ink is seldom symmetric, so two pixels of
            // drift are allowed.
            EXPECT_LE(std::abs(numero.center().x() - caixa.center().x()), 2);
            EXPECT_LE(std::abs(numero.center().y() - caixa.center().y()), 2);
        }
    }
}
