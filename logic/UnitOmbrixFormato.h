// printf-style formatting of the program's Portuguese messages into std::string.
#pragma once

#include <string>

// Formats like snprintf and returns the text; the format string comes from the program, never
// from outside input.
std::string Formatar(const char* AFormato, ...) __attribute__((format(printf, 1, 2)));
