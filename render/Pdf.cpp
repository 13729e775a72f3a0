/*
 * Lays out puzzle pages and booklets and turns them into PDF files. The layout functions draw
 * through TPaginas, which asks a TDestinoPaginas for each new page and so does not know where the
 * pages end up; TDestinoPdf collects them in memory. An export builds that destination, draws, and
 * then has GravarPdf finish the document, add the author and write the file, so an exception while
 * drawing leaves the old file alone. Page numbers are counted by the callers, and
 * PaginasExplicadas returns its last one because its length depends on the text.
 */
#include "render/Pdf.h"

#include "logic/analise/Explicacao.h"
#include "logic/analise/Veredito.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "logic/tabuleiro/FraseJogada.h"
#include "logic/tabuleiro/TextoRegras.h"
#include "render/Coordenadas.h"
#include "render/PintorCelula.h"
#include "render/Texto.h"
#include "render/TituloCapa.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

// Must stand before the first qpdf header: it makes the library use std::shared_ptr in place of
// its older PointerHolder, and ComAutor holds its buffer that way.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace ombrix {

namespace {

// Lengths are in units of 1/96 inch, the resolution set on the writer, with the origin at the
// page's top-left corner: 15 mm is 15 / 25.4 * 96 = 56.7, so 57.
constexpr int W = LarguraPagina;
constexpr int H = AlturaPagina;
constexpr int Margem = 57;        // 15 mm
constexpr int BandaTitulo = 94;   // 25 mm
constexpr int BandaRodape = 76;   // 20 mm
constexpr int EspacoTitulo = 53;  // 14 mm
constexpr int MargemRodape = 68;  // 18 mm
constexpr int YRodape = 1070;     // 283 mm
constexpr int LarguraTexto = 658; // 174 mm
// A fixed step between lines of the rules page, not taken from the font, so a larger font there
// needs a larger step.
constexpr int AlturaLinhaRegras = 21;
constexpr int CelulaExemplo = 68; // 18 mm
constexpr int TituloSolucao = 23; // 6 mm: the "Puzzle N" line above each solution
constexpr int FolgaSolucao = 45;  // 12 mm: that line and the gap below a solution grid

// The choices of one puzzle page: solution or puzzle, the number label (0 for none), the large
// "OMBRIX" title of the single-puzzle export, and the page number of the footer.
struct TOpcoesPaginaPuzzle {
    bool Solucao = false;
    int Numero = 0;
    bool TituloGrande = false;
    // Zero or less leaves the footer out.
    int Pagina = 1;
};
// Used for the text and the cells alike. ExigirFonteDoTexto checks what this family resolves to,
// so another family used in the layouts would go unchecked.
const QString Fonte = QStringLiteral("Arial");

// Draws pages in page units on a destination, with the helpers that every layout shares.
class TPaginas {
public:
    // Keeps a reference, so the destination must outlive this object.
    explicit TPaginas(TDestinoPaginas& ADestino) : FDestino(ADestino) {}

    // Must be called before any other drawing method: until then FCanvas is null, and the others
    // use it without a test.
    QPainter& Nova() {
        FCanvas = &FDestino.NovaPagina();
        FCanvas->setRenderHint(QPainter::TextAntialiasing, true);
        return *FCanvas;
    }
    QPainter& Canvas() { return *FCanvas; }

