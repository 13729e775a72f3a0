// Pictures told by their first bytes, so that a picture is never read as a grid of numbers and one
// of a format the reader cannot decode is named as such.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ombrix {

// The picture format the content starts with ("PNG", "JPEG", "BMP", "TIFF", "WebP", "GIF",
// "SVG", "ICO", "PSD", "HEIC", "AVIF"), or empty when it is no picture this knows.
std::string_view FormatoImagem(std::string_view AInicio);

// Whether the picture reader decodes that format (PNG, JPEG, BMP, TIFF, WebP).
bool FormatoLegivel(std::string_view AFormato);

// A picture's size in pixels as its header gives it, read without decoding it.
struct TDimensoesImagem {
    std::uint32_t Largura = 0;
    std::uint32_t Altura = 0;
};

// For PNG, JPEG, BMP, TIFF and WebP; nothing when the header is not of these or is cut short.
std::optional<TDimensoesImagem> DimensoesImagem(std::string_view ABytes);

} // namespace ombrix
