/*
 * Builds the lists of picture styles that DesenharFoto can draw; it holds data and does no
 * drawing. Combinar crosses a table of fonts with a table of conditions, while ComoTelemovel
 * crosses fonts with four conditions written in its switch. Both start each style from NaFonte,
 * which EstilosCursivos calls directly. Fields that nobody sets keep the defaults of TEstiloFoto.
 * Noise seeds are counted by position, so the order of fonts and conditions is part of the result.
 */
#include "EstilosFoto.h"

#include <QFont>

namespace ombrix {

namespace {

// Filled by position in the tables below: family, bold, italic and, where given, a weight, which
// Pagina applies after the bold flag so that it wins.
struct TFonte {
    const char* Nome;
    bool Negrito;
    bool Italico;
    int Peso = 0; // QFont::Weight, when neither regular nor bold
};

struct TCondicao {
    double Rotacao, Inclinacao, Sombra, Desfoque;
    int Jpeg;
    double LinhaFina;
    double Letra;
    int LadoCelula;
    int Largura = 100;
    // Stands after Largura, so a row that sets the stroke must write out the width too, as in 100,
    // -0.012.
    double Traco = 0;
};

// A style in the font, every condition as it comes.
TEstiloFoto NaFonte(const TFonte& AFonte, std::uint64_t ASemente) {
    TEstiloFoto e;
    e.Fonte = AFonte.Nome;
    e.Negrito = AFonte.Negrito;
    e.Italico = AFonte.Italico;
    e.Peso = AFonte.Peso;
    e.Semente = ASemente;
    return e;
}

// Fonts are the outer loop, so one font's conditions stand together. With 10 conditions, font f
// and condition c (both from 0) land at index 10f + c: the third condition of the second font is
// index 12, with seed 13. An empty table gives an empty list.
std::vector<TEstiloFoto> Combinar(const std::vector<TFonte>& AFontes,
                                  const std::vector<TCondicao>& ACondicoes, bool ATexto) {
    std::vector<TEstiloFoto> estilos;
    // Starts again at 1 on each call; inserting a font or a condition shifts the noise of the
    // styles after it.
    std::uint64_t semente = 1;
    for (const TFonte& f : AFontes)
        for (const TCondicao& c : ACondicoes) {
            TEstiloFoto e = NaFonte(f, semente++);
            e.Texto = ATexto;
            e.Rotacao = c.Rotacao;
            e.Inclinacao = c.Inclinacao;
            e.Sombra = c.Sombra;
            e.Desfoque = c.Desfoque;
            e.Jpeg = c.Jpeg;
            e.LinhaFina = c.LinhaFina;
            e.Letra = c.Letra;
            e.LadoCelula = c.LadoCelula;
            e.Largura = c.Largura;
            e.Traco = c.Traco;
            estilos.push_back(e);
        }
    return estilos;
}

} // namespace

// 54 fonts in 10 conditions make 540 styles, none with text around the grid. The first condition
// is the plain one: no turn, tilt, shade or blur, and quality 0, which saves PNG. Widths of 82 and
// 118 % and strokes moved in by 0.012 or out by 0.015 add shapes beyond the fonts' own.
std::vector<TEstiloFoto> EstilosTreino() {
    return Combinar({{"DejaVu Sans", false, false},
                     {"DejaVu Sans", true, false},
                     {"DejaVu Sans", false, true},
                     {"DejaVu Sans", true, true},
                     {"DejaVu Sans", false, false, QFont::ExtraLight},
                     {"DejaVu Sans Condensed", false, false},
                     {"DejaVu Serif", false, false},
                     {"DejaVu Serif", true, false},
                     {"DejaVu Serif", false, true},
                     {"DejaVu Serif", true, true},
                     {"DejaVu Serif Condensed", false, true},
                     {"DejaVu Sans Mono", false, false},
                     {"DejaVu Sans Mono", true, false},
                     {"DejaVu Sans Mono", false, true},
                     {"DejaVu Sans Mono", true, true},
                     {"Liberation Sans", false, false},
                     {"Liberation Sans", true, false},
                     {"Liberation Sans", false, true},
                     {"Liberation Sans", true, true},
                     {"Liberation Serif", false, false},
                     {"Liberation Serif", true, false},
                     {"Liberation Serif", false, true},
                     {"Liberation Serif", true, true},
                     {"Liberation Mono", false, false},
                     {"Liberation Mono", true, false},
                     {"Liberation Mono", false, true},
                     {"Liberation Mono", true, true},
                     {"Nimbus Sans", false, false},
                     {"Nimbus Sans", true, false},
                     {"Nimbus Sans", false, true},
                     {"Nimbus Sans", true, true},
                     {"Nimbus Sans Narrow", false, true},
                     {"Nimbus Sans Narrow", true, true},
                     {"Nimbus Roman", true, true},
                     {"Nimbus Mono PS", false, false},
                     {"Nimbus Mono PS", true, false},
                     {"Nimbus Mono PS", false, true},
                     {"Nimbus Mono PS", true, true},
                     {"FreeSans", true, true},
                     {"FreeSerif", false, true},
                     {"FreeSerif", true, true},
                     {"FreeMono", false, true},
                     {"FreeMono", true, true},
                     {"C059", false, true},
                     {"C059", true, true},
                     {"P052", false, true},
                     {"P052", true, true},
                     {"URW Bookman", true, true},
                     {"URW Gothic", false, false},
                     {"URW Gothic", true, false},
                     {"URW Gothic", false, true},
                     {"URW Gothic", true, true},
                     {"Noto Mono", false, false},
                     {"Droid Sans Fallback", false, false}},
                    {{0, 0, 0, 0, 0, 0.03, 0.55, 48},
                     {3, 0.04, 0, 1.2, 70, 0.03, 0.5, 52},
                     {-1, 0.02, 0.4, 2.2, 80, 0.04, 0.6, 56},
                     {-2, 0, 0.2, 0.8, 60, 0.02, 0.4, 60},
                     {1, 0.05, 0, 1.6, 75, 0.07, 0.65, 50},
                     {-3, 0.03, 0.3, 1.9, 65, 0.05, 0.55, 58, 82},
                     {2, 0.01, 0.5, 1.4, 90, 0.03, 0.5, 54, 118},
                     {-1, 0.03, 0.3, 2.6, 60, 0.06, 0.5, 54},
                     {4, 0.03, 0.5, 1.5, 55, 0.03, 0.55, 62, 100, -0.012},
                     {-4, 0.05, 0.2, 1.0, 60, 0.04, 0.55, 66, 100, 0.015}},
                    false);
}

// 11 fonts in 4 conditions, 44 styles. A cut listed here must stay out of EstilosTreino and
// EstilosNovos: FreeSans is regular and bold here, italic in EstilosNovos and bold italic in
// EstilosTreino.
std::vector<TEstiloFoto> EstilosValidacao() {
    return Combinar({{"FreeSans", false, false},
                     {"FreeSerif", false, false},
                     {"FreeMono", true, false},
                     {"Nimbus Roman", false, false},
                     {"Nimbus Roman", true, false},
                     {"Nimbus Sans Narrow", false, false},
                     {"URW Bookman", false, false},
                     {"C059", false, false},
                     {"P052", true, false},
                     {"Noto Sans Mono", false, false},
                     {"FreeSans", true, false}},
                    {{-4.5, 0.03, 0.5, 1.0, 55, 0.02, 0.55, 58},
                     {5.0, 0.06, 0.3, 1.6, 70, 0.05, 0.6, 66},
                     {2.0, 0.0, 0.6, 0.8, 55, 0.03, 0.45, 74},
                     {-1.5, 0.05, 0.0, 2.0, 85, 0.08, 0.5, 62}},
                    true);
}

std::vector<TEstiloFoto> EstilosNovos() {
    return Combinar({{"FreeSans", false, true},
                     {"FreeSerif", true, false},
                     {"FreeMono", false, false},
                     {"Nimbus Roman", false, true},
                     {"Nimbus Sans Narrow", true, false},
                     {"URW Bookman", true, false},
                     {"URW Bookman", false, true},
                     {"C059", true, false},
                     {"P052", false, false},
                     {"Noto Sans Mono", true, false},
                     {"DejaVu Math TeX Gyre", false, false}},
                    {{3.5, 0.05, 0.45, 1.3, 55, 0.025, 0.5, 60},
                     {-5.0, 0.02, 0.55, 1.1, 60, 0.06, 0.58, 70},
                     {1.0, 0.07, 0.35, 1.7, 55, 0.04, 0.52, 64},
                     {-2.5, 0.0, 0.2, 0.9, 75, 0.015, 0.62, 56}},
                    true);
}

// 12 fonts in 4 conditions, 48 styles. Lato stands twice, upright and not bold both times; only
// QFont::Light tells the second entry from the first.
std::vector<TEstiloFoto> EstilosReservados() {
    return Combinar({{"Open Sans", false, false},
                     {"Open Sans", true, true},
                     {"Lato", false, false},
                     {"Lato", false, false, QFont::Light},
                     {"Carlito", false, false},
                     {"Carlito", true, false},
                     {"Caladea", false, true},
                     {"Linux Libertine O", false, false},
                     {"Linux Biolinum O", true, false},
                     {"Inconsolata", false, false},
                     {"Hack", false, false},
                     {"Roboto Condensed", false, false}},
                    {{-3.0, 0.04, 0.5, 1.5, 55, 0.03, 0.55, 62},
                     {4.5, 0.06, 0.25, 1.0, 65, 0.045, 0.5, 68},
                     {-0.5, 0.02, 0.6, 1.9, 55, 0.02, 0.6, 58},
                     {2.5, 0.08, 0.4, 1.2, 80, 0.05, 0.48, 72, 92}},
                    true);
}

namespace {

// Sets only the fields a condition names, unlike Combinar, and counts seeds from 101: six fonts
// give 24 styles, seeds 101 to 124.
std::vector<TEstiloFoto> ComoTelemovel(const std::vector<TFonte>& AFontes) {
    std::vector<TEstiloFoto> estilos;
    std::uint64_t semente = 101;
    for (const TFonte& f : AFontes)
        for (int condicao = 0; condicao < 4; ++condicao) {
            TEstiloFoto e = NaFonte(f, semente++);
            switch (condicao) {
            case 0: // a book's page
                e.Texto = true;
                // Brings the fold's own shade in DesenharFoto on top of Sombra: the left edge
                // keeps 1 - 0.3 - 0.5 = 0.2 of its light.
                e.Curva = 0.035;
                e.Sombra = 0.3;
                e.Brilho = 0.35;
                e.Desfoque = 1.2;
                e.Jpeg = 70;
                e.Rotacao = 2;
                break;
            case 1: // small and rough
                // A grid of 5 makes a page 212 pixels wide (160 plus two margins of 26), a grid of
                // 15 one of 640.
                e.LadoCelula = 32;
                e.Jpeg = 40;
                e.Desfoque = 0.8;
                e.Rotacao = -3;
                break;
            case 2: // thin grey lines, no frame, at a slant
                e.CinzaLinhas = 150;
                e.SemMoldura = true;
                // Of a 48-pixel cell this is 0.58 of a pixel, which Pagina raises to its minimum
                // of one.
                e.LinhaFina = 0.012;
                e.Inclinacao = 0.11;
                e.Rotacao = 4;
                e.Jpeg = 75;
                break;
            default: // a screen
                // Up to 0.15 · 120 = 18 grey levels either way, added before the blur and so
                // softened by it.
                e.Moire = 0.15;
                e.Desfoque = 1.0;
                e.Jpeg = 60;
                e.Rotacao = -2;
                e.Inclinacao = 0.05;
                break;
            }
            estilos.push_back(e);
        }
    return estilos;
}

} // namespace

// The six fonts also stand in EstilosValidacao in the same weight and slant; only the conditions
// are new.
std::vector<TEstiloFoto> EstilosTelemovel() {
    return ComoTelemovel({{"FreeSans", false, false},
                          {"Nimbus Roman", false, false},
                          {"URW Bookman", false, false},
                          {"P052", true, false},
                          {"FreeSerif", false, false},
                          {"Nimbus Sans Narrow", false, false}});
}

// The families are those of EstilosReservados, but Lato bold, Caladea upright and Linux Libertine
// O bold are cuts that list does not have.
std::vector<TEstiloFoto> EstilosTelemovelReservados() {
    return ComoTelemovel({{"Open Sans", false, false},
                          {"Lato", true, false},
                          {"Carlito", false, false},
                          {"Caladea", false, false},
                          {"Linux Libertine O", true, false},
                          {"Roboto Condensed", false, false}});
}

// One font throughout, with seeds 201 to 222. Within each half of 11 the styles differ only in
// their noise; the first half keeps the defaults of 48-pixel cells and PNG.
std::vector<TEstiloFoto> EstilosCursivos() {
    std::vector<TEstiloFoto> estilos;
    for (std::uint64_t i = 0; i < 22; ++i) {
        TEstiloFoto e = NaFonte({"Z003", false, false}, 201 + i);
        if (i >= 11) {
            e.LadoCelula = 32;
            e.Jpeg = 50;
            e.Desfoque = 0.8;
        }
        estilos.push_back(e);
    }
    return estilos;
}

} // namespace ombrix