    // Sets pen and brush as well as font, so that a colour or fill left by the cells drawn before
    // does not leak into the text.
    void DefinirFonte(int APontos, bool ANegrito, const QColor& ACor = Qt::black) {
        QFont fonte(Fonte);
        fonte.setPointSize(APontos);
        fonte.setBold(ANegrito);
        FCanvas->setFont(fonte);
        FCanvas->setPen(ACor);
        FCanvas->setBrush(Qt::NoBrush);
    }
    // Measures with the font now on the canvas, so DefinirFonte must come before it and before the
    // methods that align text.
    int LarguraDe(const QString& ATexto) const {
        return FCanvas->fontMetrics().horizontalAdvance(ATexto);
    }
    // A text placed by the top-left corner of its box.
    void Texto(int AX, int AY, const QString& ATexto) {
        // Given a point, drawText takes it as the baseline; adding the ascent moves it down from
        // the top of the box. With an ascent of 12, a text at 100 has its baseline at 112.
        FCanvas->drawText(QPoint(AX, AY + FCanvas->fontMetrics().ascent()), ATexto);
    }
    // Turns the pen black whatever colour was set. A text of 120 in a width of 300 starts 90 in;
    // one wider than ALargura sticks out on both sides.
    void TextoCentrado(int AX, int ALargura, int AY, const QString& ATexto) {
        FCanvas->setPen(Qt::black);
        Texto(AX + (ALargura - LarguraDe(ATexto)) / 2, AY, ATexto);
    }
    // Leaves the font at 9 points, so whoever writes after the footer must set a font again.
    void Rodape(int APagina) {
        if (APagina <= 0)
            return;
        DefinirFonte(9, false, QColor(128, 128, 128));
        Texto(MargemRodape, YRodape, QStringLiteral("OMBRIX | Quelmar"));
        const QString numero = QString::number(APagina);
        Texto(W - MargemRodape - LarguraDe(numero), YRodape, numero);
        FCanvas->setPen(Qt::black);
    }
    // Aligned to the right margin. It takes the family from the current font and leaves the canvas
    // at 14 points, not bold, which is why the callers set their font again before other text.
    void EtiquetaNumero(int AY, int ANumero) {
        QFont fonte = FCanvas->font();
        fonte.setPointSize(14);
        fonte.setBold(true);
        FCanvas->setFont(fonte);
        FCanvas->setPen(Qt::black);
        const QString texto = QStringLiteral("#%1").arg(ANumero);
        Texto(W - Margem - LarguraDe(texto), AY, texto);
        fonte.setBold(false);
        FCanvas->setFont(fonte);
    }
    // Black cells come from the board's solution, not from its current state, and without ASolucao
    // no cell is black. The lines are drawn last, since the cells would cover them.
    void DesenharTabuleiro(const TOmbrixBoard& ABoard, int AL, int AT, int AC, bool ASolucao) {
        const int n = ABoard.Size();
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < n; ++k)
                DesenharCelula(
                    *FCanvas, QRect(AL + k * AC, AT + r * AC, AC, AC), ABoard.GetValue(r, k),
                    ASolucao && ABoard.GetSolution(r, k) == csBlack, acNormal, Fonte, false);
        DesenharLinhas(n, AL, AT, AC);
    }
    // The board of an explained step: its states and looks, undecided cells greyed.
    void DesenharQuadro(const TOmbrixBoard& ABoard, const TQuadroPasso& AQuadro, int AL, int AT,
                        int AC) {
        const int n = ABoard.Size();
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < n; ++k) {
                // The frame's states and looks are indexed row by row, so AQuadro must have been
                // made for a board of this same size.
                const auto i = static_cast<std::size_t>(r * n + k);
                DesenharCelulaDecidida(*FCanvas, QRect(AL + k * AC, AT + r * AC, AC, AC),
                                       ABoard.GetValue(r, k), AQuadro.Estados[i],
                                       AQuadro.Aspectos[i], Fonte, false);
            }
        DesenharLinhas(n, AL, AT, AC);
    }
    void DesenharLinhas(int AN, int AL, int AT, int AC) {
        const int n = AN;
        const int lado = n * AC;
        FCanvas->save();
        // Without smoothing, a line one unit wide stays sharp instead of spreading over two. The
        // restore at the end gives the canvas its earlier setting and pen back.
        FCanvas->setRenderHint(QPainter::Antialiasing, false);
        FCanvas->setPen(QPen(Qt::black, 1));
        // Inner lines alone, from 1 to n - 1; the outline is left to the bars.
        for (int k = 1; k < n; ++k) {
            FCanvas->drawLine(AL + k * AC, AT, AL + k * AC, AT + lado);
            FCanvas->drawLine(AL, AT + k * AC, AL + lado, AT + k * AC);
        }
        // Bars three units thick straddling the outline; GDI corners, right and bottom exclusive.
        auto barra = [&](int l, int t, int r, int b) {
            FCanvas->fillRect(QRect(l, t, r - l, b - t), Qt::black);
        };
        // With AL = 100 and a side of 272, the left bar covers 99 to 101 and the right one 371 to
        // 373. All four run past the corners, so these come out filled.
        barra(AL - 1, AT - 1, AL + 2, AT + lado + 2);
        barra(AL + lado - 1, AT - 1, AL + lado + 2, AT + lado + 2);
        barra(AL - 1, AT - 1, AL + lado + 2, AT + 2);
        barra(AL - 1, AT + lado - 1, AL + lado + 2, AT + lado + 2);
        FCanvas->restore();
    }

    void PaginaPuzzle(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                      const TOpcoesPaginaPuzzle& AOpcoes) {
        Nova();
        // The large title pushes the description down by EspacoTitulo, from 57 to 110. The grid
        // stays at 151 either way, because GeometriaPaginaPuzzle reserves the title band whether
        // it is used or not.
        int y = Margem;
        if (AOpcoes.TituloGrande) {
            DefinirFonte(28, true);
            TextoCentrado(0, W, Margem, QStringLiteral("OMBRIX"));
            y = Margem + EspacoTitulo;
        }
        DefinirFonte(12, false);
        QString linha = DescricaoPuzzle(ABoard.Size(), ADificuldade);
        if (AOpcoes.Solucao)
            linha += QStringLiteral(" — Solução");
        TextoCentrado(0, W, y, linha);
        if (AOpcoes.Numero > 0)
            EtiquetaNumero(Margem, AOpcoes.Numero);
        Rodape(AOpcoes.Pagina);
        // The same geometry serves puzzle and solution, so both grids land on the same spot of
        // their pages.
        const TGeometriaGrelha g = GeometriaPaginaPuzzle(ABoard.Size());
        DesenharTabuleiro(ABoard, g.Esquerda, g.Topo, g.Celula, AOpcoes.Solucao);
    }

private:
    TDestinoPaginas& FDestino;
    QPainter* FCanvas = nullptr;
};

// ------------------------------------------------------------------ the booklet's own pages

// How a cover line shrinks to fit: from Inicio points down by Passo, never below Minimo.
struct TAjusteTexto {
    int Inicio;
    int Minimo;
    // Should divide the distance from Inicio to Minimo, because the size is tested before the step
    // is taken: 80 by steps of 4 lands exactly on 24.
    int Passo;
    bool Negrito;
};

