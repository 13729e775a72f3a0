// The two PDF layouts for play on paper: one puzzle with its solution on a second page, and the
// batch booklet (cover, rules, puzzles, solutions). Pages are A4 in pixels at 96 per inch.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <string>

#include <QString>
#include <QStringList>

#include <vector>

class QFontMetrics;
class QPainter;

namespace ombrix {

inline constexpr int LarguraPagina = 794; // 210 mm
inline constexpr int AlturaPagina = 1123; // 297 mm

// Millimetres to page units, rounded to the nearest unit.
int MmParaPixels(double AMm);

// Where drawn pages go: the PDF writer, or images in the tests.
class TDestinoPaginas {
public:
    virtual ~TDestinoPaginas() = default;
    // Starts a new page and returns the painter that draws on it, valid until the next page.
    virtual QPainter& NovaPagina() = 0;
};

// Writes the two-page PDF (the puzzle, then its solution). Only Value and Solution are read: the
// player's shading never shows. The file is replaced only once the whole document is written;
// a failure raises std::exception and leaves any old file as it was. AFicheiro is the path's bytes,
// as the file system takes them (QFile::encodeName of a name typed in the window).
// With AExplicada, pages with the explained solution follow.
void ExportarPuzzlePdf(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                       const std::string& AFicheiro, bool AExplicada = false);

// Writes the booklet; ADificuldades has one level per board. An empty list writes nothing. With
// AExplicadas, a section with each puzzle's explained solution follows the solutions.
void ExportarLotePdf(const std::vector<const TOmbrixBoard*>& ABoards,
                     const std::vector<TOmbrixDificuldade>& ADificuldades, const QString& ATitulo,
                     const QString& ASubtitulo, const std::string& AFicheiro,
                     bool AExplicadas = false);

// The same pages drawn on any destination.
void DesenharPuzzlePdf(TDestinoPaginas& ADestino, const TOmbrixBoard& ABoard,
                       TOmbrixDificuldade ADificuldade, bool AExplicada = false);
void DesenharLotePdf(TDestinoPaginas& ADestino, const std::vector<const TOmbrixBoard*>& ABoards,
                     const std::vector<TOmbrixDificuldade>& ADificuldades, const QString& ATitulo,
                     const QString& ASubtitulo, bool AExplicadas = false);

// "%d x %d / %s" with the size twice and the level's name.
QString DescricaoPuzzle(std::int32_t ATamanho, TOmbrixDificuldade ADificuldade);

// The text broken at spaces into lines no wider than ALargura where possible; a word wider than
// that stands alone on its line. An empty text gives no lines.
QStringList QuebrarLinhas(const QString& ATexto, int ALargura, const QFontMetrics& AMetricas);

// The point size at which ATexto fits the 174 mm text width: from AInicio down by APasso while
// wider, never below AMinimo.
int TamanhoAjustado(QPainter& ACanvas, const QString& ATexto, int AInicio, int AMinimo, int APasso,
                    bool ANegrito);

// Grid layouts, in page units.
struct TGeometriaGrelha {
    int Celula;
    int Esquerda;
    int Topo;
};
TGeometriaGrelha GeometriaPaginaPuzzle(std::int32_t ATamanho);
// The grid of the upper (AMetade 0) or lower (1) puzzle of a page that holds two.
TGeometriaGrelha GeometriaDoisPorPagina(std::int32_t ATamanho, int AMetade);
struct TArranjoSolucoes {
    int Colunas;
    int Linhas;
};
TArranjoSolucoes GrelhaSolucoes(std::int32_t ATamanho);
// The grid of the solution in row ALinha and column AColuna of a solutions page.
TGeometriaGrelha GeometriaSolucao(std::int32_t ATamanho, TArranjoSolucoes AArranjo, int ALinha,
                                  int AColuna);

} // namespace ombrix
