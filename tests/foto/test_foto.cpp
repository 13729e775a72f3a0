// Reading puzzles from pictures the tests draw themselves: the project's own PDF pages through
// pdftoppm, and grids in other fonts and line weights, turned, tilted, blurred, darkened on one
// side and saved as JPEG, each checked against the numbers drawn. Then what is not a grid, a
// digit unlike the picture's others of the same digit, and the rule that an unsure number never
// becomes a game.
#include "FotoSintetica.h"
#include "PastaTemporaria.h"
#include "Processo.h"
#include "foto/Glifos.h"
#include "foto/ImportarFoto.h"
#include "foto/Parecenca.h"
#include "logic/ficheiros/FormatoImagem.h"
#include "logic/geracao/Gerador.h"
#include "render/Pdf.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QFont>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace ombrix;

namespace {

std::unique_ptr<TOmbrixBoard> Puzzle(std::int32_t ATamanho, std::uint64_t ASemente) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    auto board = gerador.Gerar(ATamanho, ASemente, resultado);
    EXPECT_TRUE(board) << ATamanho << ", semente " << ASemente;
    return board;
}

// Every cell sure and equal to the number drawn; the cells that are not, named.
void EsperarLida(const TFotoLida& ALida, const TOmbrixBoard& ADesenhado) {
    ASSERT_TRUE(ALida.Lida()) << ALida.Motivo;
    ASSERT_EQ(ALida.Tamanho, ADesenhado.Size());
    for (std::int32_t r = 0; r < ADesenhado.Size(); ++r)
        for (std::int32_t c = 0; c < ADesenhado.Size(); ++c) {
            const TCelulaLida& lida = ALida.Celulas[r * ADesenhado.Size() + c];
            EXPECT_TRUE(lida.Segura && lida.Valor == ADesenhado.GetValue(r, c))
                << "linha " << r + 1 << ", coluna " << c + 1 << ": desenhado "
                << ADesenhado.GetValue(r, c) << ", lido " << lida.Valor << " (confiança "
                << lida.Confianca << ")";
        }
}

TEST(LerFoto, ReadsEveryNumberOfGridsDrawnInManyStyles) {
    struct Caso {
        const char* Nome;
        std::int32_t Tamanho;
        TEstiloFoto Estilo;
    };
    auto estilo = [](auto AMudar) {
        TEstiloFoto e;
        AMudar(e);
        return e;
    };
    const Caso casos[] = {
        {"limpa, a menor", 5, estilo([](TEstiloFoto&) {})},
        {"serifada, negrito, linhas grossas", 7, estilo([](TEstiloFoto& e) {
             e.Fonte = "DejaVu Serif";
             e.Negrito = true;
             e.LinhaFina = 0.07;
             e.LinhaGrossa = 0.14;
         })},
        {"linhas de um píxel, letra pequena", 9, estilo([](TEstiloFoto& e) {
             e.Fonte = "Liberation Sans";
             e.LinhaFina = 0.01;
             e.LinhaGrossa = 0.02;
             e.Letra = 0.4;
             e.LadoCelula = 60;
         })},
        {"rodada 5° com texto à volta", 12, estilo([](TEstiloFoto& e) {
             e.Fonte = "Liberation Serif";
             e.Texto = true;
             e.Rotacao = 5;
         })},
        {"rodada -5° e inclinada", 10, estilo([](TEstiloFoto& e) {
             e.Fonte = "DejaVu Sans Mono";
             e.Rotacao = -5;
             e.Inclinacao = 0.07;
         })},
        {"desfocada", 9, estilo([](TEstiloFoto& e) {
             e.Fonte = "Liberation Sans";
             e.Negrito = true;
             e.Desfoque = 1.8;
         })},
        {"escurecida de um lado", 11, estilo([](TEstiloFoto& e) {
             e.Fonte = "DejaVu Serif";
             e.Sombra = 0.6;
         })},
        {"página curva sobre a lombada, com reflexo", 9, estilo([](TEstiloFoto& e) {
             e.Fonte = "DejaVu Serif";
             e.Texto = true;
             e.Curva = 0.035;
             e.Sombra = 0.3;
             e.Brilho = 0.35;
             e.Desfoque = 1.2;
             e.Jpeg = 70;
         })},
        {"linhas cinzentas finas, sem moldura", 8, estilo([](TEstiloFoto& e) {
             e.Fonte = "Liberation Sans";
             e.CinzaLinhas = 150;
             e.SemMoldura = true;
             e.LinhaFina = 0.012;
             e.Inclinacao = 0.11;
         })},
        {"JPEG de qualidade 50", 13, estilo([](TEstiloFoto& e) {
             e.Fonte = "Liberation Mono";
             e.Jpeg = 50;
             e.Texto = true;
         })},
        {"itálico rodado 4°", 11, estilo([](TEstiloFoto& e) {
             e.Fonte = "Liberation Serif";
             e.Italico = true;
             e.Rotacao = 4;
             e.Desfoque = 1.0;
         })},
        {"traço fino, desfocado na sombra", 10, estilo([](TEstiloFoto& e) {
             e.Fonte = "DejaVu Sans";
             e.Peso = QFont::ExtraLight;
             e.Sombra = 0.45;
             e.Desfoque = 1.8;
             e.Jpeg = 60;
         })},
        {"traço estreitado", 8, estilo([](TEstiloFoto& e) {
             e.Fonte = "Nimbus Mono PS";
             e.Traco = -0.01;
         })},
        {"traço alargado", 8, estilo([](TEstiloFoto& e) {
             e.Fonte = "URW Gothic";
             e.Traco = 0.02;
         })},
        {"tudo junto, a maior", 15, estilo([](TEstiloFoto& e) {
             e.Fonte = "Nimbus Sans";
             e.Texto = true;
             e.Rotacao = 3;
             e.Inclinacao = 0.04;
             e.Sombra = 0.4;
             e.Desfoque = 1.2;
             e.Jpeg = 60;
             e.LadoCelula = 64;
         })},
    };
    std::uint64_t semente = 500;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const auto board = Puzzle(caso.Tamanho, semente++);
        EsperarLida(LerFoto(DesenharFoto(*board, caso.Estilo)), *board);
    }
}

