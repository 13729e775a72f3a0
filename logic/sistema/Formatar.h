// printf-style formatting of the program's Portuguese messages into std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

// Formats like snprintf and returns the text; the format string comes from the program, never
// from outside input.
std::string Formatar(const char* AFormato, ...) __attribute__((format(printf, 1, 2)));

// A count and its words, singular for one: "1 puzzle", "2 puzzles".
std::string Contagem(long long ANumero, const char* ASingular, const char* APlural);

// A piece of outside text fit to quote in a message: control characters and invisible format
// characters (bidirectional overrides, zero-width spaces) shown escaped ("\x1B"), never raw, so
// that a terminal cannot take them as commands nor show the text reordered; bytes that are not
// UTF-8 shown the same way; cut after AMaximo characters with "…". Short, printable pieces come
// back unchanged.
std::string Citar(std::string_view ATexto, std::size_t AMaximo = 40);

// A time of play as a clock shows it: "m:ss", from an hour on "h:mm:ss".
std::string TempoRelogio(long long AMilissegundos);

} // namespace ombrix
