/*
 * Checks the printed pages from two sides. Layout tests draw into TDestinoImagens and read exact
 * pixels, in units of 1/96 inch; file tests export into a temporary folder and read the result
 * back with pdftotext, pdfinfo and pdffonts, which give positions in points. The geometry
 * functions link the two, telling where a grid must stand on an image or in a file. The puzzles
 * come from the generator with fixed seeds. The failure tests restrict file size or memory and
 * demand that an existing file survive unchanged.
 */
#include "render/Pdf.h"
#include "render/TituloCapa.h"

#include "DestinoImagens.h"
#include "Processo.h"
#include "logic/analise/Explicacao.h"
#include "logic/geracao/Gerador.h"
#include "logic/sistema/Sistema.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "LimiteTamanhoFicheiro.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

using namespace ombrix;

namespace {

// A puzzle of each size, fixed by its seed; boards are kept for the life of the test program.
const TOmbrixBoard& Puzzle(std::int32_t ATamanho, std::uint64_t ASemente = 1) {
    // Holding pointers keeps the returned references valid when the vector grows. Nothing is
    // looked up: a repeated call generates and stores another board.
    static std::vector<std::unique_ptr<TOmbrixBoard>> guardados;
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    guardados.push_back(gerador.Gerar(ATamanho, ASemente, resultado));
    return *guardados.back();
}

// The pointers do not own the boards, which stay in Puzzle's store. Seeds run from 100 upwards, so
// the boards of one batch come from different seeds.
std::vector<const TOmbrixBoard*> Varios(std::int32_t ATamanho, int AQuantos) {
    std::vector<const TOmbrixBoard*> boards;
    for (int i = 0; i < AQuantos; ++i)
        boards.push_back(&Puzzle(ATamanho, 100 + i));
    return boards;
}

// Only pure black counts, so the (48, 48, 48) of a shaded solution cell is not taken for a line.
bool Preto(const QImage& AImagem, int AX, int AY) {
    return AImagem.pixelColor(AX, AY) == QColor(Qt::black);
}

// The first cell of the grid whose solution is black, away from its number.
QPoint CantoDePretaDaSolucao(const TOmbrixBoard& ABoard, int AL, int AT, int AC) {
    for (int r = 0; r < ABoard.Size(); ++r)
        for (int c = 0; c < ABoard.Size(); ++c)
            if (ABoard.GetSolution(r, c) == csBlack)
                return {AL + c * AC + 4, AT + r * AC + 4};
    // Without any black cell the result is the null point (0, 0), which lies in the corner of the
    // page, outside the grid.
    return {};
}

// Checks the three-unit border bars and the inner lines of a grid drawn at (L, T).
void EsperarGrelha(const QImage& APagina, int AL, int AT, int AC, int AN) {
    const int lado = AN * AC;
    // Halfway down the first row no horizontal line passes, so black at these x positions belongs
    // to the vertical bars. For a grid at 57 with 7 cells of 97 the side is 679, and the bars
    // cover 56 to 58 and 735 to 737.
    const int meio = AT + AC / 2;
    for (const int x : {AL - 1, AL, AL + 1, AL + lado - 1, AL + lado, AL + lado + 1})
        EXPECT_TRUE(Preto(APagina, x, meio)) << "vertical bar at x " << x;
    EXPECT_FALSE(Preto(APagina, AL - 2, meio));
    EXPECT_FALSE(Preto(APagina, AL + lado + 2, meio));
    for (const int y : {AT - 1, AT + 1, AT + lado - 1, AT + lado + 1})
        EXPECT_TRUE(Preto(APagina, AL + AC / 2, y)) << "horizontal bar at y " << y;
    EXPECT_FALSE(Preto(APagina, AL + AC / 2, AT - 2));
    EXPECT_FALSE(Preto(APagina, AL + AC / 2, AT + lado + 2));
    // Inner lines are sampled three units inside the grid, past the border bar that ends one unit
    // in, so the border cannot stand in for a missing line.
    for (int k = 1; k < AN; ++k) {
        EXPECT_TRUE(Preto(APagina, AL + k * AC, AT + 3)) << "line " << k;
        EXPECT_TRUE(Preto(APagina, AL + 3, AT + k * AC)) << "line " << k;
    }
}

// Only the output is kept; a command that fails shows up later as text that is not found.
std::string Correr(const QString& AComando) {
    return CorrerComando(AComando.toStdString()).Saida;
}

std::string TextoDaPagina(const QString& AFicheiro, int APagina) {
    // Both %1 take the page number, making it first and last page alike; the quotes keep a path
    // with spaces whole, and the final dash sends the text to standard output.
    return Correr(QStringLiteral("pdftotext -f %1 -l %1 '%2' -").arg(APagina).arg(AFicheiro));
}

// The left edge, in points, of the first occurrence of a word on a page, or -1.
double XDaPalavra(const QString& AFicheiro, int APagina, const std::string& APalavra) {
    const std::string caixas =
        Correr(QStringLiteral("pdftotext -bbox -f %1 -l %1 '%2' -").arg(APagina).arg(AFicheiro));
    // The closing tag and the preceding > make the match a whole word. From there the search goes
    // backwards to the nearest xMin, which belongs to the same word.
    const std::size_t fim = caixas.find(">" + APalavra + "</word>");
    if (fim == std::string::npos)
        return -1;
    const std::size_t inicio = caixas.rfind("xMin=\"", fim);
    // The 6 skips xMin=" and stod stops by itself at the closing quote.
    return std::stod(caixas.substr(inicio + 6));
}

struct TPalavra {
    std::string Texto;
    double XMeio, YMeio; // in points
};

// Every word of a page with the centre of its box, as poppler reads it.
std::vector<TPalavra> PalavrasDaPagina(const QString& AFicheiro, int APagina) {
    const std::string caixas =
        Correr(QStringLiteral("pdftotext -bbox -f %1 -l %1 '%2' -").arg(APagina).arg(AFicheiro));
    std::vector<TPalavra> palavras;
    std::istringstream linhas(caixas);
    std::string linha;
    while (std::getline(linhas, linha)) {
        double x0, y0, x1, y1;
        // Room for 63 bytes and the terminator, matching the %63 below; a longer word is cut.
        char texto[64];
        // All five fields are read only on a line that holds a word, so the page and document tags
        // of the output are skipped.
        if (std::sscanf(linha.c_str(),
                        " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%63[^<]", &x0,
                        &y0, &x1, &y1, texto) == 5)
            palavras.push_back({texto, (x0 + x1) / 2, (y0 + y1) / 2});
    }
    return palavras;
}

bool Contem(const std::string& ATexto, const std::string& AParte) {
    return ATexto.find(AParte) != std::string::npos;
}

} // namespace

