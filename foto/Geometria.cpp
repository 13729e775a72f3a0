// The grid is the picture's largest dark outline: its convex hull's four extreme points are the
// corners (a turn of up to 45° keeps them apart), a perspective warp straightens it, and the
// size is the largest N whose N - 1 inner lines are all present, each about a cell of N after
// the one before.
#include "foto/Geometria.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

// The straightened square's side: 64 pixels a cell for the largest grid.
constexpr int LadoDireita = 960;
// Detection runs on a copy no larger than this, which keeps it fast on large photographs.
constexpr int LadoDeteccao = 1000;

int Impar(int AValor) {
    return AValor | 1;
}

// The corners of the largest outline of a dark-on-light binary picture, or nothing.
std::optional<std::array<cv::Point2f, 4>> CantosMaiorContorno(const cv::Mat& ABinaria) {
    std::vector<std::vector<cv::Point>> contornos;
    cv::findContours(ABinaria, contornos, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    double maiorArea = 0;
    std::vector<cv::Point> casco;
    for (const auto& contorno : contornos) {
        std::vector<cv::Point> h;
        cv::convexHull(contorno, h);
        const double area = cv::contourArea(h);
        if (area > maiorArea) {
            maiorArea = area;
            casco = std::move(h);
        }
    }
    // A grid too small to hold 5 readable cells is no grid.
    if (maiorArea < 0.04 * ABinaria.total())
        return std::nullopt;
    auto extremo = [&](auto AMedida) {
        return cv::Point2f(*std::max_element(
            casco.begin(), casco.end(), [&](auto a, auto b) { return AMedida(a) < AMedida(b); }));
    };
    return std::array<cv::Point2f, 4>{extremo([](cv::Point p) { return -p.x - p.y; }),
                                      extremo([](cv::Point p) { return p.x - p.y; }),
                                      extremo([](cv::Point p) { return p.x + p.y; }),
                                      extremo([](cv::Point p) { return p.y - p.x; })};
}

// Dark line pixels of a straightened grid that run at least an eighth of its side along AEixo
// (0: horizontal, 1: vertical), summed across: one value per row (or column).
std::vector<float> PerfilLinhas(const cv::Mat& ABinaria, int AEixo) {
    auto ao = [AEixo](int AComprimento, int ALargura) {
        return cv::getStructuringElement(cv::MORPH_RECT, AEixo == 0
                                                             ? cv::Size(AComprimento, ALargura)
                                                             : cv::Size(ALargura, AComprimento));
    };
    // Gaps of a thin, blurred line are closed and a slight slant is widened before only runs
    // longer than any digit are kept.
    cv::Mat linhas;
    cv::morphologyEx(ABinaria, linhas, cv::MORPH_CLOSE, ao(15, 1));
    cv::dilate(linhas, linhas, ao(1, 3));
    cv::morphologyEx(linhas, linhas, cv::MORPH_OPEN, ao(ABinaria.cols / 8, 1));
    cv::Mat soma;
    cv::reduce(linhas, soma, AEixo == 0 ? 1 : 0, cv::REDUCE_SUM, CV_32F);
    std::vector<float> perfil(soma.begin<float>(), soma.end<float>());
    for (float& v : perfil)
        v /= 255.0f * static_cast<float>(ABinaria.cols);
    return perfil;
}

// The strongest line within AJanela of APosicao: its place and its share of the side.
std::pair<float, float> LinhaPerto(const std::vector<float>& APerfil, float APosicao, int AJanela) {
    const int centro = static_cast<int>(std::lround(APosicao));
    const int de = std::max(0, centro - AJanela);
    const int ate = std::min(static_cast<int>(APerfil.size()) - 1, centro + AJanela);
    int melhor = std::clamp(centro, de, ate);
    for (int i = de; i <= ate; ++i)
        if (APerfil[i] > APerfil[melhor])
            melhor = i;
    return {static_cast<float>(melhor), APerfil[melhor]};
}

// The lines of a grid of N along one axis, or nothing when one of its inner lines is missing.
std::optional<std::vector<float>> LinhasDaGrelha(const std::vector<float>& APerfil,
                                                 std::int32_t ATamanho) {
    const auto lado = static_cast<float>(APerfil.size());
    const int janela = std::max(2, static_cast<int>(lado / static_cast<float>(ATamanho) / 5));
    std::vector<float> linhas{0};
    for (std::int32_t i = 1; i < ATamanho; ++i) {
        // Each line sought one cell after the last one found, the cells left sharing what is
        // left: on a page curved over a spine the cells narrow towards it.
        const float passo = (lado - linhas.back()) / static_cast<float>(ATamanho - i + 1);
        const auto [posicao, forca] = LinhaPerto(APerfil, linhas.back() + passo, janela);
        // A line crosses most of the grid; a row of digits or a broken print does not.
        if (forca < 0.5f)
            return std::nullopt;
        linhas.push_back(posicao);
    }
    linhas.push_back(static_cast<float>(APerfil.size()));
    return linhas;
}

} // namespace

