/*
 * Cleans the cover title, then tries font sizes from the largest down and keeps the first at which
 * the wrapped lines fit both the width and the height. MotivoTituloRecusado runs the same
 * arrangement on a throwaway image with the page's resolution, so a title is refused by the rule
 * that lays it out.
 */
#include "render/TituloCapa.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTextLayout>

#include <algorithm>

namespace ombrix {

namespace {

constexpr int PontosMaximos = 34;
constexpr int PontosMinimos = 16;
constexpr int PassoPontos = 2;
constexpr int LarguraTexto = 658; // 174 mm, as every text of the booklet

QStringList Quebrar(const QString& ATexto, const QFont& AFonte, const QPaintDevice& ADispositivo) {
    // The layout takes a non-const device; it is used here for its font metrics, not drawn on.
    QTextLayout paragrafo(ATexto, AFonte, const_cast<QPaintDevice*>(&ADispositivo));
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    paragrafo.setTextOption(opcao);
    QStringList linhas;
    paragrafo.beginLayout();
    for (QTextLine linha = paragrafo.createLine(); linha.isValid();
         linha = paragrafo.createLine()) {
        // A new line holds no text until its width is set, so this must come before textStart and
        // textLength are read.
        linha.setLineWidth(LarguraTexto);
        linhas.append(ATexto.mid(linha.textStart(), linha.textLength()).trimmed());
    }
    paragrafo.endLayout();
    return linhas;
}

} // namespace

QString TituloLimpo(const QString& ATitulo) {
    QString texto;
    for (const QChar ch : ATitulo) {
        if (ch.isSpace())
            texto += QLatin1Char(' ');
        else if (ch.category() != QChar::Other_Control)
            texto += ch;
    }
    return texto.simplified();
}

TTituloCapa ArranjarTituloCapa(const QString& ATitulo, const QPaintDevice& ADispositivo) {
    TTituloCapa titulo;
    const QString texto = TituloLimpo(ATitulo);
    if (texto.isEmpty())
        return titulo;
    QFont fonte(QStringLiteral("Arial"));
    fonte.setBold(true);
    for (int pontos = PontosMaximos; pontos >= PontosMinimos; pontos -= PassoPontos) {
        fonte.setPointSize(pontos);
        const QFontMetrics metricas(fonte, const_cast<QPaintDevice*>(&ADispositivo));
        const QStringList linhas = Quebrar(texto, fonte, ADispositivo);
        const bool estreitas =
            std::all_of(linhas.begin(), linhas.end(), [&](const QString& ALinha) {
                return metricas.horizontalAdvance(ALinha) <= LarguraTexto;
            });
        if (estreitas && linhas.size() * metricas.height() <= AlturaTituloCapa) {
            titulo.Linhas = linhas;
            titulo.Pontos = pontos;
            return titulo;
        }
    }
    // Reached when even 16 points is too large; the count is of the cleaned title, in UTF-16
    // units.
    titulo.Motivo =
        QStringLiteral("O título é demasiado comprido para a capa (%1 caracteres); encurte-o.")
            .arg(texto.size());
    return titulo;
}

QString MotivoTituloRecusado(const QString& ATitulo) {
    // The PDF's page canvas: 96 units an inch.
    QImage pagina(1, 1, QImage::Format_Mono);
    constexpr int PontosPorMetro = 3780; // 96 per inch
    pagina.setDotsPerMeterX(PontosPorMetro);
    pagina.setDotsPerMeterY(PontosPorMetro);
    return ArranjarTituloCapa(ATitulo, pagina).Motivo;
}

} // namespace ombrix