TEST(PdfLayout, MillimetresToUnits) {
    // The factor is 96 / 25.4 and the result is rounded to the nearest unit: 2 mm is 7.56 and
    // gives 8, 15 mm is 56.7 and gives 57.
    const std::pair<double, int> casos[] = {{2, 8},      {4, 15},
                                            {6, 23},     {7, 26},
                                            {12, 45},    {14, 53},
                                            {15, 57},    {18, 68},
                                            {20, 76},    {25, 94},
                                            {30, 113},   {42, 159},
                                            {92, 348},   {150, 567},
                                            {174, 658},  {202, 763},
                                            {212, 801},  {222, 839},
                                            {283, 1070}, {210, 794},
                                            {297, 1123}, {5.6268055555555545, 21}};
    for (const auto& [mm, unidades] : casos)
        EXPECT_EQ(MmParaPixels(mm), unidades) << mm;
}

TEST(PdfLayout, PuzzlePageGridForEachSize) {
    struct Caso {
        std::int32_t N;
        int Celula, Esquerda, Topo;
    } const casos[] = {{7, 97, 57, 151}, {9, 75, 59, 151}, {12, 56, 61, 151}, {15, 45, 59, 151}};
    for (const Caso& caso : casos) {
        // Cells are whole units, the largest that keep the side within 680, and the grid is
        // centred: for 9 cells, 680 / 9 gives 75, the side is 675, and (794 - 675) / 2 gives 59.
        const TGeometriaGrelha g = GeometriaPaginaPuzzle(caso.N);
        EXPECT_EQ(g.Celula, caso.Celula) << caso.N;
        EXPECT_EQ(g.Esquerda, caso.Esquerda) << caso.N;
        EXPECT_EQ(g.Topo, caso.Topo) << caso.N;
    }
    EXPECT_EQ(DescricaoPuzzle(9, odMedio), QStringLiteral("9 x 9 / Médio"));
}

TEST(PdfLayout, SinglePuzzleShowsTheGridThenTheShadedSolution) {
    for (const std::int32_t n : {7, 9, 12, 15}) {
        SCOPED_TRACE(n);
        // Puzzle returns a constant reference to a stored board, so the test works on its own copy
        // before changing a state.
        TOmbrixBoard board = Puzzle(n);
        board.SetState(0, 0, csBlack); // the player's shading never shows
        TDestinoImagens destino;
        DesenharPuzzlePdf(destino, board, odMedio);
        // Paginas ends the painter, so it is called after all drawing; the reference lives as long
        // as destino.
        const std::vector<QImage>& paginas = destino.Paginas();
        ASSERT_EQ(paginas.size(), 2u);
        const TGeometriaGrelha g = GeometriaPaginaPuzzle(n);
        const QPoint preta = CantoDePretaDaSolucao(board, g.Esquerda, g.Topo, g.Celula);
        EsperarGrelha(paginas[0], g.Esquerda, g.Topo, g.Celula, n);
        // The same pixel is read on both pages: white here, since the puzzle must not give away
        // its solution, and dark on the next page.
        EXPECT_EQ(paginas[0].pixelColor(preta), QColor(Qt::white));
        EXPECT_EQ(paginas[0].pixelColor(g.Esquerda + 4, g.Topo + 4), QColor(Qt::white));
        EsperarGrelha(paginas[1], g.Esquerda, g.Topo, g.Celula, n);
        EXPECT_EQ(paginas[1].pixelColor(preta), QColor(48, 48, 48));
    }
}

TEST(PdfLayout, BatchPageStructure) {
    // A batch has cover, rules, section page, puzzles, section page, solutions. An example page
    // comes before the second section only where that section would otherwise fall on an even
    // page. Four 15 x 15 puzzles fill pages 4 to 7, so the example takes 8 and the section 9, and
    // two pages of two solutions each make 11. Five 7 x 7 puzzles end on page 6, so the section is
    // page 7 without an example.
    struct Caso {
        std::int32_t N;
        int Quantos;
        std::size_t Paginas;
        int PaginaExemplo; // counted from 1, 0 for none
        int PaginaSolucoes;
    } const casos[] = {{15, 4, 11, 8, 9}, {7, 5, 8, 0, 7}, {9, 10, 17, 14, 15}, {12, 1, 6, 0, 5}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.Quantos << " of " << caso.N);
        const auto boards = Varios(caso.N, caso.Quantos);
        const std::vector<TOmbrixDificuldade> niveis(boards.size(), odDificil);
        TDestinoImagens destino;
        DesenharLotePdf(destino, boards, niveis, QStringLiteral("Título"),
                        QStringLiteral("Difícil"));
        const std::vector<QImage>& paginas = destino.Paginas();
        ASSERT_EQ(paginas.size(), caso.Paginas);
        // Section pages: the 30 mm bar (340, 614)-(453, 616) under the title.
        for (const int p : {3, caso.PaginaSolucoes}) {
            // Page numbers in the table count from 1, vector indices from 0.
            const QImage& pagina = paginas[std::size_t(p - 1)];
            // The bar's far edges are exclusive: 452 and 615 are its last column and row, 453 and
            // 616 are already outside.
            EXPECT_TRUE(Preto(pagina, 340, 614)) << p;
            EXPECT_TRUE(Preto(pagina, 452, 615)) << p;
            EXPECT_FALSE(Preto(pagina, 453, 614)) << p;
            EXPECT_FALSE(Preto(pagina, 340, 616)) << p;
        }
        // The example has 4 cells of 68, a side of 272, centred on the page: (794 - 272) / 2 is
        // 261 and (1123 - 272) / 2 is cut to 425.
        if (caso.PaginaExemplo > 0)
            EsperarGrelha(paginas[std::size_t(caso.PaginaExemplo - 1)], 261, 425, 68, 4);
    }
}