std::optional<TGrelhaEncontrada> EncontrarGrelha(const cv::Mat& ACinza, std::int32_t AMinimo,
                                                 std::int32_t AMaximo) {
    const double escala =
        std::min(1.0, static_cast<double>(LadoDeteccao) / std::max(ACinza.cols, ACinza.rows));
    cv::Mat pequena;
    cv::resize(ACinza, pequena, cv::Size(), escala, escala, cv::INTER_AREA);
    cv::Mat binaria;
    // A local threshold follows light that falls unevenly across the page.
    cv::adaptiveThreshold(pequena, binaria, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                          Impar(std::max(pequena.cols, pequena.rows) / 30), 10);
    const auto cantos = CantosMaiorContorno(binaria);
    if (!cantos)
        return std::nullopt;

    TGrelhaEncontrada grelha;
    for (std::size_t i = 0; i < 4; ++i)
        grelha.Cantos[i] = (*cantos)[i] * static_cast<float>(1.0 / escala);
    const float lado = LadoDireita;
    const std::array<cv::Point2f, 4> quadrado{cv::Point2f(0, 0), cv::Point2f(lado, 0),
                                              cv::Point2f(lado, lado), cv::Point2f(0, lado)};
    cv::warpPerspective(ACinza, grelha.Direita,
                        cv::getPerspectiveTransform(grelha.Cantos.data(), quadrado.data()),
                        cv::Size(LadoDireita, LadoDireita), cv::INTER_AREA, cv::BORDER_REPLICATE);

    cv::Mat direitaBinaria;
    cv::adaptiveThreshold(grelha.Direita, direitaBinaria, 255, cv::ADAPTIVE_THRESH_MEAN_C,
                          cv::THRESH_BINARY_INV, Impar(LadoDireita / 20), 10);
    const auto perfilLinhas = PerfilLinhas(direitaBinaria, 0);
    const auto perfilColunas = PerfilLinhas(direitaBinaria, 1);
    // Larger first: every line of a grid of 5 is also a line of its grid of 10, not the reverse.
    for (std::int32_t n = AMaximo; n >= AMinimo; --n) {
        auto linhas = LinhasDaGrelha(perfilLinhas, n);
        auto colunas = LinhasDaGrelha(perfilColunas, n);
        if (linhas && colunas) {
            grelha.Tamanho = n;
            grelha.Linhas = std::move(*linhas);
            grelha.Colunas = std::move(*colunas);
            return grelha;
        }
    }
    return std::nullopt;
}

TGrelhaEncontrada VirarUmQuarto(const TGrelhaEncontrada& AGrelha) {
    TGrelhaEncontrada virada;
    virada.Tamanho = AGrelha.Tamanho;
    cv::rotate(AGrelha.Direita, virada.Direita, cv::ROTATE_90_CLOCKWISE);
    // A point (x, y) of a square of side L goes to (L - y, x).
    const auto lado = static_cast<float>(AGrelha.Direita.rows);
    virada.Linhas = AGrelha.Colunas;
    for (auto linha = AGrelha.Linhas.rbegin(); linha != AGrelha.Linhas.rend(); ++linha)
        virada.Colunas.push_back(lado - *linha);
    const auto& c = AGrelha.Cantos;
    virada.Cantos = {c[3], c[0], c[1], c[2]};
    return virada;
}

cv::Mat CelulaDe(const TGrelhaEncontrada& AGrelha, std::int32_t ARow, std::int32_t ACol) {
    const auto de = [](float v) { return static_cast<int>(std::lround(v)); };
    const int x = de(AGrelha.Colunas[ACol]);
    const int y = de(AGrelha.Linhas[ARow]);
    return AGrelha.Direita(cv::Rect(x, y, std::max(1, de(AGrelha.Colunas[ACol + 1]) - x),
                                    std::max(1, de(AGrelha.Linhas[ARow + 1]) - y)));
}

} // namespace ombrix
