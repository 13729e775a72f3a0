// Pictures of printed puzzles made on demand, as a phone or a scanner would take them: a grid in
// a chosen font and line weight, with or without text around it, turned, tilted, curved, lit
// unevenly or with a glare, blurred and saved as JPEG. The tests, the digit trainer and the
// benchmark read them back.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <QString>

#include <cstdint>
#include <string>

namespace ombrix {

struct TEstiloFoto {
    QString Fonte = "DejaVu Sans";
    bool Negrito = false;
    bool Italico = false;
    int Peso = 0;        // a weight of QFont::Weight; 0 leaves it to Negrito
    int Largura = 100;   // the digits' width, per cent of the font's own
    double Letra = 0.55; // digit height, share of the cell
    double Traco =
        0; // each side of the digits' strokes moved out (< 0: in), share of the letter size
    double LinhaFina = 0.03;   // inner lines, share of the cell
    double LinhaGrossa = 0.08; // the outer border
    bool Texto = false;        // a title above and paragraphs below the grid
    double Rotacao = 0;        // degrees
    double Inclinacao = 0;     // the top edge shortened by this share of the width on each side
    double Sombra = 0;         // the left edge darkened by this share
    double Desfoque = 0;       // Gaussian sigma in pixels
    std::int32_t Jpeg = 0;     // JPEG quality; 0 saves PNG
    std::int32_t LadoCelula = 48;
    std::uint64_t Semente = 1; // of the sensor noise
    std::int32_t Mancha = -1;  // a cell (row-major) whose number a blot of ink covers
    // As a phone takes a page: the page curved over a book's spine on its left (each line bowed
    // by this share of the height, the spine's side in shade), a glare (this share of white at
    // its brightest), the grid's lines in this grey (0 black) with no thicker outer frame, and a
    // screen's moiré (stripes of this share of the grey range).
    double Curva = 0;
    double Brilho = 0;
    int CinzaLinhas = 0;
    bool SemMoldura = false;
    double Moire = 0;
};

// The picture of ANumeros' numbers in AEstilo, encoded (PNG or JPEG). Needs a QGuiApplication.
std::string DesenharFoto(const TOmbrixBoard& ANumeros, const TEstiloFoto& AEstilo);

} // namespace ombrix