TEST(PdfLayout, SevenBySevenPuzzlesGoTwoToAPage) {
    const auto boards = Varios(7, 5);
    const std::vector<TOmbrixDificuldade> niveis(5, odFacil);
    TDestinoImagens destino;
    DesenharLotePdf(destino, boards, niveis, QStringLiteral("Sete"), QStringLiteral("Fácil"));
    const std::vector<QImage>& paginas = destino.Paginas();
    ASSERT_EQ(paginas.size(), 8u);
    // The second argument is the place on the page, 0 above and 1 below. Seven cells of 63 make
    // 441, and (794 - 441) / 2 is cut to 176 for both.
    const TGeometriaGrelha cima = GeometriaDoisPorPagina(7, 0);
    const TGeometriaGrelha baixo = GeometriaDoisPorPagina(7, 1);
    EXPECT_EQ(std::tuple(cima.Celula, cima.Esquerda, cima.Topo), std::tuple(63, 176, 110));
    EXPECT_EQ(std::tuple(baixo.Celula, baixo.Esquerda, baixo.Topo), std::tuple(63, 176, 605));
    for (const int p : {3, 4}) { // pages 4 and 5
        EsperarGrelha(paginas[std::size_t(p)], 176, 110, 63, 7);
        EsperarGrelha(paginas[std::size_t(p)], 176, 605, 63, 7);
    }
    EsperarGrelha(paginas[5], 57, 151, 97, 7); // #5 alone, single-puzzle layout
    // Solutions: 3 columns of 226, rows of 247, cells of 28.
    const int esquerdas[] = {72, 298, 524};
    const int topos[] = {80, 327};
    for (int i = 0; i < 5; ++i) {
        // Solutions fill a row before going down: i = 4 is row 1, column 1, at (298, 327). A grid
        // of 7 cells of 28 is 196 wide, leaving 15 on each side of its column of 226, so the first
        // starts at 57 + 15 = 72.
        const TGeometriaGrelha g = GeometriaSolucao(7, {3, 4}, i / 3, i % 3);
        EXPECT_EQ(std::tuple(g.Celula, g.Esquerda, g.Topo),
                  std::tuple(28, esquerdas[i % 3], topos[i / 3]))
            << i;
        EsperarGrelha(paginas[7], g.Esquerda, g.Topo, 28, 7);
        // The dark cell is taken from board i, so a solution set in another puzzle's place would
        // be likely to fail here.
        const QPoint preta = CantoDePretaDaSolucao(*boards[std::size_t(i)], g.Esquerda, g.Topo, 28);
        EXPECT_EQ(paginas[7].pixelColor(preta), QColor(48, 48, 48)) << i;
    }
}

TEST(PdfLayout, SolutionArrangementsForEachSize) {
    // Cells, and the last grid's corner: columns of 680 / Colunas and rows of 990 / Linhas from
    // the 15 mm margin, the grid centred in its column, 23 units below the row's top.
    struct Caso {
        std::int32_t N;
        int Colunas, Linhas, Celula;
        QPoint Ultima;
    } const casos[] = {{7, 3, 4, 28, {524, 821}},
                       {9, 2, 3, 31, {427, 740}},
                       {12, 2, 2, 26, {411, 575}},
                       {15, 1, 2, 30, {172, 575}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.N);
        const TArranjoSolucoes arranjo = GrelhaSolucoes(caso.N);
        EXPECT_EQ(arranjo.Colunas, caso.Colunas);
        EXPECT_EQ(arranjo.Linhas, caso.Linhas);
        // A full page of boards makes the last place of the arrangement get used. For 9 x 9 that
        // is row 2, column 1: the side is 9 * 31 = 279, so x is 57 + 340 + 30 = 427 and y is 57 +
        // 23 + 2 * 330 = 740.
        const int porPagina = caso.Colunas * caso.Linhas;
        const auto boards = Varios(caso.N, porPagina);
        TDestinoImagens destino;
        DesenharLotePdf(destino, boards, std::vector<TOmbrixDificuldade>(boards.size(), odFacil),
                        QString(), QString());
        const QImage& ultima = destino.Paginas().back();
        const TGeometriaGrelha primeira = GeometriaSolucao(caso.N, arranjo, 0, 0);
        const TGeometriaGrelha fim =
            GeometriaSolucao(caso.N, arranjo, caso.Linhas - 1, caso.Colunas - 1);
        EXPECT_EQ(primeira.Celula, caso.Celula);
        EXPECT_EQ(primeira.Topo, 57 + 23);
        EXPECT_EQ(QPoint(fim.Esquerda, fim.Topo), caso.Ultima);
        EsperarGrelha(ultima, primeira.Esquerda, primeira.Topo, caso.Celula, caso.N);
        EsperarGrelha(ultima, fim.Esquerda, fim.Topo, caso.Celula, caso.N);
    }
}

