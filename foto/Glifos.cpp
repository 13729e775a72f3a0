// A cell's digits are the dark shapes its own threshold finds (one threshold a cell follows the
// light across the page), less what touches the cell's edge thinly (the lines) and what is far
// smaller than the tallest shape (specks). Pieces above one another are one digit broken by blur;
// a shape much wider than tall is two digits run together and is cut where it is thinnest.
#include "foto/Glifos.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

// The cell's edge left out, as a share of its side: the lines and their shadow.
constexpr double Margem = 0.1;
// Less difference than this between ink and paper is a blank cell: far above what noise and JPEG
// leave in an empty cell, below a thin stroke blurred in shadow.
constexpr double ContrasteMinimo = 20;
// The steepest slant straightened (horizontal shift per row): italics lean about 0.2.
constexpr double InclinacaoMaxima = 0.45;

struct TForma {
    cv::Rect Caixa;
    std::vector<int> Rotulos; // the connected components it is made of
};

// An italic digit stood upright: each row shifted so that the ink's second moments show no slant
// (the slant of an upright digit is taken away too, in training as in reading).
cv::Mat Endireitar(const cv::Mat& ATinta) {
    const cv::Moments m = cv::moments(ATinta);
    if (m.mu02 <= 0)
        return ATinta;
    const double inclinacao = std::clamp(m.mu11 / m.mu02, -InclinacaoMaxima, InclinacaoMaxima);
    const double centroY = m.m01 / m.m00;
    const int folga = static_cast<int>(std::ceil(std::abs(inclinacao) * ATinta.rows)) + 1;
    const cv::Mat transformacao =
        (cv::Mat_<double>(2, 3) << 1, -inclinacao, inclinacao * centroY + folga, 0, 1, 0);
    cv::Mat direita;
    cv::warpAffine(ATinta, direita, transformacao, cv::Size(ATinta.cols + 2 * folga, ATinta.rows),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    const cv::Rect caixa = cv::boundingRect(direita > 40);
    return caixa.area() > 0 ? direita(caixa) : ATinta;
}

TGlifo Ajustar(const cv::Mat& ATinta) {
    const cv::Mat tinta = Endireitar(ATinta);
    const double escala = static_cast<double>(LadoGlifo) / std::max(tinta.cols, tinta.rows);
    const cv::Size tamanho(std::max(1, static_cast<int>(tinta.cols * escala + 0.5)),
                           std::max(1, static_cast<int>(tinta.rows * escala + 0.5)));
    cv::Mat reduzida;
    cv::resize(tinta, reduzida, tamanho, 0, 0, cv::INTER_AREA);
    cv::Mat quadrado = cv::Mat::zeros(LadoGlifo, LadoGlifo, CV_32F);
    reduzida.convertTo(
        quadrado(cv::Rect((LadoGlifo - tamanho.width) / 2, (LadoGlifo - tamanho.height) / 2,
                          tamanho.width, tamanho.height)),
        CV_32F, 1.0 / 255);
    TGlifo glifo;
    std::copy(quadrado.begin<float>(), quadrado.end<float>(), glifo.begin());
    return glifo;
}

// The ink of a shape, alone (other shapes inside its box left out), in shades: a blurred stroke
// keeps its shape where a threshold would fill the holes of a bold digit.
cv::Mat TintaDa(const cv::Mat& ATinta, const cv::Mat& ARotulos, const TForma& AForma) {
    cv::Mat mascara = cv::Mat::zeros(AForma.Caixa.size(), CV_8U);
    const cv::Mat rotulos = ARotulos(AForma.Caixa);
    for (const int r : AForma.Rotulos)
        mascara.setTo(255, rotulos == r);
    cv::dilate(mascara, mascara, cv::Mat());
    cv::Mat tinta = cv::Mat::zeros(AForma.Caixa.size(), CV_8U);
    ATinta(AForma.Caixa).copyTo(tinta, mascara);
    return tinta;
}

// Cuts two digits run together at the thinnest column of their middle.
std::vector<cv::Mat> Separar(const cv::Mat& ATinta) {
    if (ATinta.cols <= ATinta.rows * 1.1)
        return {ATinta};
    cv::Mat colunas;
    cv::reduce(ATinta, colunas, 0, cv::REDUCE_SUM, CV_32F);
    const int de = ATinta.cols * 3 / 10;
    const int ate = ATinta.cols * 7 / 10;
    int corte = de;
    for (int c = de; c <= ate; ++c)
        if (colunas.at<float>(c) < colunas.at<float>(corte))
            corte = c;
    return {ATinta.colRange(0, corte), ATinta.colRange(corte, ATinta.cols)};
}

} // namespace