// AYMm is the top of the line in millimetres from the top of the page. The size is chosen to fit
// LarguraTexto, but the text is centred on the full page width.
void TextoAjustado(TPaginas& APaginas, double AYMm, const QString& ATexto, TAjusteTexto AAjuste) {
    const int tamanho = TamanhoAjustado(APaginas.Canvas(), ATexto, AAjuste.Inicio, AAjuste.Minimo,
                                        AAjuste.Passo, AAjuste.Negrito);
    APaginas.DefinirFonte(tamanho, AAjuste.Negrito);
    APaginas.TextoCentrado(0, W, MmParaPixels(AYMm), ATexto);
}

void PaginaCapa(TPaginas& APaginas, const QString& ATitulo, const QString& ASubtitulo, int AQuantos,
                int ATamanho) {
    APaginas.Nova();
    // With start and minimum equal the size cannot shrink, so these lines stay at 16 points
    // however long they are.
    constexpr TAjusteTexto Fixo16 = {.Inicio = 16, .Minimo = 16, .Passo = 1, .Negrito = false};
    TextoAjustado(APaginas, 42, QStringLiteral("Quelmar").toUpper(),
                  {.Inicio = 24, .Minimo = 24, .Passo = 1, .Negrito = true});
    TextoAjustado(APaginas, 92, QStringLiteral("OMBRIX"),
                  {.Inicio = 80, .Minimo = 24, .Passo = 4, .Negrito = true});
    // The title is measured on the page's own device, so its line breaks match what is drawn. A
    // title that cannot be arranged stops the whole export by exception, before GravarPdf has
    // touched the file.
    const TTituloCapa titulo = ArranjarTituloCapa(ATitulo, *APaginas.Canvas().device());
    if (!titulo.Motivo.isEmpty())
        throw std::runtime_error(titulo.Motivo.toStdString());
    APaginas.DefinirFonte(titulo.Pontos, true);
    const int alturaLinha = APaginas.Canvas().fontMetrics().height();
    for (qsizetype i = 0; i < titulo.Linhas.size(); ++i)
        APaginas.TextoCentrado(0, W, TopoTituloCapa + static_cast<int>(i) * alturaLinha,
                               titulo.Linhas[i]);
    TextoAjustado(APaginas, 202, QString::fromStdString(Contagem(AQuantos, "puzzle", "puzzles")),
                  Fixo16);
    TextoAjustado(APaginas, 212, QStringLiteral("%1 × %1").arg(ATamanho), Fixo16);
    if (!ASubtitulo.isEmpty())
        TextoAjustado(APaginas, 222, ASubtitulo, Fixo16);
}

// Draws one table from AY down and returns the height below its last line, where the next table
// can go on. APrimeiroTitulo is shared between calls: the first title met is large and centred,
// and clears it; later ones are small and at the left. From 68, that first title moves to 113 and
// a blank line to 123. There is no page break, so the tables must fit on one page.
template <std::size_t N>
int DesenharLinhasRegras(TPaginas& APaginas, const std::array<TLinhaRegra, N>& ATabela, int AY,
                         bool& APrimeiroTitulo) {
    int y = AY;
    for (const TLinhaRegra& linha : ATabela) {
        const QString texto = Utf8(linha.Texto);
        switch (linha.Tipo) {
        case tlTitulo:
            if (APrimeiroTitulo) {
                APaginas.DefinirFonte(20, true);
                APaginas.TextoCentrado(0, W, y, texto);
                y += 45;
                APrimeiroTitulo = false;
            } else {
                y += 15;
                APaginas.DefinirFonte(13, true);
                APaginas.Texto(MargemRodape, y, texto);
                y += 26;
            }
            break;
        case tlParagrafo:
            // The font goes first because the wrapping measures with the canvas's metrics.
            APaginas.DefinirFonte(11, false);
            for (const QString& parte :
                 QuebrarLinhas(texto, LarguraTexto, APaginas.Canvas().fontMetrics())) {
                APaginas.Texto(MargemRodape, y, parte);
                y += AlturaLinhaRegras;
            }
            break;
        case tlItem: {
            APaginas.DefinirFonte(11, false);
            // Splits off the marker, with its space, so that wrapped lines hang under the text and
            // not under the marker: "1. Nenhum" gives "1. " and "Nenhum". Without a space the
            // marker is empty and the indent is 0.
            const qsizetype espaco = texto.indexOf(QLatin1Char(' '));
            const QString cabeca = espaco < 0 ? QString() : texto.left(espaco + 1);
            const QString resto = espaco < 0 ? texto : texto.mid(espaco + 1);
            APaginas.Texto(MargemRodape, y, cabeca);
            const int h = APaginas.LarguraDe(cabeca);
            for (const QString& parte :
                 QuebrarLinhas(resto, LarguraTexto - h, APaginas.Canvas().fontMetrics())) {
                APaginas.Texto(MargemRodape + h, y, parte);
                y += AlturaLinhaRegras;
            }
            break;
        }
        case tlEspaco:
            y += AlturaLinhaRegras / 2;
            break;
        }
    }
    return y;
}

void PaginaRegras(TPaginas& APaginas, int APagina) {
    APaginas.Nova();
    // One flag for both tables, so the title of the tips is drawn as a small one.
    bool primeiroTitulo = true;
    const int y = DesenharLinhasRegras(APaginas, LinhasRegras, 68, primeiroTitulo);
    DesenharLinhasRegras(APaginas, LinhasPistas, y, primeiroTitulo);
    APaginas.Rodape(APagina);
}