TEST(PdfText, LinesBreakAtSpacesWithinTheWidth) {
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(14);
    const QFontMetrics metricas(fonte);
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(QuebrarLinhas(QString(), 100, metricas).isEmpty());
    EXPECT_EQ(QuebrarLinhas(QStringLiteral("um dois"), 1000, metricas),
              QStringList{QStringLiteral("um dois")});
    // No word fits in a width of 1, yet none is split or lost: each takes a line of its own.
    EXPECT_EQ(QuebrarLinhas(QStringLiteral("um dois três"), 1, metricas),
              (QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")}));
    // The rule's text is passed with its length, so nothing depends on a terminating zero.
    const QString regra =
        QString::fromUtf8(LinhasRegras[5].Texto.data(), qsizetype(LinhasRegras[5].Texto.size()));
    for (const int largura : {120, 250, 400}) {
        // Joining the lines with single spaces must restore the rule, which proves that breaks
        // replace spaces and drop no words.
        const QStringList linhas = QuebrarLinhas(regra, largura, metricas);
        EXPECT_EQ(linhas.join(QLatin1Char(' ')), regra);
        for (int i = 0; i < linhas.size(); ++i) {
            // A line of one word may exceed the width, since words are not split, so only lines
            // with a space are measured.
            if (linhas[i].contains(QLatin1Char(' '))) {
                EXPECT_LE(metricas.horizontalAdvance(linhas[i]), largura);
            }
            // Greedy: the next word would not have fitted.
            if (i + 1 < linhas.size()) {
                const QString proxima = linhas[i + 1].section(QLatin1Char(' '), 0, 0);
                EXPECT_GT(metricas.horizontalAdvance(linhas[i] + QLatin1Char(' ') + proxima),
                          largura);
            }
        }
    }
}

TEST(PdfText, CoverTitleShrinksUntilItFits) {
    QImage pagina = ImagemBranca(LarguraPagina, AlturaPagina);
    QPainter canvas(&pagina);
    // The numbers are the starting size, the smallest size and the step; a title that already fits
    // keeps 34.
    EXPECT_EQ(TamanhoAjustado(canvas, QStringLiteral("Curto"), 34, 16, 2, true), 34);
    const QString longo = QStringLiteral("Um título bastante comprido para a capa do livro");
    const int tamanho = TamanhoAjustado(canvas, longo, 34, 16, 2, true);
    EXPECT_LT(tamanho, 34);
    EXPECT_GT(tamanho, 16);
    // Going down from 34 in steps of 2 can only give even sizes.
    EXPECT_EQ(tamanho % 2, 0);
    // Measures with the page as device, so point sizes are converted at the page's 96 dpi. The
    // limit of 658 units is 174 mm.
    auto largura = [&](int APontos) {
        QFont fonte(QStringLiteral("Arial"));
        fonte.setBold(true);
        fonte.setPointSize(APontos);
        return QFontMetrics(fonte, &pagina).horizontalAdvance(longo);
    };
    EXPECT_LE(largura(tamanho), 658);
    // One step larger would not fit, so the shrinking stopped as early as it could.
    EXPECT_GT(largura(tamanho + 2), 658);
    // Three times the title still returns the smallest size, so the result of TamanhoAjustado
    // alone does not promise a fit.
    EXPECT_EQ(TamanhoAjustado(canvas, longo + longo + longo, 34, 16, 2, true), 16);
}

// A long title wraps onto lines within the text width, shrinking within reason; what cannot fit
// even so is refused; what cannot be drawn is dropped and a line break is a space.
TEST(PdfText, ACoverTitleWrapsShrinksOrIsRefused) {
    const QString noventaESete = QStringLiteral(
        "Livro de puzzles de sombrear números para as longas férias de verão dos alunos da escola "
        "primária");
    ASSERT_EQ(noventaESete.size(), 97);
    // In the third case the bell, escape, delete and U+0080 characters vanish and the line break
    // turns into a space. The 60 letters without a space must still be accepted, while 10 000 are
    // refused.
    const struct {
        const char* Nome;
        QString Titulo;
        QString Limpo;
        bool Cabe;
    } casos[] = {
        {"97 characters", noventaESete, noventaESete, true},
        {"one long word", QString(60, QLatin1Char('W')), QString(60, QLatin1Char('W')), true},
        {"controls and a line break", QStringLiteral("Férias\a de\x1b\x7f\nVerão\u0080!"),
         QStringLiteral("Férias de Verão!"), true},
        {"10 000 characters", QString(10000, QLatin1Char('x')), QString(10000, QLatin1Char('x')),
         false},
    };
    const QImage pagina = ImagemBranca(LarguraPagina, AlturaPagina);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        EXPECT_EQ(TituloLimpo(caso.Titulo), caso.Limpo);
        const TTituloCapa titulo = ArranjarTituloCapa(caso.Titulo, pagina);
        // A refused title is recognised by having no lines; its Motivo then holds the message, and
        // MotivoTituloRecusado must give the same text without a page.
        if (!caso.Cabe) {
            EXPECT_TRUE(titulo.Linhas.isEmpty());
            EXPECT_EQ(titulo.Motivo, QStringLiteral("O título é demasiado comprido para a capa "
                                                    "(10000 caracteres); encurte-o."));
            EXPECT_EQ(MotivoTituloRecusado(caso.Titulo), titulo.Motivo);
            continue;
        }
        EXPECT_TRUE(titulo.Motivo.isEmpty());
        EXPECT_TRUE(MotivoTituloRecusado(caso.Titulo).isEmpty());
        EXPECT_GE(titulo.Pontos, 16);
        EXPECT_LE(titulo.Pontos, 34);
        QFont fonte(QStringLiteral("Arial"));
        fonte.setBold(true);
        fonte.setPointSize(titulo.Pontos);
        const QFontMetrics metricas(fonte, &pagina);
        for (const QString& linha : titulo.Linhas)
            EXPECT_LE(metricas.horizontalAdvance(linha), 658) << linha.toStdString();
        // Fitting the width is not enough: all lines together must stay within the height kept for
        // the title.
        EXPECT_LE(titulo.Linhas.size() * metricas.height(), AlturaTituloCapa);
        // Spaces are removed from both sides, so the check holds whether a line broke at a space
        // or inside a long word, and still catches a lost or repeated letter.
        EXPECT_EQ(titulo.Linhas.join(QString()).remove(QLatin1Char(' ')),
                  caso.Limpo.simplified().remove(QLatin1Char(' ')));
    }
}

// Each test gets a new instance and so a new folder, removed with everything in it afterwards;
// tests can reuse names such as lote.pdf without meeting each other's files.
class PdfFile : public testing::Test {
protected:
    QTemporaryDir Pasta;
    QString Caminho(const char* ANome) const { return Pasta.filePath(QString::fromUtf8(ANome)); }
};

// Two puzzles to a page, each under its own level: the lower one's label is not the upper one's.
TEST_F(PdfFile, TwoPuzzlesOnAPageEachShowTheirOwnLevel) {
    const QString ficheiro = Caminho("sete.pdf");
    ExportarLotePdf(Varios(7, 2), {odFacil, odMuitoDificil}, QStringLiteral("Sete"),
                    QStringLiteral("Progressivo"), ficheiro.toStdString());
    // Cover, rules and section page come first, so page 4 is the first with puzzles.
    const std::vector<TPalavra> palavras = PalavrasDaPagina(ficheiro, 4);
    // A word not on the page is reported as a failure and gives -1, so the comparisons below still
    // run without indexing anything.
    auto altura = [&](const std::string& APalavra) {
        for (const TPalavra& palavra : palavras)
            if (palavra.Texto == APalavra)
                return palavra.YMeio;
        ADD_FAILURE() << APalavra << " is not on the page";
        return -1.0;
    };
    // The page height of 1123 units is turned into points, 842.25, and halved. Heights grow
    // downwards, so the upper label has the smaller value.
    const double meio = AlturaPagina * 72.0 / 96.0 / 2;
    EXPECT_LT(altura("Fácil"), meio);
    EXPECT_GT(altura("Muito"), meio);
    // Counting whole words proves that the upper level is not printed again under the lower
    // puzzle.
    EXPECT_EQ(std::count_if(palavras.begin(), palavras.end(),
                            [](const TPalavra& APalavra) { return APalavra.Texto == "Fácil"; }),
              1);
}

TEST_F(PdfFile, SinglePuzzleFileCarriesMetadataFontsAndText) {
    const QString ficheiro = Caminho("puzzle.pdf");
    ExportarPuzzlePdf(Puzzle(9), odMedio, ficheiro.toStdString());
    const std::string info = Correr(QStringLiteral("pdfinfo '%1'").arg(ficheiro));
    EXPECT_TRUE(Contem(info, "Title:           OMBRIX\n")) << info;
    EXPECT_TRUE(Contem(info, "Author:          Quelmar\n")) << info;
    EXPECT_TRUE(Contem(info, "Pages:           2\n")) << info;
    EXPECT_TRUE(Contem(info, "595 x 842 pts (A4)")) << info;
    const std::string fontes = Correr(QStringLiteral("pdffonts '%1'").arg(ficheiro));
    EXPECT_TRUE(Contem(fontes, "LiberationSans")) << fontes;
    // The fifth field from the end of each font line is "emb".
    std::istringstream linhas(fontes);
    std::string linha;
    int embutidas = 0;
    // Columns are counted from the end because a font type can itself contain spaces, which shifts
    // the fields counted from the left. Both heading lines and anything too short are skipped.
    while (std::getline(linhas, linha)) {
        std::istringstream campos(linha);
        std::vector<std::string> c{std::istream_iterator<std::string>(campos), {}};
        if (c.size() < 6 || linha.rfind("name", 0) == 0 || linha.rfind("---", 0) == 0)
            continue;
        EXPECT_EQ(c[c.size() - 5], "yes") << linha;
        ++embutidas;
    }
    // Without this minimum the loop would also pass if no font line had been recognised.
    EXPECT_GE(embutidas, 2) << fontes;

    const std::string primeira = TextoDaPagina(ficheiro, 1);
    EXPECT_TRUE(Contem(primeira, "OMBRIX\n")) << primeira;
    EXPECT_TRUE(Contem(primeira, "9 x 9 / Médio\n")) << primeira;
    EXPECT_TRUE(Contem(primeira, "OMBRIX | Quelmar")) << primeira;
    EXPECT_FALSE(Contem(primeira, "Solução"));
    // Numbering with # belongs to batches; a single puzzle must not carry it.
    EXPECT_FALSE(Contem(primeira, "#"));
    const std::string segunda = TextoDaPagina(ficheiro, 2);
    EXPECT_TRUE(Contem(segunda, "9 x 9 / Médio — Solução")) << segunda;
    EXPECT_TRUE(Contem(segunda, "\n2\n")) << segunda;
}

// Each number is read back from the page inside its own cell: a swapped row and column, or an
// offset, shows here although every number is still on the page.
TEST_F(PdfFile, EachNumberStandsInItsCell) {
    for (const std::int32_t n : {9, 15}) {
        SCOPED_TRACE(n);
        const TOmbrixBoard& board = Puzzle(n, 3);
        const QString ficheiro = Caminho("numeros.pdf");
        ExportarPuzzlePdf(board, odMedio, ficheiro.toStdString());
        const TGeometriaGrelha g = GeometriaPaginaPuzzle(n);
        // What was read, by row and column; a cell without any word stays empty and fails the
        // comparison below.
        std::vector<std::vector<std::string>> lidos(n, std::vector<std::string>(n));
        const double unidadesPorPonto = 96.0 / 72.0;
        for (const TPalavra& palavra : PalavrasDaPagina(ficheiro, 1)) {
            // Points become units and are then measured from the grid's corner. On a 9 x 9 page
            // the centre of column 1 is 128.625 points, or 171.5 units; less 59 that is 112.5, and
            // divided by the cell of 75 it gives column 1.
            const double x = palavra.XMeio * unidadesPorPonto - g.Esquerda;
            const double y = palavra.YMeio * unidadesPorPonto - g.Topo;
            // Drops the title and footer, and must come before the conversion to an index, which
            // is undefined for negative values.
            if (x < 0 || y < 0 || x >= n * g.Celula || y >= n * g.Celula)
                continue;
            std::string& celula = lidos[static_cast<std::size_t>(y / g.Celula)]
                                       [static_cast<std::size_t>(x / g.Celula)];
            // Two words in one cell are joined by a plus sign, which cannot equal any number, so
            // an extra word is caught as well as a missing one.
            celula += (celula.empty() ? "" : "+") + palavra.Texto;
        }
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c)
                EXPECT_EQ(lidos[r][c], std::to_string(board.GetValue(r, c)))
                    << "row " << r << ", column " << c;
    }
}

