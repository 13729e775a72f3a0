// The digits written in one cell of a straightened grid: each found apart from the cell's lines
// and specks, and made into a small picture of fixed size that the classifier compares.
#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace ombrix {

// A digit's shape fitted, its proportions kept, into a square of LadoGlifo pixels: ink 1, paper 0,
// row-major.
inline constexpr int LadoGlifo = 16;
using TGlifo = std::array<float, LadoGlifo * LadoGlifo>;

// The digits of the cell ACelula (grey, the cell between its lines), left to right; none in a
// blank cell.
std::vector<TGlifo> GlifosDaCelula(const cv::Mat& ACelula);

} // namespace ombrix