// Draws no footer, yet the page counts: the caller must still advance its page number.
void PaginaSeparadora(TPaginas& APaginas, const QString& ATexto) {
    QPainter& canvas = APaginas.Nova();
    APaginas.DefinirFonte(36, true);
    APaginas.TextoCentrado(0, W, H / 2 - canvas.fontMetrics().height() / 2 - 15, ATexto);
    canvas.fillRect(QRect(W / 2 - 57, H / 2 + 53, 113, 2), Qt::black);
}

// The solved example that fills a page before a section, with a caption that says what it is.
void PaginaExemplo(TPaginas& APaginas) {
    QPainter& canvas = APaginas.Nova();
    const auto exemplo = CriarTabuleiroExemplo();
    // The 4 here and below is the side of the example board, which makes a grid of 272 units. It
    // must change together with the example's tables.
    const int topo = (H - 4 * CelulaExemplo) / 2;
    APaginas.DesenharTabuleiro(*exemplo, (W - 4 * CelulaExemplo) / 2, topo, CelulaExemplo, true);
    APaginas.DefinirFonte(14, true);
    // The height is read after the font is set, so the caption's box ends 30 units above the grid.
    APaginas.TextoCentrado(0, W, topo - 30 - canvas.fontMetrics().height(),
                           QStringLiteral("Um exemplo resolvido"));
    APaginas.DefinirFonte(10, false);
    int y = topo + 4 * CelulaExemplo + 30;
    for (const QString& linha :
         QuebrarLinhas(QStringLiteral("Um puzzle de 4 × 4 e a sua solução: em cada linha e em cada "
                                      "coluna, nenhum número se repete entre as células brancas; "
                                      "as pretas nunca se tocam pelos lados; e as brancas formam "
                                      "uma só região."),
                       4 * CelulaExemplo + 120, canvas.fontMetrics())) {
        APaginas.TextoCentrado(0, W, y, linha);
        y += canvas.fontMetrics().height();
    }
}

void PaginaDoisPuzzles(TPaginas& APaginas, const TOmbrixBoard& AA, const TOmbrixBoard& AB,
                       TOmbrixDificuldade ADifA, TOmbrixDificuldade ADifB, int ANumA, int ANumB,
                       int APagina) {
    APaginas.Nova();
    // Holds references to the boards, which is enough as the array lives no longer than this call.
    const struct {
        const TOmbrixBoard& Board;
        TOmbrixDificuldade Dificuldade;
        int Numero;
        int Metade;
    } puzzles[] = {{AA, ADifA, ANumA, 0}, {AB, ADifB, ANumB, 1}};
    for (const auto& p : puzzles) {
        const TGeometriaGrelha g = GeometriaDoisPorPagina(p.Board.Size(), p.Metade);
        // Goes back from the grid to the top of its half, undoing the EspacoTitulo that
        // GeometriaDoisPorPagina added.
        const int topo = g.Topo - EspacoTitulo;
        APaginas.DefinirFonte(12, false);
        APaginas.TextoCentrado(0, W, topo + 8, DescricaoPuzzle(p.Board.Size(), p.Dificuldade));
        APaginas.EtiquetaNumero(topo, p.Numero);
        APaginas.DesenharTabuleiro(p.Board, g.Esquerda, g.Topo, g.Celula, false);
    }
    APaginas.Rodape(APagina);
}

void PaginaSolucoes(TPaginas& APaginas, const std::vector<const TOmbrixBoard*>& ABoards,
                    std::size_t AInicio, TArranjoSolucoes AArranjo, int APagina) {
    APaginas.Nova();
    APaginas.Rodape(APagina);
    // Must stay the same formula as in GeometriaSolucao, or the "Puzzle N" lines would drift off
    // the centre of their grids.
    const int larguraColuna = (W - 2 * Margem) / AArranjo.Colunas;
    for (int r = 0; r < AArranjo.Linhas; ++r) {
        for (int k = 0; k < AArranjo.Colunas; ++k) {
            // Fills the page row by row. With AInicio = 6 and two columns, row 1, column 0 is
            // index 8, headed "Puzzle 9", the same number that the puzzle pages give it. On the
            // last page the places past the end stay empty.
            const std::size_t i = AInicio + static_cast<std::size_t>(r * AArranjo.Colunas + k);
            if (i >= ABoards.size())
                continue;
            const TOmbrixBoard& board = *ABoards[i];
            const TGeometriaGrelha g = GeometriaSolucao(board.Size(), AArranjo, r, k);
            APaginas.DefinirFonte(10, false);
            APaginas.TextoCentrado(Margem + k * larguraColuna, larguraColuna,
                                   g.Topo - TituloSolucao, QStringLiteral("Puzzle %1").arg(i + 1));
            APaginas.DesenharTabuleiro(board, g.Esquerda, g.Topo, g.Celula, true);
        }
    }
}

// ------------------------------------------------------------------ the PDF file