// A cell of 60 pixels, paper APapel, with a bar of ink ATinta drawn from (AX0, 15) down to
// (AX1, 45): a "1" without serifs, upright or slanted.
cv::Mat CelulaComBarra(int AX0, int AX1, int APapel, int ATinta, double ARuido) {
    cv::Mat celula(60, 60, CV_32F, cv::Scalar(APapel));
    const cv::Point barra[] = {{AX0 - 3, 15}, {AX0 + 3, 15}, {AX1 + 3, 45}, {AX1 - 3, 45}};
    cv::fillConvexPoly(celula, barra, 4, cv::Scalar(ATinta), cv::LINE_AA);
    cv::Mat ruido(celula.size(), CV_32F);
    cv::randn(ruido, 0, ARuido);
    cv::Mat cinza;
    cv::Mat(celula + ruido).convertTo(cinza, CV_8U);
    return cinza;
}

double Diferenca(const TGlifo& A, const TGlifo& B) {
    double diferenca = 0, tinta = 0;
    for (std::size_t i = 0; i < A.size(); ++i) {
        diferenca += std::abs(A[i] - B[i]);
        tinta += A[i];
    }
    return diferenca / tinta;
}

// What a cell holds: nothing in a blank one however noisy, a digit however faint against the
// paper, and an italic digit stood upright to the same glyph as the upright one.
TEST(GlifosDaCelula, FindsFaintDigitsAndStandsItalicsUpright) {
    cv::theRNG().state = 7;
    EXPECT_TRUE(GlifosDaCelula(CelulaComBarra(30, 30, 200, 200, 4)).empty()) << "em branco";
    EXPECT_TRUE(GlifosDaCelula(CelulaComBarra(30, 30, 130, 118, 4)).empty())
        << "a 12 níveis do papel, tão perto como o ruído e o JPEG";
    const auto tenue = GlifosDaCelula(CelulaComBarra(30, 30, 150, 120, 3));
    EXPECT_EQ(tenue.size(), 1u) << "traço a 30 níveis do papel";

    const auto direita = GlifosDaCelula(CelulaComBarra(30, 30, 230, 40, 2));
    ASSERT_EQ(direita.size(), 1u);
    for (const int inclinacao : {-5, 3, 6}) { // a slant of 0.33 left, 0.2 and 0.4 right
        SCOPED_TRACE(inclinacao);
        const auto italica =
            GlifosDaCelula(CelulaComBarra(30 + inclinacao, 30 - inclinacao, 230, 40, 2));
        ASSERT_EQ(italica.size(), 1u);
        EXPECT_LT(Diferenca(direita[0], italica[0]), 0.35);
    }
}

