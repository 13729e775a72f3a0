// Qt draws the page (its fonts are the system's), OpenCV turns it into a photograph.
#include "FotoSintetica.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>
#include <vector>

namespace ombrix {

namespace {

// Lays the page out in whole pixels: 9 cells of 48 make a grid of 432 with side margins of 72, and
// 72 above and below, or 108 with text, so a page of 576 by 576 or 576 by 648. The grid's lines
// are drawn last, which keeps them whole where a digit's outline or a blot reaches them.
QImage Pagina(const TOmbrixBoard& ANumeros, const TEstiloFoto& AEstilo) {
    const int n = ANumeros.Size();
    const int celula = AEstilo.LadoCelula;
    const int grelha = n * celula;
    const int margemX = grelha / 6;
    const int margemY = AEstilo.Texto ? grelha / 4 : grelha / 6;
    QImage pagina(grelha + 2 * margemX, grelha + 2 * margemY, QImage::Format_Grayscale8);
    pagina.fill(QColor(245, 245, 240));
    QPainter p(&pagina);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    if (AEstilo.Texto) {
        QFont titulo(AEstilo.Fonte);
        titulo.setPixelSize(std::max(12, celula * 2 / 3));
        titulo.setBold(true);
        p.setFont(titulo);
        p.setPen(Qt::black);
        // With a top margin of 108 the title takes rows 18 to 72 and the line under it 72 to 108,
        // ending where the grid begins.
        p.drawText(QRect(0, margemY / 6, pagina.width(), margemY / 2), Qt::AlignCenter,
                   QString("Puzzle n.º %1 — Sombreado").arg(ANumeros.Size() * 7 + 3));
        QFont corpo(AEstilo.Fonte);
        corpo.setPixelSize(std::max(9, celula / 3));
        p.setFont(corpo);
        p.drawText(QRect(margemX, margemY / 2 + margemY / 6, grelha, margemY / 3),
                   Qt::AlignLeft | Qt::AlignVCenter, "Nível 3 de 5 · 12 minutos · página 24");
        p.drawText(QRect(margemX, margemY + grelha + celula / 4, grelha, margemY - celula / 2),
                   Qt::AlignLeft | Qt::TextWordWrap,
                   "Pinte de preto algumas casas para que nenhum número se repita numa linha ou "
                   "coluna, sem duas casas pretas vizinhas, e com as brancas todas ligadas. "
                   "Solução na página 31.");
    }

    QFont letra(AEstilo.Fonte);
    letra.setPixelSize(std::max(6, static_cast<int>(celula * AEstilo.Letra)));
    letra.setBold(AEstilo.Negrito);
    // After setBold, because both set the font's one weight and the later call wins.
    if (AEstilo.Peso != 0)
        letra.setWeight(static_cast<QFont::Weight>(AEstilo.Peso));
    letra.setItalic(AEstilo.Italico);
    letra.setStretch(AEstilo.Largura);
    p.setFont(letra);
    p.setPen(Qt::black);
    // A stroke other than the font's: the outline drawn over in ink widens it, in paper narrows it.
    const QFontMetricsF medidas(letra);
    // A pen is centred on the outline, half its width on each side, hence the factor 2: Traco 0.02
    // of a 26-pixel letter needs a pen 1.04 wide to move each edge by 0.52.
    const double traco = std::abs(AEstilo.Traco) * letra.pixelSize() * 2;
    const QPen contorno(AEstilo.Traco > 0 ? Qt::black : QColor(245, 245, 240), traco);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const QString numero = QString::number(ANumeros.GetValue(r, c));
            const QRect caixa(margemX + c * celula, margemY + r * celula, celula, celula);
            if (AEstilo.Traco == 0) {
                p.drawText(caixa, Qt::AlignCenter, numero);
                continue;
            }
            QPainterPath forma;
            // addText places the baseline, not a box, so the ascent is added to the top of the
            // centred line.
            forma.addText(caixa.x() + (celula - medidas.horizontalAdvance(numero)) / 2,
                          caixa.y() + (celula - medidas.height()) / 2 + medidas.ascent(), letra,
                          numero);
            p.fillPath(forma, Qt::black);
            p.strokePath(forma, contorno);
        }
    if (AEstilo.Mancha >= 0) {
        p.setBrush(Qt::black);
        // Cell 31 of a 9 by 9 grid is row 3, column 4, counted from 0: the ellipse spans 4.3 to
        // 4.75 cells across and 3.25 to 3.6 down.
        p.drawEllipse(QRectF(margemX + (AEstilo.Mancha % n + 0.3) * celula,
                             margemY + (AEstilo.Mancha / n + 0.25) * celula, 0.45 * celula,
                             0.35 * celula));
        // A brush left black would make drawRect below fill the whole grid.
        p.setBrush(Qt::NoBrush);
    }
    const double fina = std::max(1.0, celula * AEstilo.LinhaFina);
    const QColor tinta(AEstilo.CinzaLinhas, AEstilo.CinzaLinhas, AEstilo.CinzaLinhas);
    p.setPen(QPen(tinta, fina));
    for (int i = 1; i < n; ++i) {
        p.drawLine(QPointF(margemX + i * celula, margemY),
                   QPointF(margemX + i * celula, margemY + grelha));
        p.drawLine(QPointF(margemX, margemY + i * celula),
                   QPointF(margemX + grelha, margemY + i * celula));
    }
    // The border is never thinner than the inner lines; with SemMoldura it is still drawn, just as
    // thin as they are.
    p.setPen(QPen(tinta, AEstilo.SemMoldura ? fina : std::max(fina, celula * AEstilo.LinhaGrossa)));
    p.drawRect(QRectF(margemX, margemY, grelha, grelha));
    return pagina;
}

} // namespace

