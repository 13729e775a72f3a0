/*
 * Builds message text: printf-style formatting, counted nouns, quoted outside text and clock
 * times, with Formatar underneath the others. Citar walks its input one UTF-8 sequence at a time,
 * using SequenciaUtf8 to find where each ends and Invisivel to decide whether it must be escaped.
 */
#include "logic/sistema/Formatar.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace ombrix {

std::string Formatar(const char* AFormato, ...) {
    va_list args;
    va_start(args, AFormato);
    va_list copia;
    va_copy(copia, args);
    // The first pass only measures. It works on a copy because vsnprintf consumes its va_list, and
    // args is still needed for the real pass.
    const int tamanho = std::vsnprintf(nullptr, 0, AFormato, copia);
    va_end(copia);
    std::string texto;
    if (tamanho > 0) {
        texto.resize(static_cast<std::size_t>(tamanho));
        // The extra byte is the terminator, which lands on the null that std::string already keeps
        // after its last character.
        std::vsnprintf(texto.data(), texto.size() + 1, AFormato, args);
    }
    va_end(args);
    return texto;
}

std::string Contagem(long long ANumero, const char* ASingular, const char* APlural) {
    return Formatar("%lld %s", ANumero, ANumero == 1 ? ASingular : APlural);
}

namespace {

// The length of the UTF-8 sequence that starts at ATexto[AInicio], or 0 when none does.
std::size_t SequenciaUtf8(std::string_view ATexto, std::size_t AInicio) {
    const auto b = static_cast<unsigned char>(ATexto[AInicio]);
    // The lead byte's high bits give the length: 0xC3 gives 2, 0xE2 gives 3, while a stray
    // continuation byte such as 0x80 gives 0.
    const std::size_t comprimento = b < 0x80             ? 1
                                    : (b & 0xE0) == 0xC0 ? 2
                                    : (b & 0xF0) == 0xE0 ? 3
                                    : (b & 0xF8) == 0xF0 ? 4
                                                         : 0;
    // A sequence cut off by the end of the text counts as invalid, which also keeps the loop below
    // in bounds.
    if (comprimento == 0 || ATexto.size() - AInicio < comprimento)
        return 0;
    for (std::size_t k = 1; k < comprimento; ++k)
        if ((static_cast<unsigned char>(ATexto[AInicio + k]) & 0xC0) != 0x80)
            return 0;
    return comprimento;
}

// C0 controls, DEL, the C1 controls U+0080 to U+009F, and the format characters that reorder or
// hide text on a terminal: U+200B to U+200F, U+202A to U+202E, U+2066 to U+2069, U+FEFF.
bool Invisivel(std::string_view ASequencia) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(ASequencia[k]); };
    switch (ASequencia.size()) {
    case 1:
        return byte(0) < 0x20 || byte(0) == 0x7F;
    case 2:
        return byte(0) == 0xC2 && byte(1) < 0xA0;
    case 3: {
        // For E2 80 8B this gives 0x2000 | 0 | 0x0B = 0x200B, a zero-width space.
        const char32_t codigo =
            (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        return (codigo >= 0x200B && codigo <= 0x200F) || (codigo >= 0x202A && codigo <= 0x202E) ||
               (codigo >= 0x2066 && codigo <= 0x2069) || codigo == 0xFEFF;
    }
    default:
        return false;
    }
}

} // namespace

std::string Citar(std::string_view ATexto, std::size_t AMaximo) {
    std::string citado;
    std::size_t caracteres = 0;
    std::size_t i = 0;
    while (i < ATexto.size()) {
        // Tested only while input remains, so a text of exactly AMaximo characters comes back
        // without the ellipsis.
        if (caracteres == AMaximo)
            return citado + "…";
        const std::size_t comprimento = SequenciaUtf8(ATexto, i);
        const bool controlo = comprimento > 0 && Invisivel(ATexto.substr(i, comprimento));
        if (comprimento == 0 || controlo) {
            // An invalid byte is escaped alone, so decoding resumes at the very next byte.
            const std::size_t bytes = comprimento == 0 ? 1 : comprimento;
            for (std::size_t k = 0; k < bytes; ++k)
                citado += Formatar("\\x%02X", static_cast<unsigned char>(ATexto[i + k]));
            i += bytes;
        } else {
            citado.append(ATexto.substr(i, comprimento));
            i += comprimento;
        }
        // An escaped sequence counts as one character however long its escape is: U+200B adds 12
        // characters to the output but 1 here.
        ++caracteres;
    }
    return citado;
}

std::string TempoRelogio(long long AMilissegundos) {
    // Negative times show as 0:00 and fractions of a second are dropped: 3725000 ms is 3725 s,
    // shown as 1:02:05.
    const long long segundos = std::max(0LL, AMilissegundos) / 1000;
    if (segundos < 3600)
        return Formatar("%lld:%02lld", segundos / 60, segundos % 60);
    return Formatar("%lld:%02lld:%02lld", segundos / 3600, segundos / 60 % 60, segundos % 60);
}

} // namespace ombrix