// Collects the pages in memory through QPdfWriter at 96 dpi on A4 with no margins.
// Without a font for the text (no fonts installed, or none that has these characters) the pages
// would come out without their numbers and words.
void ExigirFonteDoTexto() {
    static const QString Caracteres = QStringLiteral("0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                     "abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú");
    // Both weights are checked, since regular and bold may come from different font files.
    for (const bool negrito : {false, true}) {
        QFont fonte(Fonte);
        fonte.setBold(negrito);
        // With no font at all, Qt answers with a stand-in that has no family and draws boxes.
        const QString familia = QFontInfo(fonte).family();
        const QRawFont cru = QRawFont::fromFont(fonte);
        // Two failures are told apart: a family that was found but cannot be loaded, and a missing
        // or incomplete one. The first test must come before the check of the characters, which an
        // unloaded font would also fail, with the wrong message.
        if (!familia.isEmpty() && !cru.isValid())
            throw std::runtime_error(Formatar("Não foi possível carregar o tipo de letra \"%s\".",
                                              familia.toStdString().c_str()));
        const bool completa =
            !familia.isEmpty() &&
            std::all_of(Caracteres.begin(), Caracteres.end(),
                        [&](QChar ACaracter) { return cru.supportsCharacter(ACaracter); });
        if (!completa)
            throw std::runtime_error("Não há um tipo de letra para o texto do PDF (instale, por "
                                     "exemplo, as fontes Liberation).");
    }
}

class TDestinoPdf : public TDestinoPaginas {
public:
    TDestinoPdf() : FEscritor(&FBuffer), FCanvas(std::make_unique<QPainter>()) {
        // Checked before anything else in the body, so a missing font ends the export before a
        // page is drawn.
        ExigirFonteDoTexto();
        FBuffer.open(QIODevice::WriteOnly);
        // Resolution and page layout are set before NovaPagina begins the painter, so the first
        // page already has them and page units match the constants above.
        FEscritor.setResolution(96);
        FEscritor.setPageSize(QPageSize(QPageSize::A4));
        FEscritor.setPageOrientation(QPageLayout::Portrait);
        FEscritor.setPageMargins(QMarginsF(0, 0, 0, 0));
        FEscritor.setTitle(QStringLiteral("OMBRIX"));
        FEscritor.setCreator(QStringLiteral("Ombrix"));
    }

    // After a failure (memory exhausted while a page is compressed) the painter is still active,
    // and ending it finishes the document, which can fail the same way; an exception out of a
    // destructor ends the program, so a painter that cannot end is abandoned.
    ~TDestinoPdf() override {
        // Nothing is left to end when Terminar has already done it or no page was ever begun.
        if (!FCanvas->isActive())
            return;
        try {
            FCanvas->end();
        } catch (...) {
            // Released, not deleted: the painter's own destructor would call end() again.
            static_cast<void>(FCanvas.release());
        }
    }
    TDestinoPdf(const TDestinoPdf&) = delete;
    TDestinoPdf& operator=(const TDestinoPdf&) = delete;

    // Beginning the painter already opens the first page, so newPage is asked for from the second
    // call on; otherwise the document would start with a blank page.
    QPainter& NovaPagina() override {
        if (!FCanvas->isActive()) {
            if (!FCanvas->begin(&FEscritor))
                throw std::runtime_error("Não foi possível iniciar o documento PDF.");
        } else if (!FEscritor.newPage()) {
            throw std::runtime_error("Não foi possível acrescentar uma página ao PDF.");
        }
        return *FCanvas;
    }

    QByteArray Terminar() {
        // Ending the painter completes the document, so the buffer must not be read before this.
        if (FCanvas->isActive())
            FCanvas->end();
        return FBuffer.data();
    }

private:
    // The order matters: the writer is built on the buffer, and members are destroyed in reverse,
    // so the painter goes before the writer it draws on and the writer before its buffer.
    QBuffer FBuffer;
    QPdfWriter FEscritor;
    std::unique_ptr<QPainter> FCanvas;
};

// The writer has no author entry: add it to the document information with qpdf.
QByteArray ComAutor(const QByteArray& APdf, const char* AAutor) {
    QPDF pdf;
    // The name serves just for messages; no file is opened. The bytes are not copied by qpdf, so
    // APdf must stay alive until the new document is written.
    pdf.processMemoryFile("ombrix.pdf", APdf.constData(), static_cast<size_t>(APdf.size()));
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // A document without an information dictionary gets a new one, tied to the trailer; without
    // that link the entry would not be part of the written file.
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(AAutor));
    QPDFWriter escritor(pdf);
    escritor.setOutputMemory();
    escritor.write();
    const std::shared_ptr<Buffer> saida = escritor.getBufferSharedPointer();
    // Copies the bytes, because the buffer goes away with the shared pointer at the end of this
    // function.
    return QByteArray(reinterpret_cast<const char*>(saida->getBuffer()),
                      static_cast<qsizetype>(saida->getSize()));
}

// Replaces the file only once every byte is on disk, so a failed export keeps the old file.
void GravarPdf(TDestinoPdf& ADestino, const std::string& AFicheiro) {
    // Everything that can fail while the document is put together happens here, ahead of the
    // write.
    const QByteArray conteudo = ComAutor(ADestino.Terminar(), "Quelmar");
    EscreverFicheiroInteiro(AFicheiro, std::string_view(conteudo.constData(),
                                                        static_cast<std::size_t>(conteudo.size())));
}

} // namespace

int MmParaPixels(double AMm) {
    // Rounds to the nearest unit: 42 mm is 158.7, so 159.
    return static_cast<int>(std::lround(AMm / 25.4 * 96.0));
}

QString DescricaoPuzzle(std::int32_t ATamanho, TOmbrixDificuldade ADificuldade) {
    // The first arg fills both places marked %1, so a size of 7 gives "7 x 7".
    return QStringLiteral("%1 x %1 / %2").arg(ATamanho).arg(NomeNivel(ADificuldade));
}