TEST_F(PdfFile, BatchFileTextsPageByPage) {
    const QString ficheiro = Caminho("lote.pdf");
    const auto boards = Varios(15, 4);
    ExportarLotePdf(boards, std::vector<TOmbrixDificuldade>(4, odDificil),
                    QStringLiteral("  Férias de Verão "), QStringLiteral("Difícil"),
                    ficheiro.toStdString());
    EXPECT_TRUE(
        Contem(Correr(QStringLiteral("pdfinfo '%1'").arg(ficheiro)), "Pages:           11\n"));
    // The title was passed with spaces around it and must still be found with its words intact.
    const std::string capa = TextoDaPagina(ficheiro, 1);
    for (const char* parte :
         {"QUELMAR", "OMBRIX", "Férias de Verão", "4 puzzles", "15 × 15", "Difícil"})
        EXPECT_TRUE(Contem(capa, parte)) << parte << "\n" << capa;
    const std::string regras = TextoDaPagina(ficheiro, 2);
    for (const char* parte : {"Regras do Ombrix", "Algumas pistas para começar", "1. Nenhum",
                              "Duas células pretas", "podem).", "OMBRIX | Quelmar"})
        EXPECT_TRUE(Contem(regras, parte)) << parte << "\n" << regras;
    // Rule 2 wraps with a hanging indent: its second line starts under the text, not under the
    // number, which stands at the 18 mm margin (68 units, 51 points).
    EXPECT_DOUBLE_EQ(XDaPalavra(ficheiro, 2, "2."), 51.0);
    EXPECT_GT(XDaPalavra(ficheiro, 2, "Duas"), 55.0);
    // Equal left edges show that the wrapped line is aligned with the first word after the number.
    EXPECT_DOUBLE_EQ(XDaPalavra(ficheiro, 2, "podem)."), XDaPalavra(ficheiro, 2, "Duas"));
    EXPECT_TRUE(Contem(TextoDaPagina(ficheiro, 3), "Puzzles"));
    // Pages 4 to 7 hold puzzles 1 to 4, hence p - 3.
    for (int p = 4; p <= 7; ++p) {
        const std::string pagina = TextoDaPagina(ficheiro, p);
        EXPECT_TRUE(Contem(pagina, "#" + std::to_string(p - 3))) << pagina;
        EXPECT_TRUE(Contem(pagina, "15 x 15 / Difícil")) << pagina;
    }
    EXPECT_TRUE(Contem(TextoDaPagina(ficheiro, 9), "Soluções"));
    // Page 8 is the example and 9 the section, so solutions begin on page 10, two to a page at
    // this size.
    const std::string solucoes = TextoDaPagina(ficheiro, 10);
    EXPECT_TRUE(Contem(solucoes, "Puzzle 1") && Contem(solucoes, "Puzzle 2")) << solucoes;
}