// The page goes through curve, turn and tilt, light, glare and stripes, blur, noise and encoding,
// in that order. Light comes after the geometry, so the shade lies on the picture's left edge even
// when the page is turned.
std::string DesenharFoto(const TOmbrixBoard& ANumeros, const TEstiloFoto& AEstilo) {
    const QImage pagina = Pagina(ANumeros, AEstilo);
    // A view of the QImage's pixels, not a copy, so pagina must outlive it; bytesPerLine is passed
    // because QImage pads its rows to 4 bytes. The pixels are only read through it, in spite of
    // the const_cast.
    cv::Mat papel(pagina.height(), pagina.width(), CV_8U, const_cast<uchar*>(pagina.bits()),
                  pagina.bytesPerLine());
    if (AEstilo.Curva > 0) {
        // Over a spine on the left: the lines rise towards it, and the page squeezes into it.
        cv::Mat mapaX(papel.size(), CV_32F), mapaY(papel.size(), CV_32F);
        const auto largura = static_cast<float>(papel.cols);
        const auto altura = static_cast<float>(papel.rows);
        for (int y = 0; y < papel.rows; ++y)
            for (int x = 0; x < papel.cols; ++x) {
                const float u = static_cast<float>(x) / largura; // 0 at the spine
                const float dobra = (1 - u) * (1 - u) * (1 - u);
                mapaX.at<float>(y, x) =
                    largura * std::pow(u, 1 + static_cast<float>(AEstilo.Curva) * 4);
                // remap asks where each output pixel comes from. With Curva 0.035 on a page 648
                // high, the top edge at the spine looks 23 pixels above the page and gets the
                // border's paper grey. Mid-height does not shift, and halfway across only an
                // eighth (0.5 cubed) of the shift is left.
                mapaY.at<float>(y, x) =
                    static_cast<float>(y) + static_cast<float>(AEstilo.Curva) * altura * dobra *
                                                (static_cast<float>(y) / altura - 0.5f) * 2;
            }
        cv::Mat curva;
        cv::remap(papel, curva, mapaX, mapaY, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                  cv::Scalar(245));
        papel = curva;
    }

    // The page turned about its centre and seen from below (the top edge shortened), on a table.
    const float w = static_cast<float>(papel.cols);
    const float h = static_cast<float>(papel.rows);
    const cv::Point2f centro(w / 2, h / 2);
    const double a = AEstilo.Rotacao * std::numbers::pi / 180;
    const float encolhe = static_cast<float>(AEstilo.Inclinacao) * w;
    const cv::Point2f origem[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    // Same corner order as origem, since getPerspectiveTransform pairs the points by index.
    const cv::Point2f inclinada[] = {{encolhe, 0}, {w - encolhe, 0}, {w, h}, {0, h}};
    cv::Point2f destino[4];
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f v = inclinada[i] - centro;
        // With y pointing down, a positive angle turns clockwise on screen.
        destino[i] =
            centro + cv::Point2f(static_cast<float>(v.x * std::cos(a) - v.y * std::sin(a)),
                                 static_cast<float>(v.x * std::sin(a) + v.y * std::cos(a)));
    }
    cv::Mat foto;
    // The picture keeps the paper's size, so page corners turned past its edge are cut. The
    // margins hold the grid inside: at 5° without tilt, a grid of 432 reaches 234 pixels from the
    // centre, out of 288.
    cv::warpPerspective(papel, foto, cv::getPerspectiveTransform(origem, destino), papel.size(),
                        cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(90));

    cv::Mat luz(foto.size(), CV_32F);
    for (int c = 0; c < luz.cols; ++c) {
        const double u = static_cast<double>(c) / luz.cols;
        // A curved page is darkest in the fold at its spine.
        const double dobra = AEstilo.Curva > 0 ? 0.5 * std::exp(-u * 12) : 0;
        // With Sombra 0.6 on a curved page the left edge would come to 1 - 0.6 - 0.5 = -0.1; the
        // floor keeps a twentieth of the light.
        luz.col(c).setTo(std::max(0.05, 1.0 - AEstilo.Sombra * (1.0 - u) - dobra));
    }
    cv::Mat clara;
    foto.convertTo(clara, CV_32F);
    clara = clara.mul(luz);
    if (AEstilo.Brilho > 0 || AEstilo.Moire > 0) {
        // A glare to the upper right of the centre; moiré as fine slanted stripes.
        const double gx = clara.cols * 0.62, gy = clara.rows * 0.4;
        const double raio = std::min(clara.cols, clara.rows) * 0.18;
        for (int y = 0; y < clara.rows; ++y)
            for (int x = 0; x < clara.cols; ++x) {
                const double d2 = ((x - gx) * (x - gx) + (y - gy) * (y - gy)) / (raio * raio);
                float& v = clara.at<float>(y, x);
                v += static_cast<float>(AEstilo.Brilho * 255 * std::exp(-d2 / 2));
                v += static_cast<float>(AEstilo.Moire * 120 *
                                        std::sin(2 * std::numbers::pi * (x * 0.29 + y * 0.07)));
                // Cut at white before the blur, or the excess above 255 would spread into the
                // neighbouring pixels.
                v = std::min(v, 255.0f);
            }
    }
    if (AEstilo.Desfoque > 0)
        cv::GaussianBlur(clara, clara, cv::Size(), AEstilo.Desfoque);
    cv::Mat ruido(clara.size(), CV_32F);
    // Added after the blur, so the grain stays sharp. A generator seeded from the style repeats
    // the same noise for the same picture size, whatever was drawn before.
    cv::RNG(AEstilo.Semente).fill(ruido, cv::RNG::NORMAL, 0, 3);
    clara += ruido;
    clara.convertTo(foto, CV_8U);

    std::vector<uchar> bytes;
    if (AEstilo.Jpeg > 0)
        cv::imencode(".jpg", foto, bytes, {cv::IMWRITE_JPEG_QUALITY, AEstilo.Jpeg});
    else
        cv::imencode(".png", foto, bytes);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace ombrix