// The outer corners found lie on the grid drawn: a turned picture's corners are turned too.
// A picture turned a quarter, a half or three quarters with no tag to say so reads as the same
// picture the right way up: the same numbers, all sure, and the grid's top left corner the same
// point of the drawing.
TEST(LerFoto, ReadsAPictureTurnedAnyWayUp) {
    const std::string png = DesenharFoto(*Puzzle(9, 77), TEstiloFoto());
    const TFotoLida direita = LerFoto(png);
    ASSERT_TRUE(direita.Lida()) << direita.Motivo;
    ASSERT_TRUE(direita.Inseguras().empty());
    const cv::Mat imagem =
        cv::imdecode(cv::Mat(1, static_cast<int>(png.size()), CV_8U, const_cast<char*>(png.data())),
                     cv::IMREAD_GRAYSCALE);
    const float l = static_cast<float>(imagem.cols - 1), a = static_cast<float>(imagem.rows - 1);
    const TPontoFoto canto = direita.Cantos[0];
    const struct Caso {
        cv::RotateFlags Rodar;
        TPontoFoto Canto; // where the turn takes the top left corner
    } casos[] = {
        {cv::ROTATE_90_CLOCKWISE, {a - canto.Y, canto.X}},
        {cv::ROTATE_180, {l - canto.X, a - canto.Y}},
        {cv::ROTATE_90_COUNTERCLOCKWISE, {canto.Y, l - canto.X}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.Rodar));
        cv::Mat virada;
        cv::rotate(imagem, virada, caso.Rodar);
        std::vector<uchar> bytes;
        ASSERT_TRUE(cv::imencode(".png", virada, bytes));
        const TFotoLida lida = LerFoto(std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(lida.Lida()) << lida.Motivo;
        EXPECT_TRUE(lida.Inseguras().empty());
        ASSERT_EQ(lida.Celulas.size(), direita.Celulas.size());
        for (std::size_t i = 0; i < lida.Celulas.size(); ++i)
            EXPECT_EQ(lida.Celulas[i].Valor, direita.Celulas[i].Valor) << i;
        EXPECT_NEAR(lida.Cantos[0].X, caso.Canto.X, 3);
        EXPECT_NEAR(lida.Cantos[0].Y, caso.Canto.Y, 3);
    }
}

TEST(LerFoto, FindsTheCornersOfATurnedGrid) {
    const auto board = Puzzle(7, 3);
    TEstiloFoto estilo;
    estilo.Rotacao = 5;
    const TFotoLida lida = LerFoto(DesenharFoto(*board, estilo));
    ASSERT_TRUE(lida.Lida()) << lida.Motivo;
    const auto& [tl, tr, br, bl] = lida.Cantos;
    // Turned clockwise on screen: the top edge falls to the right, the left edge leans right.
    EXPECT_GT(tr.Y, tl.Y + 10);
    EXPECT_LT(bl.X, tl.X - 10);
    EXPECT_NEAR(br.X - bl.X, tr.X - tl.X, 4);
    EXPECT_GT(lida.Largura, br.X);
    EXPECT_GT(lida.Altura, br.Y);
}

class FotoDoPdf : public PastaTemporaria {};

// The project's own puzzle page, rendered by poppler as a scanner would see it.
TEST_F(FotoDoPdf, ReadsThePuzzlePageOfTheProjectsPdf) {
    for (const std::int32_t tamanho : {7, 15}) {
        SCOPED_TRACE(tamanho);
        const auto board = Puzzle(tamanho, 40 + tamanho);
        const auto pdf = Pasta / "puzzle.pdf";
        ExportarPuzzlePdf(*board, odMedio, pdf.string());
        const auto imagem = Pasta / "pagina";
        ASSERT_EQ(CorrerComando("pdftoppm -png -r 110 -f 1 -l 1 -singlefile '" + pdf.string() +
                                "' '" + imagem.string() + "'")
                      .Codigo,
                  0);
        EsperarLida(LerFoto(LerTudo(imagem.string() + ".png")), *board);
    }
}