// On paper: every word of a long title within the page, and one puzzle said in the singular.
// Grown a word at a time, the longest title that still fits is set at the smallest size.
TEST(PdfText, TheLongestTitleThatFitsIsSetAtTheSmallestSize) {
    const QImage pagina = ImagemBranca(LarguraPagina, AlturaPagina);
    QString titulo;
    TTituloCapa maior;
    // The bound only keeps the loop finite if no title is ever refused; normally the first refusal
    // ends it.
    for (int palavras = 1; palavras < 1000; ++palavras) {
        const QString mais =
            titulo.isEmpty() ? QStringLiteral("Férias") : titulo + QStringLiteral(" Férias");
        const TTituloCapa capa = ArranjarTituloCapa(mais, pagina);
        if (capa.Linhas.isEmpty())
            break;
        // Updated only after acceptance, so titulo and maior describe the last title that fitted
        // when the loop ends.
        titulo = mais;
        maior = capa;
    }
    ASSERT_FALSE(maior.Linhas.isEmpty());
    EXPECT_EQ(maior.Pontos, 16);
    EXPECT_TRUE(MotivoTituloRecusado(titulo).isEmpty());
    // One more word must be refused, which shows that titulo is indeed at the limit and that both
    // functions agree on where it lies.
    EXPECT_FALSE(MotivoTituloRecusado(titulo + QStringLiteral(" Férias")).isEmpty());
}

TEST_F(PdfFile, ALongTitleStaysOnTheCover) {
    const QString ficheiro = Caminho("lote.pdf");
    ExportarLotePdf(Varios(9, 1), {odFacil},
                    QStringLiteral("Livro de puzzles de sombrear números para as longas férias "
                                   "de verão dos alunos da escola primária"),
                    QStringLiteral("Fácil"), ficheiro.toStdString());
    const std::vector<TPalavra> palavras = PalavrasDaPagina(ficheiro, 1);
    std::string texto;
    for (const TPalavra& palavra : palavras) {
        // Words are joined by single spaces, so the checks below do not depend on where the title
        // was wrapped.
        texto += palavra.Texto + " ";
        // The centre of each word must fall between the page's edges, 0 and 595 points.
        EXPECT_GT(palavra.XMeio, 0) << palavra.Texto;
        EXPECT_LT(palavra.XMeio, 595) << palavra.Texto;
    }
    EXPECT_TRUE(Contem(texto, " Livro de ")) << texto;
    EXPECT_TRUE(Contem(texto, " escola primária 1 puzzle 9 ")) << texto;
    EXPECT_THROW(ExportarLotePdf(Varios(9, 1), {odFacil}, QString(10000, QLatin1Char('x')),
                                 QString(), Caminho("recusado.pdf").toStdString()),
                 std::runtime_error);
    // The refusal must come before anything is written at the destination.
    EXPECT_FALSE(QFile::exists(Caminho("recusado.pdf")));
}

TEST_F(PdfFile, EmptyBatchWritesNothing) {
    const QString ficheiro = Caminho("vazio.pdf");
    // An empty batch is no error: the call returns normally and creates no file.
    EXPECT_NO_THROW(
        ExportarLotePdf({}, {}, QStringLiteral("T"), QString(), ficheiro.toStdString()));
    EXPECT_FALSE(QFile::exists(ficheiro));
}

