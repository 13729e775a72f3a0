// The logic's UTF-8 texts as Qt strings, in one place for every Qt layer.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <QString>

#include <string_view>

namespace ombrix {

inline QString Utf8(std::string_view ATexto) {
    return QString::fromUtf8(ATexto.data(), static_cast<qsizetype>(ATexto.size()));
}

// "Fácil", "Médio", "Difícil" or "Muito Difícil".
inline QString NomeNivel(TOmbrixDificuldade ADificuldade) {
    return Utf8(NomesDificuldade[ADificuldade]);
}

} // namespace ombrix
