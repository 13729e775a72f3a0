/*
 * Measures the text with one vsnprintf pass over a copy of the arguments, which a pass consumes,
 * then prints into a string of that size.
 */
#include "UnitOmbrixFormato.h"

#include <cstdarg>
#include <cstdio>

std::string Formatar(const char* AFormato, ...) {
    va_list args;
    va_start(args, AFormato);
    va_list copia;
    va_copy(copia, args);
    const int tamanho = std::vsnprintf(nullptr, 0, AFormato, copia);
    va_end(copia);
    std::string texto;
    if (tamanho > 0) {
        texto.resize(static_cast<std::size_t>(tamanho));
        std::vsnprintf(texto.data(), texto.size() + 1, AFormato, args);
    }
    va_end(args);
    return texto;
}