// Fills each line with as many words as fit. With a width of 100, a space of 5 and words of 40, 50
// and 30, the first two take 95 and the third would make 130, so it starts a new line. AMetricas
// must belong to the font that will draw the text.
QStringList QuebrarLinhas(const QString& ATexto, int ALargura, const QFontMetrics& AMetricas) {
    QStringList linhas;
    QString actual;
    for (const QString& palavra : ATexto.split(QLatin1Char(' '))) {
        const QString candidata = actual.isEmpty() ? palavra : actual + QLatin1Char(' ') + palavra;
        // The test for an empty line lets a word wider than ALargura stand alone, uncut, instead
        // of producing an empty line before it.
        if (!actual.isEmpty() && AMetricas.horizontalAdvance(candidata) > ALargura) {
            linhas.append(actual);
            actual = palavra;
        } else {
            actual = candidata;
        }
    }
    // An empty text gives no lines at all, so callers draw nothing and do not move down.
    if (!actual.isEmpty())
        linhas.append(actual);
    return linhas;
}

int TamanhoAjustado(QPainter& ACanvas, const QString& ATexto, int AInicio, int AMinimo, int APasso,
                    bool ANegrito) {
    QFont fonte(Fonte);
    fonte.setBold(ANegrito);
    int tamanho = AInicio;
    auto largura = [&] {
        fonte.setPointSize(tamanho);
        // Measured against the canvas's device, since the width in units of a size in points
        // depends on the resolution.
        return QFontMetrics(fonte, ACanvas.device()).horizontalAdvance(ATexto);
    };
    // At the minimum the loop stops without measuring, so the text may still be wider than
    // LarguraTexto.
    while (tamanho > AMinimo && largura() > LarguraTexto)
        tamanho -= APasso;
    return tamanho;
}

TGeometriaGrelha GeometriaPaginaPuzzle(std::int32_t ATamanho) {
    // The smaller of the free width and height sets the cell, rounded down. On a page of 794 by
    // 1123, size 7 gives min(680, 839) / 7 = 97, and the grid of 679 starts at 57. ATamanho must
    // not be zero.
    const int c = std::min(W - 2 * Margem, H - 2 * Margem - BandaTitulo - BandaRodape) / ATamanho;
    return {c, (W - ATamanho * c) / 2, Margem + BandaTitulo};
}

TGeometriaGrelha GeometriaDoisPorPagina(std::int32_t ATamanho, int AMetade) {
    // Each half holds its own heading and grid. On a page of 794 by 1123 a half is 495 high, so
    // size 7 gets cells of 442 / 7 = 63, with the grids at 110 and 605.
    const int metade = (H - Margem - BandaRodape) / 2;
    const int c = std::min(W - 2 * Margem, metade - EspacoTitulo) / ATamanho;
    return {c, (W - ATamanho * c) / 2, Margem + AMetade * metade + EspacoTitulo};
}

TGeometriaGrelha GeometriaSolucao(std::int32_t ATamanho, TArranjoSolucoes AArranjo, int ALinha,
                                  int AColuna) {
    const int larguraColuna = (W - 2 * Margem) / AArranjo.Colunas;
    const int alturaLinha = (H - Margem - BandaRodape) / AArranjo.Linhas;
    // With 2 columns and 3 rows on a page of 794 by 1123, a place is 340 by 330; size 7 gets
    // min(317, 285) / 7 = 40, and the first grid lies at 87 across and 80 down.
    const int c = std::min(larguraColuna - TituloSolucao, alturaLinha - FolgaSolucao) / ATamanho;
    return {c, Margem + AColuna * larguraColuna + (larguraColuna - ATamanho * c) / 2,
            Margem + ALinha * alturaLinha + TituloSolucao};
}

TArranjoSolucoes GrelhaSolucoes(std::int32_t ATamanho) {
    // A size the windows do not offer is laid out as the largest one.
    const TTamanhoJogavel* linha = &TamanhosJogaveis.back();
    for (const TTamanhoJogavel& tamanho : TamanhosJogaveis)
        if (tamanho.Lado == ATamanho)
            linha = &tamanho;
    return {linha->ColunasSolucoes, linha->LinhasSolucoes};
}

