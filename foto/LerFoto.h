// A puzzle read from a picture (a photograph or a scan of a printed grid): where the grid is, its
// size, and every cell's number with how sure the reading is. The picture's format is told by its
// content (PNG, JPEG, …); nothing here knows about windows.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// A point of the picture, in its pixels.
struct TPontoFoto {
    float X = 0;
    float Y = 0;
};

struct TCelulaLida {
    std::int32_t Valor = 0; // 0 when nothing could be read
    float Confianca = 0;    // 0 (a guess) to 1 (beyond doubt)
    bool Segura = false;    // sure enough to become a game's number
};

struct TDigitoLido {
    std::int32_t Digito = 0; // the likeliest digit
    float Confianca = 0;     // the network's probability of that digit
    bool Nenhum = false;     // "no digit" is likelier than any digit
};

// A cell's number from its digits as the network read them, left to right: sure only when each
// digit is sure and the number lies between 1 and N (two digits only from 10).
TCelulaLida NumeroDaCelula(const std::vector<TDigitoLido>& ADigitos, std::int32_t ATamanho);

struct TFotoLida {
    // Empty when a grid was read, else why not (for the user).
    std::string Motivo;
    std::int32_t Tamanho = 0;
    // The grid's outer corners in the picture: top left, top right, bottom right, bottom left.
    std::array<TPontoFoto, 4> Cantos{};
    std::int32_t Largura = 0; // the picture's size in pixels
    std::int32_t Altura = 0;
    std::vector<TCelulaLida> Celulas; // row-major

    bool Lida() const { return Motivo.empty(); }
    // The cells not sure enough, as row-major indices.
    std::vector<std::int32_t> Inseguras() const;
    // The numbers read (0 where none was), every State csWhite; empty unless Lida().
    std::unique_ptr<TOmbrixBoard> Numeros() const;
};

// Grids the reader looks for.
inline constexpr std::int32_t TamanhoMinimoFoto = 5;
inline constexpr std::int32_t TamanhoMaximoFoto = 15;
// Pictures it reads: at least this many pixels a side (a grid of 5 with digits that can be
// read), at most this many pixels in all (no photograph has more).
inline constexpr std::int32_t LadoMinimoFoto = 60;
inline constexpr std::uint64_t PixeisMaximosFoto = 100'000'000;

// Reads the largest grid of the picture; a picture that cannot be decoded, is too small or too
// large (told from its header, before it is decoded), or shows no grid of 5 to 15 cells a side
// gives the reason in Motivo. Never raises the image library's exceptions.
TFotoLida LerFoto(std::string_view ABytes);

// The file starts like a picture the reader decodes (PNG, JPEG, BMP, TIFF, WebP).
bool PareceFoto(std::string_view ABytes);

} // namespace ombrix
