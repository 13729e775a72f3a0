/*
 * Turns a file's bytes into UTF-8 text, choosing the decoder from how they begin. TextoUtf8 strips
 * a mark and passes UTF-8 through or sends UTF-16 to DeUtf16; unmarked bytes that Utf8Valido
 * refuses are widened one by one. Both conversions write through AcrescentarUtf8.
 */
#include "logic/ficheiros/Codificacao.h"

namespace ombrix {

namespace {

constexpr std::string_view BomUtf8 = "\xEF\xBB\xBF";

// Each continuation byte carries six bits and the lead byte the rest: U+00E9 becomes C3 A9.
// Surrogates must be replaced before they get here, as DeUtf16 does.
void AcrescentarUtf8(std::string& ATexto, char32_t ACodigo) {
    if (ACodigo < 0x80) {
        ATexto += static_cast<char>(ACodigo);
    } else if (ACodigo < 0x800) {
        ATexto += static_cast<char>(0xC0 | (ACodigo >> 6));
        ATexto += static_cast<char>(0x80 | (ACodigo & 0x3F));
    } else if (ACodigo < 0x10000) {
        ATexto += static_cast<char>(0xE0 | (ACodigo >> 12));
        ATexto += static_cast<char>(0x80 | ((ACodigo >> 6) & 0x3F));
        ATexto += static_cast<char>(0x80 | (ACodigo & 0x3F));
    } else {
        ATexto += static_cast<char>(0xF0 | (ACodigo >> 18));
        ATexto += static_cast<char>(0x80 | ((ACodigo >> 12) & 0x3F));
        ATexto += static_cast<char>(0x80 | ((ACodigo >> 6) & 0x3F));
        ATexto += static_cast<char>(0x80 | (ACodigo & 0x3F));
    }
}

std::string DeUtf16(std::string_view ABytes, bool ABigEndian) {
    std::string texto;
    auto unidade = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(ABytes[i]);
        const auto b = static_cast<unsigned char>(ABytes[i + 1]);
        return ABigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    // Clearing the lowest bit drops an odd last byte, so unidade can read i + 1 for every i in the
    // loop.
    const std::size_t fim = ABytes.size() & ~std::size_t{1};
    for (std::size_t i = 0; i < fim; i += 2) {
        char32_t codigo = unidade(i);
        if (codigo >= 0xD800 && codigo <= 0xDBFF && i + 3 < fim) {
            const char32_t baixa = unidade(i + 2);
            if (baixa >= 0xDC00 && baixa <= 0xDFFF) {
                // Each half gives ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                // The extra step of i skips the low half.
                codigo = 0x10000 + ((codigo - 0xD800) << 10) + (baixa - 0xDC00);
                i += 2;
            }
        }
        // A joined pair is at least 0x10000, so what is caught here is a surrogate without its
        // partner, which UTF-8 cannot carry; it becomes the replacement character.
        if (codigo >= 0xD800 && codigo <= 0xDFFF)
            codigo = 0xFFFD;
        AcrescentarUtf8(texto, codigo);
    }
    return texto;
}

bool Utf8Valido(std::string_view ABytes) {
    constexpr std::size_t Invalido = 4;
    for (std::size_t i = 0; i < ABytes.size();) {
        const auto b = static_cast<unsigned char>(ABytes[i]);
        const std::size_t seguintes = b < 0x80             ? 0
                                      : (b & 0xE0) == 0xC0 ? 1
                                      : (b & 0xF0) == 0xE0 ? 2
                                      : (b & 0xF8) == 0xF0 ? 3
                                                           : Invalido;
        // The bytes left include the lead byte, hence <=: with only E2 82 left, two bytes remain,
        // two should follow the lead, and the text is refused.
        if (seguintes == Invalido || ABytes.size() - i <= seguintes)
            return false;
        for (std::size_t k = 1; k <= seguintes; ++k)
            if ((static_cast<unsigned char>(ABytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += seguintes + 1;
    }
    return true;
}

} // namespace

std::string TextoUtf8(std::string_view ABytes) {
    if (ABytes.starts_with(BomUtf8))
        return std::string(ABytes.substr(BomUtf8.size()));
    if (ABytes.starts_with("\xFF\xFE"))
        return DeUtf16(ABytes.substr(2), false);
    if (ABytes.starts_with("\xFE\xFF"))
        return DeUtf16(ABytes.substr(2), true);
    if (Utf8Valido(ABytes))
        return std::string(ABytes);
    // A Latin-1 byte equals its code point. The unsigned cast matters where char is signed, since
    // bytes from 0x80 up would otherwise widen to huge codes.
    std::string texto;
    for (const char ch : ABytes)
        AcrescentarUtf8(texto, static_cast<unsigned char>(ch));
    return texto;
}

} // namespace ombrix
