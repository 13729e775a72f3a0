// Two glyphs are as far apart as they are in the network's input or with their ink stretched to
// the whole square, whichever is nearer. Stretched, the same digit printed a pixel wider or off
// centre matches itself, while a 3 and a 5 still differ in every stroke; unstretched, a serif 1
// with a broad foot keeps its shape, where stretched it would be a block like an 8. A narrow digit
// (a plain 1) is stretched only to half as wide as tall, so that it stays a stroke.
#include "foto/Parecenca.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

namespace ombrix {

namespace {

// Ink fainter than this is the blur around a stroke, not the stroke.
constexpr float TintaDaCaixa = 0.3f;
constexpr double LarguraMinimaEsticada = 0.5; // of the height
constexpr int EntradasGlifo = LadoGlifo * LadoGlifo;

TGlifo Esticado(const TGlifo& AGlifo) {
    const cv::Mat glifo(LadoGlifo, LadoGlifo, CV_32F, const_cast<float*>(AGlifo.data()));
    const cv::Rect caixa = cv::boundingRect(glifo > TintaDaCaixa);
    if (caixa.area() == 0)
        return AGlifo;
    const double proporcao = static_cast<double>(caixa.width) / caixa.height;
    const int largura =
        proporcao >= LarguraMinimaEsticada
            ? LadoGlifo
            : std::max(1, static_cast<int>(LadoGlifo * proporcao / LarguraMinimaEsticada + 0.5));
    cv::Mat tinta;
    cv::resize(glifo(caixa), tinta, cv::Size(largura, LadoGlifo), 0, 0, cv::INTER_LINEAR);
    cv::Mat esticado = cv::Mat::zeros(LadoGlifo, LadoGlifo, CV_32F);
    tinta.copyTo(esticado(cv::Rect((LadoGlifo - largura) / 2, 0, largura, LadoGlifo)));
    TGlifo resultado;
    std::copy(esticado.begin<float>(), esticado.end<float>(), resultado.begin());
    return resultado;
}

double DistanciaAoQuadrado(const TGlifo& A, const TGlifo& B) {
    return cv::norm(cv::Mat(1, EntradasGlifo, CV_32F, const_cast<float*>(A.data())),
                    cv::Mat(1, EntradasGlifo, CV_32F, const_cast<float*>(B.data())),
                    cv::NORM_L2SQR);
}

// The median of at least two distances (the upper one of an even count), else none.
float Mediana(std::vector<float>& ADistancias) {
    if (ADistancias.size() < 2)
        return ParecencaSemComparacao;
    const auto meio = ADistancias.begin() + static_cast<std::ptrdiff_t>(ADistancias.size() / 2);
    std::nth_element(ADistancias.begin(), meio, ADistancias.end());
    return *meio;
}

} // namespace

std::vector<float> Parecencas(const std::vector<TGlifoLido>& AGlifos) {
    const std::size_t n = AGlifos.size();
    std::vector<TGlifo> esticados;
    std::map<std::int32_t, std::vector<std::size_t>> porDigito;
    for (std::size_t i = 0; i < n; ++i) {
        esticados.push_back(Esticado(AGlifos[i].Glifo));
        porDigito[AGlifos[i].Digito].push_back(i);
    }
    std::vector<float> separacoes(n * n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            separacoes[i * n + j] = separacoes[j * n + i] = static_cast<float>(
                std::sqrt(std::min(DistanciaAoQuadrado(AGlifos[i].Glifo, AGlifos[j].Glifo),
                                   DistanciaAoQuadrado(esticados[i], esticados[j]))));

    std::vector<float> parecencas(n, ParecencaSemComparacao);
    std::vector<float> distancias;
    for (std::size_t i = 0; i < n; ++i) {
        float proprio = ParecencaSemComparacao, outro = ParecencaSemComparacao;
        for (const auto& [digito, membros] : porDigito) {
            distancias.clear();
            for (const std::size_t j : membros)
                if (j != i)
                    distancias.push_back(separacoes[i * n + j]);
            const float mediana = Mediana(distancias);
            if (digito == AGlifos[i].Digito)
                proprio = mediana;
            else
                outro = std::min(outro, mediana);
        }
        if (proprio < ParecencaSemComparacao && outro < ParecencaSemComparacao)
            parecencas[i] = proprio > 0 ? outro / proprio : ParecencaSemComparacao;
    }
    return parecencas;
}

} // namespace ombrix
