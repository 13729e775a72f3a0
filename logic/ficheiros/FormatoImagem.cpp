/*
 * Names a picture's format from its leading bytes and reads its pixel size from the header without
 * decoding it. DimensoesImagem asks FormatoImagem for the format first, then reads the fields
 * itself for PNG and BMP or hands the bytes to the JPEG, TIFF or WebP reader. The Be and Le
 * helpers index without a bounds check, so the code calling them has to test the length
 * beforehand.
 */
#include "logic/ficheiros/FormatoImagem.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace ombrix {

namespace {

struct TAssinatura {
    std::string_view Inicio;
    std::string_view Formato;
};

// Tags with a zero byte give their length: a view built from the bare literal would stop at the
// first zero, and the ICO tag would become empty and match any content.
constexpr std::array<TAssinatura, 11> Assinaturas = {{
    {"\x89PNG\r\n\x1a\n", "PNG"},
    {"\xff\xd8\xff", "JPEG"},
    {"BM", "BMP"},
    {std::string_view("II*\0", 4), "TIFF"},
    {std::string_view("MM\0*", 4), "TIFF"},
    {"GIF87a", "GIF"},
    {"GIF89a", "GIF"},
    {std::string_view("\0\0\1\0", 4), "ICO"},
    {"8BPS", "PSD"},
    {"<svg", "SVG"},
    {"RIFF", "WebP"},
}};

// The n bytes from I on, fewer at the end, none past it.
std::string_view Parte(std::string_view A, std::size_t I, std::size_t N) {
    return I <= A.size() ? A.substr(I, N) : std::string_view();
}

// The casts to unsigned char keep bytes from 0x80 up from being sign-extended where char is
// signed.
std::uint32_t Be16(std::string_view A, std::size_t I) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(A[I])) << 8) |
           static_cast<unsigned char>(A[I + 1]);
}

std::uint32_t Be32(std::string_view A, std::size_t I) {
    return (Be16(A, I) << 16) | Be16(A, I + 2);
}

std::uint32_t Le16(std::string_view A, std::size_t I) {
    return static_cast<unsigned char>(A[I]) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(A[I + 1])) << 8);
}

std::uint32_t Le32(std::string_view A, std::size_t I) {
    return Le16(A, I) | (Le16(A, I + 2) << 16);
}

std::optional<TDimensoesImagem> DimensoesJpeg(std::string_view A) {
    // The markers in order, each with its length, up to the first frame header (SOF0 to SOF15 but
    // for the tables DHT, JPG and DAC).
    std::size_t i = 2;
    // The frame header is read up to byte i + 8, so this bound covers the reads in the body.
    while (i + 9 < A.size()) {
        if (static_cast<unsigned char>(A[i]) != 0xFF)
            return std::nullopt;
        const auto marca = static_cast<unsigned char>(A[i + 1]);
        if (marca == 0xFF) {
            ++i; // fill byte
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC)
            return TDimensoesImagem{Be16(A, i + 7), Be16(A, i + 5)};
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20. Even a length of 0 moves i on, so the loop ends.
        i += 2 + Be16(A, i + 2);
    }
    return std::nullopt;
}

std::optional<TDimensoesImagem> DimensoesTiff(std::string_view A) {
    const bool le = A[0] == 'I';
    const auto u16 = [&](std::size_t i) { return le ? Le16(A, i) : Be16(A, i); };
    const auto u32 = [&](std::size_t i) { return le ? Le32(A, i) : Be32(A, i); };
    const std::size_t ifd = u32(4);
    if (ifd + 2 > A.size())
        return std::nullopt;
    TDimensoesImagem d;
    const std::uint32_t entradas = u16(ifd);
    for (std::uint32_t k = 0; k < entradas; ++k) {
        const std::size_t e = ifd + 2 + 12 * static_cast<std::size_t>(k);
        if (e + 12 > A.size())
            return std::nullopt;
        const std::uint32_t etiqueta = u16(e);
        // Type 3 is a 16-bit value held in the first two bytes of the four-byte field. In a
        // big-endian file 02 80 00 00 is 640; read as 32 bits it would be 41943040.
        const std::uint32_t valor = u16(e + 2) == 3 ? u16(e + 8) : u32(e + 8);
        if (etiqueta == 256)
            d.Largura = valor;
        else if (etiqueta == 257)
            d.Altura = valor;
    }
    if (d.Largura == 0 || d.Altura == 0)
        return std::nullopt;
    return d;
}