TEST(LerFoto, SaysWhyWhenThereIsNoPictureOrNoGrid) {
    struct Caso {
        const char* Nome;
        std::string Bytes;
        const char* Motivo;
    };
    std::vector<uchar> branca;
    cv::imencode(".png", cv::Mat(600, 800, CV_8U, cv::Scalar(240)), branca);
    TOmbrixBoard pequena(4);
    pequena.SetValues(std::vector<std::int32_t>(16, 1));
    const std::string cabecalhoPng = "\x89PNG\r\n\x1a\n";
    const auto png = [](int ALargura, int AAltura) {
        std::vector<uchar> bytes;
        cv::imencode(".png", cv::Mat(AAltura, ALargura, CV_8U, cv::Scalar(255)), bytes);
        return std::string(bytes.begin(), bytes.end());
    };
    // A header alone, 30000 × 30000: were it decoded, it would fail as damaged, not as large.
    std::string bomba = png(60, 60).substr(0, 33);
    for (const int i : {16, 20}) {
        bomba[i + 2] = static_cast<char>(30000 >> 8);
        bomba[i + 3] = static_cast<char>(30000 & 0xFF);
    }
    const Caso casos[] = {
        {"vazio", "", "A imagem não pode ser lida"},
        {"texto", "5 5 5\n", "A imagem não pode ser lida"},
        {"PNG truncado", cabecalhoPng + "xxxx", "A imagem não pode ser lida"},
        // Once an assertion of the image library, in English.
        {"59 × 59", png(59, 59),
         "A imagem é pequena de mais para mostrar uma grelha legível (59 × 59 píxeis"},
        {"2000 × 40", png(2000, 40), "A imagem é pequena de mais"},
        {"bomba", bomba, "A imagem é grande de mais (30000 × 30000 píxeis, mais de 100"},
        {"GIF", "GIF89a\x10\0\x10\0", "A imagem é GIF, um formato que o Ombrix não lê"},
        {"SVG", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         "A imagem é SVG, um formato que o Ombrix não lê"},
        {"página em branco", std::string(branca.begin(), branca.end()),
         "Não foi encontrada na imagem uma grelha de 5 a 15 casas"},
        {"grelha de 4 × 4", DesenharFoto(pequena, TEstiloFoto()),
         "Não foi encontrada na imagem uma grelha de 5 a 15 casas"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const TFotoLida lida = LerFoto(caso.Bytes);
        EXPECT_FALSE(lida.Lida());
        EXPECT_TRUE(lida.Motivo.starts_with(caso.Motivo)) << lida.Motivo;
    }
}

// The size in a picture's header, read without decoding it, is the size the picture has.
TEST(DimensoesImagem, AreReadFromTheHeaderOfEveryFormatTheReaderDecodes) {
    const cv::Mat imagem(77, 123, CV_8UC3, cv::Scalar(200, 100, 50));
    for (const char* extensao : {".png", ".jpg", ".bmp", ".tiff", ".webp"}) {
        SCOPED_TRACE(extensao);
        std::vector<uchar> bytes;
        ASSERT_TRUE(cv::imencode(extensao, imagem, bytes));
        const std::string texto(bytes.begin(), bytes.end());
        EXPECT_TRUE(PareceFoto(texto));
        const auto dimensoes = DimensoesImagem(texto);
        ASSERT_TRUE(dimensoes.has_value());
        EXPECT_EQ(dimensoes->Largura, 123u);
        EXPECT_EQ(dimensoes->Altura, 77u);
        // Cut short anywhere, it gives the size or nothing, never a fault.
        for (std::size_t fim = 0; fim < std::min<std::size_t>(texto.size(), 64); ++fim) {
            if (const auto cortada = DimensoesImagem(texto.substr(0, fim))) {
                EXPECT_EQ(cortada->Largura, 123u);
            }
        }
    }
}

// A cell's number is as sure as its least sure digit, and only a number of the grid is sure.
TEST(NumeroDaCelula, IsAsSureAsItsLeastSureDigitAndOnlyFromOneToN) {
    const TDigitoLido um{1, 0.99f, false}, dois{2, 0.97f, false}, zero{0, 0.99f, false},
        duvidoso{2, 0.6f, false}, mancha{8, 0.3f, true};
    struct Caso {
        const char* Nome;
        std::vector<TDigitoLido> Digitos;
        std::int32_t Tamanho;
        std::int32_t Valor;
        bool Segura;
    } const casos[] = {
        {"one sure digit", {dois}, 9, 2, true},
        {"two sure digits", {um, dois}, 12, 12, true},
        {"one digit in doubt", {duvidoso}, 9, 2, false},
        {"the second of two in doubt", {um, duvidoso}, 12, 12, false},
        {"the first of two in doubt", {TDigitoLido{1, 0.6f, false}, dois}, 12, 12, false},
        {"a blot", {mancha}, 9, 0, false},
        {"a blot beside a digit", {um, mancha}, 12, 0, false},
        {"zero", {zero}, 9, 0, false},
        {"over N", {um, dois}, 11, 12, false},
        {"a leading zero", {zero, dois}, 12, 2, false},
        {"no digit", {}, 9, 0, false},
        {"three digits", {um, um, um}, 15, 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const TCelulaLida lida = NumeroDaCelula(caso.Digitos, caso.Tamanho);
        EXPECT_EQ(lida.Valor, caso.Valor);
        EXPECT_EQ(lida.Segura, caso.Segura);
        if (!caso.Segura) {
            EXPECT_LT(lida.Confianca, 0.9f);
        }
    }
}

// A ring (like a 0) or a cross drawn into a glyph's square, AEstreito pixels narrower on each
// side and ADesvio pixels right of centre, as one picture prints a digit a pixel apart.
TGlifo Forma(bool AAnel, int AEstreito, int ADesvio) {
    cv::Mat forma = cv::Mat::zeros(LadoGlifo, LadoGlifo, CV_32F);
    const cv::Rect caixa(3 + AEstreito + ADesvio, 1, 10 - 2 * AEstreito, 14);
    if (AAnel) {
        cv::rectangle(forma, caixa, cv::Scalar(1), 2);
    } else {
        const int meio = caixa.x + caixa.width / 2;
        cv::line(forma, {meio, caixa.y}, {meio, caixa.y + caixa.height - 1}, cv::Scalar(1), 2);
        cv::line(forma, {caixa.x, 7}, {caixa.x + caixa.width - 1, 7}, cv::Scalar(1), 2);
    }
    TGlifo glifo;
    std::copy(forma.begin<float>(), forma.end<float>(), glifo.begin());
    return glifo;
}

// A glyph read as one digit that looks like the picture's glyphs of another is told, however its
// own digit's glyphs vary by a pixel; with too few glyphs of either digit nothing is compared.
TEST(Parecencas, TellAGlyphThatLooksLikeAnotherDigitOfThePicture) {
    std::vector<TGlifoLido> glifos;
    for (const auto& [estreito, desvio] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, -1}}) {
        glifos.push_back({Forma(true, estreito, desvio), 0});
        glifos.push_back({Forma(false, estreito, desvio), 8});
    }
    glifos.push_back({Forma(true, 0, -1), 8}); // a ring read as an 8
    const std::vector<float> parecencas = Parecencas(glifos);
    ASSERT_EQ(parecencas.size(), glifos.size());
    for (std::size_t i = 0; i + 1 < glifos.size(); ++i)
        EXPECT_GT(parecencas[i], 1.5f) << "glifo " << i << " (" << glifos[i].Digito << ")";
    EXPECT_LT(parecencas.back(), 0.5f);

    // One glyph of a digit, or two with one of the other: nothing to compare with.
    const std::vector<TGlifoLido> poucos = {
        {Forma(true, 0, 0), 0}, {Forma(true, 1, 0), 0}, {Forma(false, 0, 0), 8}};
    for (const float parecenca : Parecencas(poucos))
        EXPECT_EQ(parecenca, ParecencaSemComparacao);
}