namespace {

constexpr int LadoQuadroExplicado = 264; // 70 mm: the board drawn among the steps

// What a board of the explanation shows, said in the line above it.
QString LegendaQuadro(const TPassoExplicado& APasso, std::size_t AIndice) {
    // A step with a hypothesis gets the long caption that explains the outlines; AIndice counts
    // from 0, the printed steps from 1.
    if (const THipoteseExplicada* hipotese = APasso.Hipotese.get())
        return QStringLiteral("Passo %1, pela hipótese contrária: a célula da %2 suposta %3 "
                              "(contorno largo), as deduções que se seguem (contorno fino) e, a "
                              "vermelho, a regra que se quebra.")
            .arg(AIndice + 1)
            .arg(QString::fromStdString(NomeCelula(hipotese->Celula.Row, hipotese->Celula.Col)))
            .arg(QString::fromUtf8(NomeCor(hipotese->Cor)));
    return QStringLiteral("O tabuleiro depois do passo %1.").arg(AIndice + 1);
}

// A puzzle's explained solution on as many pages as it takes: the verdict, the numbered steps,
// each assumption's deductions indented beneath it, the board of every step by contradiction and
// at least one board a page, each under its caption, then the closing line. Returns the last
// page's number.
int PaginasExplicadas(TPaginas& APaginas, const TOmbrixBoard& ABoard, const QString& ATitulo,
                      int APagina) {
    // The line heights below are measured before the first page of this section is opened, so
    // APaginas must already have a page from an earlier call.
    const TExplicacao explicacao = ExplicarSolucao(ABoard);
    const int limite = H - BandaRodape - Margem / 2;
    // Cells are at most 24 wide and shrink on large boards: size 7 gives 24 and a side of 168,
    // size 12 gives 22 and a side of 264.
    const int celula = std::min(24, LadoQuadroExplicado / ABoard.Size());
    const int lado = celula * ABoard.Size();
    const int margem = MargemCoordenadas(celula); // the rows' and columns' numbers
    int y = 0;
    // One less than the first page, because novaPagina raises it before printing the footer.
    int pagina = APagina - 1;
    bool quadroNaPagina = false;
    // Resets the height and the note that this page has a board. It leaves the font at 12 points,
    // so the writer of the steps must set its own again.
    auto novaPagina = [&](bool AContinuacao) {
        APaginas.Nova();
        APaginas.Rodape(++pagina);
        APaginas.DefinirFonte(12, false);
        APaginas.TextoCentrado(0, W, Margem,
                               AContinuacao ? ATitulo + QStringLiteral(" (continuação)") : ATitulo);
        y = Margem + 40;
        quadroNaPagina = false;
    };
    auto linhas = [&](const QString& ATexto, int ARecuo) {
        APaginas.DefinirFonte(9, false);
        return QuebrarLinhas(ATexto, LarguraTexto - ARecuo, APaginas.Canvas().fontMetrics());
    };
    auto alturaLinha = [&] {
        APaginas.DefinirFonte(9, false);
        return APaginas.Canvas().fontMetrics().height();
    };
    // Tests the limit line by line, so a long step may run over to the next page, even in the
    // middle of a sentence.
    auto escrever = [&](const QString& ATexto, int ARecuo) {
        const int altura = alturaLinha();
        for (const QString& linha : linhas(ATexto, ARecuo)) {
            if (y + altura > limite) {
                novaPagina(true);
                APaginas.DefinirFonte(9, false);
            }
            APaginas.Texto(Margem + ARecuo, y, linha);
            y += altura;
        }
    };
    // The caption and its board go together: to the next page both, when they do not fit here.
    auto quadro = [&](std::size_t AIndice) {
        const QString legenda = LegendaQuadro(explicacao.Passos[AIndice], AIndice);
        const int alturaLegenda = static_cast<int>(linhas(legenda, 0).size()) * alturaLinha();
        // This sum must match what is added to y below: 6, the caption, the margin for the
        // numbers, the board and 16. If it were smaller, the board could run into the footer.
        if (y + 6 + alturaLegenda + margem + lado + 16 > limite)
            novaPagina(true);
        y += 6;
        escrever(legenda, 0);
        // The origin is the first cell's corner, so the margin for the numbers is added above it.
        // The 16 at the end leaves 12 below the board, as 4 were used above.
        const QPoint origem((W - lado) / 2, y + 4 + margem);
        APaginas.DesenharQuadro(ABoard, QuadroDoPasso(explicacao, AIndice), origem.x(), origem.y(),
                                celula);
        DesenharCoordenadas(APaginas.Canvas(), origem, ABoard.Size(), celula, margem, QFont(Fonte),
                            QColor(96, 96, 96));
        y += margem + lado + 16;
        quadroNaPagina = true;
    };
    auto alturaPasso = [&](std::size_t AIndice) {
        const TPassoExplicado& passo = explicacao.Passos[AIndice];
        return static_cast<int>(linhas(QString::fromStdString(passo.Frase), 0).size()) *
               alturaLinha();
    };
    // Room for a board with its caption of two lines.
    const int alturaQuadro = 6 + 2 * alturaLinha() + margem + lado + 16;
    // A std::function, since the lambda has to call itself: a deduction may hold a hypothesis of
    // its own, whose deductions go 20 units further in.
    std::function<void(const THipoteseExplicada&, int)> deducoes =
        [&](const THipoteseExplicada& AHipotese, int ARecuo) {
            for (const TPassoExplicado& deducao : AHipotese.Deducoes) {
                escrever(QStringLiteral("– ") + QString::fromStdString(deducao.Frase), ARecuo);
                if (deducao.Hipotese)
                    deducoes(*deducao.Hipotese, ARecuo + 20);
            }
        };
    novaPagina(false);
    // The blank line after the verdict is added just when there is a verdict.
    if (const TVeredito veredito = VereditoPuzzle(ABoard, explicacao); !veredito.Texto.empty()) {
        escrever(QString::fromStdString(veredito.Texto), 0);
        y += alturaLinha();
    }
    for (std::size_t i = 0; i < explicacao.Passos.size(); ++i) {
        const TPassoExplicado& passo = explicacao.Passos[i];
        escrever(QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(passo.Frase)), 0);
        // A step by contradiction gets its board at once, whether or not the page already has one.
        if (passo.Hipotese) {
            deducoes(*passo.Hipotese, 20);
            quadro(i);
            continue;
        }
        // The last board that still fits on this page, when it has none yet.
        const bool ultimo = i + 1 == explicacao.Passos.size();
        // The test for the last step must come first, as there is no step i + 1 to measure after
        // it. Otherwise the board goes here when the next step would leave no room for it.
        if (!quadroNaPagina && (ultimo || y + alturaPasso(i + 1) + alturaQuadro > limite))
            quadro(i);
    }
    escrever(QString::fromStdString(LinhasExplicacao(explicacao).back()), 0);
    // The caller goes on numbering from this page.
    return pagina;
}

} // namespace

