// printf-style formatting of the program's Portuguese messages into std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Formats like snprintf and returns the text; the format string comes from the program, never
// from outside input.
std::string Formatar(const char* AFormato, ...) __attribute__((format(printf, 1, 2)));

// A piece of outside text fit to quote in a message: control characters shown escaped ("\x1B"),
// never raw, so that a terminal cannot take them as commands; bytes that are not UTF-8 shown the
// same way; cut after AMaximo characters with "…". Short, printable pieces come back unchanged.
std::string Citar(std::string_view ATexto, std::size_t AMaximo = 40);