// In a script font the network is sure of some digits it misreads. Where the picture prints the
// same digit elsewhere read right, the misread glyph looks like those and not like the digit it
// was taken for, so its cell is unsure; the cells read right stay sure.
TEST(LerFoto, ASingleDigitUnlikeThePicturesOthersOfTheSameDigitIsUnsure) {
    const auto board = Puzzle(12, 4);
    TEstiloFoto estilo;
    estilo.Fonte = "Z003";
    const TFotoLida lida = LerFoto(DesenharFoto(*board, estilo));
    ASSERT_TRUE(lida.Lida()) << lida.Motivo;
    ASSERT_EQ(lida.Tamanho, 12);
    int erradas = 0;
    for (std::size_t i = 0; i < lida.Celulas.size(); ++i) {
        const TCelulaLida& celula = lida.Celulas[i];
        const bool certa = celula.Valor == board->Celulas()[i].Value;
        erradas += certa ? 0 : 1;
        EXPECT_EQ(celula.Segura, certa)
            << "casa " << i << ": desenhado " << board->Celulas()[i].Value << ", lido "
            << celula.Valor << " (confiança " << celula.Confianca << ")";
    }
    EXPECT_GT(erradas, 0) << "the network no longer misreads this font: the case shows nothing";
}

// A number covered by a blot is unsure and named; the picture then makes no game even though the
// numbers drawn had exactly one solution. The same picture unblotted is a game.
TEST(ImportarFoto, AnUnsureNumberNeverBecomesAGame) {
    const auto board = Puzzle(9, 77);
    TEstiloFoto estilo;
    const TFotoImportada limpa = ImportarFoto(DesenharFoto(*board, estilo));
    ASSERT_TRUE(limpa.Jogo()) << limpa.Motivo();
    EXPECT_EQ(limpa.Importacao.Board->Celulas(), [&] {
        auto comSolucao = board->Clone();
        comSolucao->LimparJogada();
        return comSolucao->Celulas();
    }()) << "the game's numbers and solution are the puzzle drawn";

    estilo.Mancha = 3 * 9 + 4;
    const TFotoImportada manchada = ImportarFoto(DesenharFoto(*board, estilo));
    ASSERT_TRUE(manchada.Foto.Lida()) << manchada.Foto.Motivo;
    EXPECT_EQ(manchada.Foto.Inseguras(), std::vector<std::int32_t>{3 * 9 + 4});
    EXPECT_FALSE(manchada.Jogo());
    EXPECT_EQ(manchada.Motivo(), "A leitura da imagem não é segura em 1 casa: linha 4, coluna 5.");
}