void DesenharPuzzlePdf(TDestinoPaginas& ADestino, const TOmbrixBoard& ABoard,
                       TOmbrixDificuldade ADificuldade, bool AExplicada) {
    TPaginas paginas(ADestino);
    // The number stays at 0, so no label is drawn on a single puzzle. The explained solution, if
    // wanted, starts on page 3, and its last page number is not needed.
    paginas.PaginaPuzzle(ABoard, ADificuldade,
                         {.Solucao = false, .TituloGrande = true, .Pagina = 1});
    paginas.PaginaPuzzle(ABoard, ADificuldade,
                         {.Solucao = true, .TituloGrande = true, .Pagina = 2});
    if (AExplicada)
        PaginasExplicadas(paginas, ABoard, QStringLiteral("Solução explicada"), 3);
}

// ADificuldades must have an entry for each board, as it is indexed without a check. The first
// board's size decides the cover text and both layouts, so the boards should share one size.
void DesenharLotePdf(TDestinoPaginas& ADestino, const std::vector<const TOmbrixBoard*>& ABoards,
                     const std::vector<TOmbrixDificuldade>& ADificuldades, const QString& ATitulo,
                     const QString& ASubtitulo, bool AExplicadas) {
    if (ABoards.empty())
        return;
    TPaginas paginas(ADestino);
    const std::int32_t tamanho = ABoards.front()->Size();
    // From here on p is the number of the last page drawn. Pages 1 and 3, the cover and the
    // separator, carry no footer.
    int p = 1;
    PaginaCapa(paginas, ATitulo, ASubtitulo, static_cast<int>(ABoards.size()), tamanho);
    p = 2;
    PaginaRegras(paginas, p);
    p = 3;
    PaginaSeparadora(paginas, QStringLiteral("Puzzles"));
    const std::size_t total = ABoards.size();
    for (std::size_t i = 0; i < total;) {
        ++p;
        const int numero = static_cast<int>(i) + 1;
        // Boards of size 7 go two to a page, and an odd one at the end gets a page to itself:
        // three boards take pages 4 and 5.
        if (tamanho == 7 && i + 1 < total) {
            PaginaDoisPuzzles(paginas, *ABoards[i], *ABoards[i + 1], ADificuldades[i],
                              ADificuldades[i + 1], numero, numero + 1, p);
            i += 2;
        } else {
            paginas.PaginaPuzzle(*ABoards[i], ADificuldades[i],
                                 {.Numero = numero, .TituloGrande = false, .Pagina = p});
            i += 1;
        }
    }
    // The solutions section starts on an odd page, as the puzzles section does.
    if ((p + 1) % 2 == 0) {
        // With p = 5 the separator would fall on page 6, so the example takes that page and the
        // section starts on 7. With p = 4 it starts on 5 and no example is needed.
        PaginaExemplo(paginas);
        ++p;
    }
    ++p;
    PaginaSeparadora(paginas, QStringLiteral("Soluções"));
    const TArranjoSolucoes arranjo = GrelhaSolucoes(tamanho);
    const auto porPagina = static_cast<std::size_t>(arranjo.Colunas * arranjo.Linhas);
    // The last page may be partly filled: 7 boards at 6 a page make two pages, starting at 0 and
    // 6.
    for (std::size_t s = 0; s < total; s += porPagina)
        PaginaSolucoes(paginas, ABoards, s, arranjo, ++p);
    if (!AExplicadas)
        return;
    // On an odd page too, as the sections before it.
    if ((p + 1) % 2 == 0) {
        PaginaExemplo(paginas);
        ++p;
    }
    ++p;
    PaginaSeparadora(paginas, QStringLiteral("Soluções explicadas"));
    // Each explained solution starts on a new page, right after the last page that the previous
    // one returned.
    for (std::size_t i = 0; i < total; ++i)
        p = PaginasExplicadas(paginas, *ABoards[i],
                              QStringLiteral("Puzzle %1 — solução explicada").arg(i + 1), p + 1);
}

void ExportarPuzzlePdf(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                       const std::string& AFicheiro, bool AExplicada) {
    // Failures come out as exceptions, and the file is written as the last step.
    TDestinoPdf destino;
    DesenharPuzzlePdf(destino, ABoard, ADificuldade, AExplicada);
    GravarPdf(destino, AFicheiro);
}

void ExportarLotePdf(const std::vector<const TOmbrixBoard*>& ABoards,
                     const std::vector<TOmbrixDificuldade>& ADificuldades, const QString& ATitulo,
                     const QString& ASubtitulo, const std::string& AFicheiro, bool AExplicadas) {
    // Must be tested before the export starts: with no page drawn the buffer would be empty, and
    // ComAutor would have no document to read. Nothing is written and no error is raised.
    if (ABoards.empty())
        return;
    TDestinoPdf destino;
    DesenharLotePdf(destino, ABoards, ADificuldades, ATitulo, ASubtitulo, AExplicadas);
    GravarPdf(destino, AFicheiro);
}

} // namespace ombrix