std::vector<TGlifo> GlifosDaCelula(const cv::Mat& ACelula) {
    const int mx = static_cast<int>(ACelula.cols * Margem);
    const int my = static_cast<int>(ACelula.rows * Margem);
    const cv::Mat interior =
        ACelula(cv::Rect(mx, my, ACelula.cols - 2 * mx, ACelula.rows - 2 * my));
    cv::Mat binaria;
    const double limiar =
        cv::threshold(interior, binaria, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    const double tinta = cv::mean(interior, binaria)[0];
    const double papel = cv::mean(interior, ~binaria)[0];
    if (papel - tinta < ContrasteMinimo || limiar <= 0)
        return {};
    // Paper 0, the ink's mean 255: the same scale in dim and bright light.
    cv::Mat escura;
    interior.convertTo(escura, CV_8U, -255.0 / (papel - tinta), 255.0 * papel / (papel - tinta));

    cv::Mat rotulos, estatisticas, centros;
    const int n = cv::connectedComponentsWithStats(binaria, rotulos, estatisticas, centros, 8);
    const int lado = std::min(interior.cols, interior.rows);
    std::vector<TForma> formas;
    for (int r = 1; r < n; ++r) {
        const cv::Rect caixa(estatisticas.at<int>(r, cv::CC_STAT_LEFT),
                             estatisticas.at<int>(r, cv::CC_STAT_TOP),
                             estatisticas.at<int>(r, cv::CC_STAT_WIDTH),
                             estatisticas.at<int>(r, cv::CC_STAT_HEIGHT));
        const bool naBorda = caixa.x == 0 || caixa.y == 0 || caixa.br().x == interior.cols ||
                             caixa.br().y == interior.rows;
        const bool fina = std::min(caixa.width, caixa.height) < lado / 8;
        const bool comprida = caixa.width > lado * 9 / 10 || caixa.height > lado * 19 / 20;
        // A digit stands in the middle of its cell; what touches the edge from beside it is a
        // line's shadow.
        const cv::Point centro = (caixa.tl() + caixa.br()) / 2;
        const bool deLado = std::min({centro.x, centro.y, interior.cols - centro.x,
                                      interior.rows - centro.y}) < lado / 5;
        if (naBorda && (fina || comprida || deLado))
            continue;
        if (estatisticas.at<int>(r, cv::CC_STAT_AREA) < lado * lado / 200)
            continue;
        formas.push_back({caixa, {r}});
    }
    // Pieces that share most of their columns are one digit.
    std::sort(formas.begin(), formas.end(),
              [](const TForma& a, const TForma& b) { return a.Caixa.x < b.Caixa.x; });
    std::vector<TForma> juntas;
    for (TForma& f : formas) {
        if (!juntas.empty()) {
            TForma& anterior = juntas.back();
            const int comum = std::min(anterior.Caixa.br().x, f.Caixa.br().x) -
                              std::max(anterior.Caixa.x, f.Caixa.x);
            if (comum * 2 > std::min(anterior.Caixa.width, f.Caixa.width)) {
                anterior.Caixa |= f.Caixa;
                anterior.Rotulos.insert(anterior.Rotulos.end(), f.Rotulos.begin(), f.Rotulos.end());
                continue;
            }
        }
        juntas.push_back(std::move(f));
    }
    int altura = 0;
    for (const TForma& f : juntas)
        altura = std::max(altura, f.Caixa.height);
    std::vector<TGlifo> glifos;
    for (const TForma& f : juntas) {
        if (f.Caixa.height * 2 < altura || f.Caixa.height < lado / 5)
            continue;
        for (const cv::Mat& digito : Separar(TintaDa(escura, rotulos, f)))
            glifos.push_back(Ajustar(digito));
    }
    return glifos;
}

} // namespace ombrix