// Read surely but not a puzzle: a printed puzzle has one solution, so the reading is in doubt,
// not the puzzle, and the cells read least surely are opened to be checked.
TEST(ImportarFoto, NumbersReadSurelyThatMakeNoPuzzlePutTheReadingInDoubt) {
    TOmbrixBoard latino(5); // no number repeats: all white is a solution, and so are others
    TOmbrixBoard uns(5);    // all 1: no way to leave one 1 a line with no two blacks touching
    for (std::int32_t r = 0; r < 5; ++r)
        for (std::int32_t c = 0; c < 5; ++c) {
            latino.SetValue(r, c, (r + c) % 5 + 1);
            uns.SetValue(r, c, 1);
        }
    const struct Caso {
        const TOmbrixBoard* Numeros;
        std::int32_t Solucoes;
        const char* Inicio;
    } casos[] = {
        {&latino, 2,
         "Os números lidos na imagem têm mais de uma solução: a leitura pode estar "
         "errada. Confira as casas de leitura menos segura: linha "},
        {&uns, 0,
         "Os números lidos na imagem não têm solução: a leitura pode estar errada. "
         "Confira as casas de leitura menos segura: linha "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Solucoes);
        const TFotoImportada importada = ImportarFoto(DesenharFoto(*caso.Numeros, TEstiloFoto()));
        ASSERT_TRUE(importada.Contada);
        EXPECT_EQ(importada.Importacao.Solucoes, caso.Solucoes);
        EXPECT_TRUE(importada.LeituraEmDuvida);
        EXPECT_FALSE(importada.Jogo());
        EXPECT_TRUE(importada.Motivo().starts_with(caso.Inicio)) << importada.Motivo();
        // The five least sure, and every one of them read as drawn.
        const std::vector<std::int32_t> aConferir = importada.Foto.Inseguras();
        EXPECT_EQ(aConferir.size(), 5u);
        for (const std::int32_t i : aConferir)
            EXPECT_EQ(importada.Foto.Celulas[static_cast<std::size_t>(i)].Valor,
                      caso.Numeros->Celulas()[static_cast<std::size_t>(i)].Value);
    }
}

} // namespace
