// The booklet's title on its cover: cleaned of what cannot be drawn, wrapped onto lines and shrunk
// within reason until it fits the space between "OMBRIX" and the count of puzzles.
#pragma once

#include <QString>
#include <QStringList>

class QPaintDevice;

namespace ombrix {

struct TTituloCapa {
    QStringList Linhas; // none for an empty title, or one that does not fit
    int Pontos = 0;     // the bold point size of every line
    QString Motivo;     // why it does not fit; empty when it does
};

// The title as it is drawn: control characters dropped, and blanks (a line break among them) as
// single spaces between words, none at the ends.
QString TituloLimpo(const QString& ATitulo);

// The cleaned title's lines at the largest size from 34 points down to 16 at which every line is
// within the text width and the lines within the title's space; a word wider than the width breaks
// where it must. Measured as ADispositivo draws.
TTituloCapa ArranjarTituloCapa(const QString& ATitulo, const QPaintDevice& ADispositivo);

// The reason the title cannot go on a cover, measured as the PDF draws; empty when it can.
QString MotivoTituloRecusado(const QString& ATitulo);

// The title's space on the cover, in page units: from its top to the line of the count.
inline constexpr int TopoTituloCapa = 567;   // 150 mm
inline constexpr int AlturaTituloCapa = 174; // to 196 mm, 6 mm above the count

} // namespace ombrix
