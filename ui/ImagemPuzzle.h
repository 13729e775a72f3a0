// Pictures of puzzles in the window: which files and clipboard contents are pictures, and a
// picture read into what the editor shows. A build without the picture reader reads none.
#pragma once

#include "ui/EditorPuzzle.h"

#include <QString>

#include <string>
#include <vector>

namespace ombrix {

// A picture over this size is refused before it is decoded.
extern const std::size_t LimiteImagem;

// The file dialog's filter of pictures, "Imagens (*.png *.jpg *.jpeg)"; empty without the reader.
QString FiltroImagens();
// The bytes start like a picture the reader decodes.
bool EImagem(const std::string& ABytes);
// The file starts like one (its first bytes read, never more).
bool EFicheiroImagem(const QString& AFicheiro);

struct TImagemLida {
    std::string Motivo; // empty when a grid was read
    // Why a grid read surely is in doubt (its numbers make no puzzle), else empty.
    std::string Duvida;
    int Tamanho = 0;
    std::vector<std::int32_t> Valores; // row-major, 0 where nothing was read
    TFotoNoEditor Foto;
};

// Reads the grid of the picture; safe off the window's thread.
TImagemLida LerImagem(const std::string& ABytes);

} // namespace ombrix