std::optional<TDimensoesImagem> DimensoesWebp(std::string_view A) {
    if (A.size() < 31)
        return std::nullopt;
    const std::string_view bloco = Parte(A, 12, 4);
    if (bloco == "VP8 ")
        return TDimensoesImagem{Le16(A, 26) & 0x3FFF, Le16(A, 28) & 0x3FFF};
    if (bloco == "VP8L") {
        const std::uint32_t b = Le32(A, 21);
        return TDimensoesImagem{(b & 0x3FFF) + 1, ((b >> 14) & 0x3FFF) + 1};
    }
    // Each size is stored less one in 24 bits: 7F 02 00 is 639, so 640 pixels. The mask drops the
    // fourth byte Le32 takes; the last one read is byte 30, hence the minimum of 31.
    if (bloco == "VP8X")
        return TDimensoesImagem{(Le32(A, 24) & 0xFFFFFF) + 1, (Le32(A, 27) & 0xFFFFFF) + 1};
    return std::nullopt;
}

} // namespace

std::optional<TDimensoesImagem> DimensoesImagem(std::string_view ABytes) {
    const std::string_view formato = FormatoImagem(ABytes);
    if (formato == "PNG" && ABytes.size() >= 24 && Parte(ABytes, 12, 4) == "IHDR")
        return TDimensoesImagem{Be32(ABytes, 16), Be32(ABytes, 20)};
    if (formato == "JPEG")
        return DimensoesJpeg(ABytes);
    if (formato == "BMP" && ABytes.size() >= 26) {
        // The old OS/2 header keeps 16-bit sizes; the others 32-bit, the height signed.
        if (Le32(ABytes, 14) == 12)
            return TDimensoesImagem{Le16(ABytes, 18), Le16(ABytes, 20)};
        // A negative height gives its magnitude. It is widened before the sign change because
        // -2^31 has no positive 32-bit counterpart.
        const auto altura = static_cast<std::int32_t>(Le32(ABytes, 22));
        return TDimensoesImagem{
            Le32(ABytes, 18),
            static_cast<std::uint32_t>(altura < 0 ? -static_cast<std::int64_t>(altura) : altura)};
    }
    if (formato == "TIFF" && ABytes.size() >= 8)
        return DimensoesTiff(ABytes);
    if (formato == "WebP")
        return DimensoesWebp(ABytes);
    return std::nullopt;
}

std::string_view FormatoImagem(std::string_view AInicio) {
    // RIFF opens other kinds of file too, so WebP also needs its tag at byte 8; without it the
    // answer is empty at once.
    for (const TAssinatura& a : Assinaturas)
        if (AInicio.starts_with(a.Inicio))
            return a.Formato == "WebP" && Parte(AInicio, 8, 4) != "WEBP" ? std::string_view()
                                                                         : a.Formato;
    // ISO media files name their brand after "ftyp".
    if (Parte(AInicio, 4, 4) == "ftyp") {
        const std::string_view marca = Parte(AInicio, 8, 4);
        if (marca == "heic" || marca == "heix" || marca == "mif1")
            return "HEIC";
        if (marca == "avif")
            return "AVIF";
    }
    // An SVG may open with an XML declaration, a comment or blanks before its element.
    std::string inicio(AInicio.substr(0, 256));
    std::transform(inicio.begin(), inicio.end(), inicio.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if ((inicio.starts_with("<?xml") || inicio.starts_with("<!--")) &&
        inicio.find("<svg") != std::string::npos)
        return "SVG";
    return {};
}

bool FormatoLegivel(std::string_view AFormato) {
    return AFormato == "PNG" || AFormato == "JPEG" || AFormato == "BMP" || AFormato == "TIFF" ||
           AFormato == "WebP";
}

} // namespace ombrix