// A 9 × 9 PDF is small enough to sit whole in a write buffer, a 15 × 15 one is not: both must
// fail before anything replaces the old file.
// Memory running out while a booklet is written is an error the caller reports, never an abort,
// and the old file stays. A child process gets a little more address space each time, until the
// export succeeds. The fonts are loaded before: fontconfig itself does not survive running out
// of memory while it loads them. Under AddressSanitizer the shadow memory alone exceeds any such
// limit.
TEST_F(PdfFile, RunningOutOfMemoryIsAnErrorNotAnAbort) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    const QString ficheiro = Caminho("antigo.pdf");
    {
        QFile antigo(ficheiro);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("conteúdo antigo");
    }
    // Forty large puzzles make the export need enough memory for the smaller limits to stop it.
    const std::vector<const TOmbrixBoard*> boards = Varios(15, 40);
    const std::vector<TOmbrixDificuldade> niveis(boards.size(), odDificil);
    ExportarLotePdf(boards, niveis, QStringLiteral("T"), QStringLiteral("S"),
                    Caminho("fontes.pdf").toStdString());
    // Removed so that the count at the end sees only the old file and anything a failed export
    // left behind.
    ASSERT_TRUE(QFile::remove(Caminho("fontes.pdf")));
    // These travel as the child's exit status, the only thing the parent learns about how the
    // export went.
    enum { Exportado = 0, SemMemoria = 1, OutroErro = 2 };
    int semMemoria = 0;
    int falhas = 0;
    bool exportado = false;
    // The room to spare starts at 1 MiB and grows by a quarter each round, 1 MiB, 1.25 MiB, 1.56
    // MiB and so on, up to 4 GiB at most; the first success ends the loop.
    for (rlim_t folga = 1 << 20; folga <= rlim_t{1} << 32 && !exportado; folga += folga / 4) {
        // The limit is set in a child because it applies to the whole process; the parent and
        // later tests keep their memory.
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // An abort in the child should leave no core file.
            const rlimit semNucleo{0, 0};
            ::setrlimit(RLIMIT_CORE, &semNucleo);
            std::ifstream estado("/proc/self/status");
            std::string linha;
            rlim_t usado = 0;
            // VmSize is what the child already occupies, given in kB; the 7 skips the label,
            // stoull passes over the blanks, and 1024 turns it into bytes.
            while (std::getline(estado, linha))
                if (linha.rfind("VmSize:", 0) == 0)
                    usado = std::stoull(linha.substr(7)) * 1024;
            // Read first so that the hard limit is passed back unchanged; only the soft one is
            // lowered.
            rlimit limite{};
            ::getrlimit(RLIMIT_AS, &limite);
            limite.rlim_cur = usado + folga;
            ::setrlimit(RLIMIT_AS, &limite);
            // The child leaves through _exit with this code, skipping destructors and exit
            // handlers; otherwise it could delete the temporary folder the parent is still using.
            int codigo = Exportado;
            try {
                ExportarLotePdf(boards, niveis, QStringLiteral("T"), QStringLiteral("S"),
                                ficheiro.toStdString());
            } catch (const std::exception& e) {
                // The search leaves out the first letter, so the message matches whether it starts
                // with a capital or not.
                const std::string mensagem = MensagemDeErro(e);
                codigo = mensagem.find("emória insuficiente") != std::string::npos ? SemMemoria
                                                                                   : OutroErro;
            }
            ::_exit(codigo);
        }
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        // A child ended by a signal, as an abort would do, fails here; an error that was caught
        // ends in a normal exit.
        ASSERT_TRUE(WIFEXITED(estado))
            << "ended by signal " << WTERMSIG(estado) << " with " << folga << " bytes to spare";
        semMemoria += WEXITSTATUS(estado) == SemMemoria;
        if (WEXITSTATUS(estado) != Exportado) {
            ++falhas;
            // After each failed round, whatever the error, the old contents must be intact.
            QFile antigo(ficheiro);
            ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
            EXPECT_EQ(antigo.readAll(), QByteArray("conteúdo antigo")) << folga;
        }
        exportado = WEXITSTATUS(estado) == Exportado;
    }
    // At least one round must have run out of memory, or the limits tested nothing.
    EXPECT_GT(semMemoria, 0) << falhas << " failures";
    EXPECT_TRUE(exportado);
    // Only antigo.pdf may remain; hidden files are counted too, so a temporary one left behind
    // would show.
    EXPECT_EQ(QDir(Pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The explained solution follows the solution pages when asked, and only then: the pages before
// it are the same, and the steps are there in the order and words of the explanation.
TEST_F(PdfFile, ExplainedSolutionsFollowTheSolutionsOnlyWhenAsked) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto board = gerador.GerarComDificuldade(9, odMuitoDificil, 7, resultado);
    // The generator may give no board for this level, and everything below dereferences it.
    ASSERT_TRUE(board);
    const TExplicacao explicacao = ExplicarSolucao(*board);
    const std::string primeiro =
        "1. " + explicacao.Passos.front().Frase.substr(0, 40); // a wrapped line's start
    // Reads the page count from pdfinfo, skipping the 6 characters of the label; -1 means that no
    // count was found.
    auto paginas = [](const QString& AFicheiro) {
        const std::string info = Correr(QStringLiteral("pdfinfo '%1'").arg(AFicheiro));
        const std::size_t i = info.find("Pages:");
        return i == std::string::npos ? -1 : std::stoi(info.substr(i + 6));
    };

    const QString simples = Caminho("simples.pdf");
    const QString explicada = Caminho("explicada.pdf");
    ExportarPuzzlePdf(*board, odMuitoDificil, simples.toStdString());
    ExportarPuzzlePdf(*board, odMuitoDificil, explicada.toStdString(), true);
    EXPECT_EQ(paginas(simples), 2);
    EXPECT_GT(paginas(explicada), 2);
    for (int pagina : {1, 2})
        EXPECT_EQ(TextoDaPagina(simples, pagina), TextoDaPagina(explicada, pagina)) << pagina;
    const std::string terceira = TextoDaPagina(explicada, 3);
    EXPECT_TRUE(Contem(terceira, "Solução explicada")) << terceira;
    EXPECT_TRUE(Contem(terceira, primeiro)) << terceira;
    const std::string ultima = TextoDaPagina(explicada, paginas(explicada));
    // The closing line of the explanation must stand on the last page, so nothing was cut off.
    // Only its start is compared, since the line may wrap.
    EXPECT_TRUE(Contem(ultima, LinhasExplicacao(explicacao).back().substr(0, 30))) << ultima;

    const std::vector<const TOmbrixBoard*> boards = Varios(7, 2);
    const std::vector<TOmbrixDificuldade> niveis(2, odFacil);
    const QString lote = Caminho("lote.pdf");
    const QString loteExplicado = Caminho("lote-explicado.pdf");
    ExportarLotePdf(boards, niveis, QStringLiteral("T"), QStringLiteral("S"), lote.toStdString());
    ExportarLotePdf(boards, niveis, QStringLiteral("T"), QStringLiteral("S"),
                    loteExplicado.toStdString(), true);
    const int antes = paginas(lote);
    ASSERT_GT(paginas(loteExplicado), antes);
    for (int pagina = 1; pagina <= antes; ++pagina)
        EXPECT_EQ(TextoDaPagina(lote, pagina), TextoDaPagina(loteExplicado, pagina)) << pagina;
    // The added pages are searched together, since a heading may fall on any of them.
    std::string resto;
    for (int pagina = antes + 1; pagina <= paginas(loteExplicado); ++pagina)
        resto += TextoDaPagina(loteExplicado, pagina);
    EXPECT_TRUE(Contem(resto, "Soluções explicadas"));
    EXPECT_TRUE(Contem(resto, "Puzzle 1 — solução explicada"));
    EXPECT_TRUE(Contem(resto, "Puzzle 2 — solução explicada"));
}

// The boards among the steps, counted by the black runs of their left edge: the column where a
// board of that side, centred on the page, has its outline.
int QuadrosNaPagina(const QImage& APagina, int ALado) {
    // A side of 255 on a page of 794 puts the left edge at 269.
    const int x = (LarguraPagina - ALado) / 2;
    int quadros = 0;
    int corrida = 0;
    for (int y = 0; y < APagina.height(); ++y) {
        corrida = Preto(APagina, x, y) ? corrida + 1 : 0;
        // True once in each run, when it reaches two pixels short of the side; a longer run goes
        // past that value and is not counted again. For a side of 255 the count rises at 253.
        quadros += corrida == ALado - 2;
    }
    return quadros;
}

// The explained pages open with the verdict; every page holds a board, every step by assumption
// is followed by its board, and its caption is on the board's page.
TEST_F(PdfFile, ExplainedPagesShowABoardOnEachPageAndKeepCaptionsWithTheirBoards) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto board = gerador.GerarComDificuldade(15, odMuitoDificil, 17, resultado);
    ASSERT_TRUE(board);
    const QString ficheiro = Caminho("explicada.pdf");
    ExportarPuzzlePdf(*board, odMuitoDificil, ficheiro.toStdString(), true);
    // The same pages are drawn again as images: boards are counted on these and captions in the
    // file's text, so page numbers must match between the two.
    TDestinoImagens destino;
    DesenharPuzzlePdf(destino, *board, odMuitoDificil, true);
    const std::vector<QImage>& paginas = destino.Paginas();
    ASSERT_GT(paginas.size(), 3u);
    // A 15 x 15 board has 225 cells, the number of steps announced.
    EXPECT_TRUE(Contem(TextoDaPagina(ficheiro, 3), "Nível: Muito Difícil. A solução leva 225"));
    const int lado = 17 * 15; // 70 mm shared by 15 cells
    int legendas = 0;
    // The first two pages are the puzzle and its solution; index 2 is page 3, where the
    // explanation begins.
    for (std::size_t p = 2; p < paginas.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const int quadros = QuadrosNaPagina(paginas[p], lado);
        EXPECT_GE(quadros, 1);
        const std::string texto = TextoDaPagina(ficheiro, static_cast<int>(p + 1));
        int naPagina = 0;
        for (std::size_t i = texto.find("pela hipótese contrária"); i != std::string::npos;
             i = texto.find("pela hipótese contrária", i + 1))
            ++naPagina;
        // More captions than boards on a page would mean that a caption had parted from its board.
        EXPECT_LE(naPagina, quadros);
        legendas += naPagina;
    }
    // The total must equal the number of steps by contradiction, so no caption is missing or
    // repeated.
    EXPECT_EQ(legendas, ContarPassos(ExplicarSolucao(*board)).PorContradicao);
}

