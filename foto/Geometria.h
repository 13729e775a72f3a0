// Where the grid lies in a picture and how many cells it has: its outer corners, the picture
// straightened to a square, and the positions of its lines.
#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ombrix {

struct TGrelhaEncontrada {
    std::array<cv::Point2f, 4> Cantos; // top left, top right, bottom right, bottom left
    cv::Mat Direita;                   // the grid straightened to a square, grey
    std::int32_t Tamanho = 0;          // cells a side
    std::vector<float> Linhas;         // N + 1 row lines, top to bottom, in Direita's pixels
    std::vector<float> Colunas;        // N + 1 column lines, left to right
};

// The largest grid of ACinza (8-bit grey) of AMinimo to AMaximo cells a side, or nothing.
std::optional<TGrelhaEncontrada> EncontrarGrelha(const cv::Mat& ACinza, std::int32_t AMinimo,
                                                 std::int32_t AMaximo);

// The grid found turned a quarter clockwise: its straightened picture, lines and corners, so that
// what was its left edge is its top.
TGrelhaEncontrada VirarUmQuarto(const TGrelhaEncontrada& AGrelha);

// The cell (ARow, ACol) of the straightened grid, between its lines.
cv::Mat CelulaDe(const TGrelhaEncontrada& AGrelha, std::int32_t ARow, std::int32_t ACol);

} // namespace ombrix