// The solved example that fills a page before a section says what it is.
TEST(PdfLayout, TheExamplePageHasACaption) {
    const auto boards = Varios(9, 2);
    const std::vector<TOmbrixDificuldade> niveis(boards.size(), odDificil);
    TDestinoImagens destino;
    DesenharLotePdf(destino, boards, niveis, QStringLiteral("T"), QStringLiteral("S"));
    // Two puzzles take pages 4 and 5, so the example is page 6, index 5, and the section can start
    // on page 7.
    const QImage& exemplo = destino.Paginas()[5];
    EsperarGrelha(exemplo, 261, 425, 68, 4);
    int escuras = 0;
    // The grid ends at 425 + 272 = 697; the band from 717 to 756 starts well below its border, so
    // dark pixels there are not part of the grid.
    for (int y = 425 + 4 * 68 + 20; y < 425 + 4 * 68 + 60; ++y)
        for (int x = 261; x < 261 + 4 * 68; ++x)
            escuras += exemplo.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(escuras, 50); // the caption under the grid
}

TEST_F(PdfFile, AFailedExportKeepsTheOldFileAndLeavesNoPartialFile) {
    const QString ficheiro = Caminho("antigo.pdf");
    for (const std::int32_t tamanho : {9, 15}) {
        {
            // The block closes the file, so its contents are on disk before the export starts.
            QFile antigo(ficheiro);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("conteúdo antigo");
        }
        {
            // The inner block bounds the life of limite to the export alone.
            const TLimiteTamanhoFicheiro limite(1000);
            EXPECT_THROW(ExportarPuzzlePdf(Puzzle(tamanho), odFacil, ficheiro.toStdString()),
                         std::runtime_error)
                << tamanho;
        }
        QFile antigo(ficheiro);
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("conteúdo antigo"));
        // The old file must be the only entry, hidden ones included.
        EXPECT_EQ(QDir(Pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A missing folder is reported as an error like any other failed write.
    EXPECT_THROW(ExportarPuzzlePdf(Puzzle(9), odFacil, Caminho("nao-existe/x.pdf").toStdString()),
                 std::runtime_error);
}
