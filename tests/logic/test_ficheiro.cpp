/*
 * Checks the .obx text format at two levels. The first tests work on strings, turning boards into
 * text and back and comparing with ExemploObx, a complete 4 x 4 file that Substituir edits to
 * build variants and faulty copies. The later ones go through TOmbrixEngine and real files in the
 * fixture's folder, where several also count the directory entries to see that a save leaves
 * nothing extra. The difficulty comes back through an output argument, so the tests that check it
 * start from a level other than the expected one.
 */
#include "logic/jogo/Fachada.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <gtest/gtest.h>

#include "LimiteTamanhoFicheiro.h"
#include "PastaTemporaria.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace ombrix;

namespace fs = std::filesystem;

namespace {

// Byte for byte what the writer must produce: the three-byte UTF-8 mark, CRLF line ends and level
// 0 in the header. STATE has one black cell and SOLUTION four, so mixing up the two sections would
// show. The expected fault messages name lines and columns of this text, so a change here must be
// carried over to them.
const std::string ExemploObx = "\xEF\xBB\xBF"
                               "[OMBRIX tamanho=4 dificuldade=0]\r\n"
                               "VALUE\r\n"
                               "2 2 1 3\r\n"
                               "1 2 3 3\r\n"
                               "4 1 4 2\r\n"
                               "4 3 1 1\r\n"
                               "STATE\r\n"
                               "W B W W\r\n"
                               "W W W W\r\n"
                               "W W W W\r\n"
                               "W W W W\r\n"
                               "SOLUTION\r\n"
                               "W B W W\r\n"
                               "W W W B\r\n"
                               "B W W W\r\n"
                               "W W B W\r\n"
                               "[/OMBRIX]\r\n";

// Replaces all occurrences, resuming the search past the inserted text. That matters when the
// replacement contains the text sought: turning CRLF into blank, tab and CRLF would otherwise find
// the same pair again and never end. ADe must not be empty, because an empty text is found at any
// position.
std::string Substituir(std::string ATexto, std::string_view ADe, std::string_view APara) {
    for (std::size_t i = ATexto.find(ADe); i != std::string::npos;
         i = ATexto.find(ADe, i + APara.size()))
        ATexto.replace(i, ADe.size(), APara);
    return ATexto;
}

// Gives the reader's complaint as a string, to be compared with a table of faults. A text that is
// accepted yields a fixed phrase that matches no expected message, and an exception of another
// type escapes and fails the test.
std::string MensagemDe(std::string_view AConteudo) {
    TOmbrixDificuldade dificuldade;
    try {
        LerFicheiroObx(AConteudo, dificuldade);
    } catch (const EOmbrixFicheiro& e) {
        return e.what();
    }
    return "(lido sem erro)";
}

using FicheiroObx = PastaTemporaria;

} // namespace

TEST(ObxFile, WriterProducesTheExactBytes) {
    auto board = CriarTabuleiroExemplo();
    // The one black cell of the example's STATE section; odFacil below is what puts dificuldade=0
    // in the header.
    board->SetState(0, 1, csBlack);
    EXPECT_EQ(TextoFicheiroObx(*board, odFacil), ExemploObx);
}

TEST(ObxFile, UndecidedIsWrittenWhiteAndReadBackWhite) {
    auto board = CriarTabuleiroExemplo();
    // The format knows two letters, W and B, so an undecided cell cannot survive the round trip:
    // (2,2) comes back white while (3,2) stays black, which makes the fourth row WWBW.
    board->SetState(2, 2, csUnset);
    board->SetState(3, 2, csBlack);
    TOmbrixDificuldade dificuldade = odFacil;
    const auto lido = LerFicheiroObx(TextoFicheiroObx(*board, odMuitoDificil), dificuldade);
    EXPECT_EQ(dificuldade, odMuitoDificil);
    EXPECT_EQ(EstadosDe(*lido), "WWWW/WWWW/WWWW/WWBW");
    for (std::int32_t r = 0; r < 4; ++r)
        for (std::int32_t c = 0; c < 4; ++c) {
            EXPECT_EQ(lido->GetValue(r, c), board->GetValue(r, c));
            EXPECT_EQ(lido->GetSolution(r, c), board->GetSolution(r, c));
        }
}

TEST(ObxFile, ReaderToleratesLayoutAndEncodingVariants) {
    // Widens each character to two bytes with a zero byte, before it for big-endian and after it
    // for little-endian, behind the matching byte order mark. This holds for ASCII text alone, so
    // it is given semBom: the bytes of the UTF-8 mark would become three stray characters.
    auto utf16 = [](std::string_view ATexto, bool ABigEndian) {
        std::string bytes = ABigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char ch : ATexto) {
            if (ABigEndian)
                bytes += '\0';
            bytes += ch;
            if (!ABigEndian)
                bytes += '\0';
        }
        return bytes;
    };
    const std::string semBom = ExemploObx.substr(3);
    // What the reader forgives: no mark, bare LF or CR, repeated blanks and tabs, a closing line
    // that is absent or replaced by other text, a header without its brackets and name, and
    // leading zeros or a plus sign in numbers.
    const std::string variantes[] = {
        semBom,
        Substituir(semBom, "\r\n", "\n"),
        Substituir(semBom, "\r\n", "\r"),
        Substituir(ExemploObx, " ", "   "),
        Substituir(Substituir(ExemploObx, "\r\n", " \t\r\n"), "VALUE", "\t VALUE"),
        Substituir(ExemploObx, "[/OMBRIX]\r\n", ""),
        Substituir(ExemploObx, "[/OMBRIX]", "qualquer coisa\r\nmais uma linha"),
        Substituir(ExemploObx, "[OMBRIX tamanho=4 dificuldade=0]", "tamanho=4 dificuldade=0"),
        Substituir(ExemploObx, "tamanho=4", "tamanho=0004"),
        utf16(semBom, false),
        utf16(semBom, true),
        Substituir(ExemploObx, "2 2 1 3", "+2 2 1 03"),
    };
    for (const std::string& variante : variantes) {
        // Writing the board again and comparing with the example checks numbers, states, solution
        // and level at once. The level starts away from the example's 0, so it has to come from
        // the text.
        TOmbrixDificuldade dificuldade = odMuitoDificil;
        const auto board = LerFicheiroObx(variante, dificuldade);
        EXPECT_EQ(TextoFicheiroObx(*board, dificuldade), ExemploObx) << variante;
    }
}

// Each fault shown in place on the 4 x 4 example: the text replaced, and what the reader says.
TEST(ObxFile, ReaderReportsTheFirstFault) {
    const std::string cabecalho = "[OMBRIX tamanho=4 dificuldade=0]";
    // With two faults present the order of the checks shows: tamanho=16 with dificuldade=9 is
    // reported for its size. A minus sign is no digit, so tamanho=-4 counts as an empty value, and
    // 99999999999 is refused as an integer before its range matters. The last two cases give a
    // solution with two black cells side by side, and one that leaves both 2s of the first row
    // white.
    const struct Caso {
        std::string De;
        std::string Para;
        std::string Mensagem;
    } casos[] = {
        {ExemploObx, "", "Ficheiro .obx truncado — faltam linhas."},
        {ExemploObx, "\xEF\xBB\xBF", "Ficheiro .obx truncado — faltam linhas."},
        {ExemploObx.substr(ExemploObx.find("STATE")), "",
         "Ficheiro .obx truncado — faltam linhas."},
        {"W W B W\r\n[/OMBRIX]\r\n", "", "Ficheiro .obx truncado — faltam linhas."},
        {cabecalho, "[OMBRIX TAMANHO=4 dificuldade=1]",
         "Cabeçalho .obx inválido — falta \"tamanho=\"."},
        {cabecalho, "[OMBRIX tamanho=4]", "Cabeçalho .obx inválido — falta \"dificuldade=\"."},
        {cabecalho, "[OMBRIX tamanho=-4 dificuldade=1]",
         "Cabeçalho .obx inválido — valor de \"tamanho\" vazio."},
        {cabecalho, "[OMBRIX tamanho=4 dificuldade=]",
         "Cabeçalho .obx inválido — valor de \"dificuldade\" vazio."},
        {cabecalho, "[OMBRIX tamanho=0 dificuldade=1]",
         "Cabeçalho .obx inválido — tamanho=0 fora do intervalo."},
        {cabecalho, "[OMBRIX tamanho=16 dificuldade=9]",
         "Cabeçalho .obx inválido — tamanho=16 fora do intervalo."},
        {cabecalho, "[OMBRIX tamanho=4 dificuldade=4]",
         "Cabeçalho .obx inválido — dificuldade=4 fora do intervalo."},
        {cabecalho, "[OMBRIX tamanho=99999999999 dificuldade=1]",
         "Cabeçalho .obx inválido — \"99999999999\" não é um valor inteiro válido."},
        {"VALUE", "", "Ficheiro .obx com a estrutura errada — esperava \"VALUE\", encontrei \"\"."},
        {"STATE", "state",
         "Ficheiro .obx com a estrutura errada — esperava \"STATE\", encontrei \"state\"."},
        {"4 1 4 2", "4 5 4 2",
         "Ficheiro .obx inválido — número \"5\" na linha 3, coluna 2 (esperava 1 a 4)."},
        {"4 1 4 2", "4 0 4 2",
         "Ficheiro .obx inválido — número \"0\" na linha 3, coluna 2 (esperava 1 a 4)."},
        {"4 1 4 2", "4 0x1 4 2",
         "Ficheiro .obx inválido — número \"0x1\" na linha 3, coluna 2 (esperava 1 a 4)."},
        {"4 1 4 2", "4 99999999999999999999999 4 2",
         "Ficheiro .obx inválido — número \"99999999999999999999999\" na linha 3, coluna 2 "
         "(esperava 1 a 4)."},
        // Outside text is quoted with its control characters escaped and long pieces cut.
        {"4 1 4 2", "4 1\x1b[31m 4 2",
         "Ficheiro .obx inválido — número \"1\\x1B[31m\" na linha 3, coluna 2 (esperava 1 a 4)."},
        {"VALUE", std::string(20'000'000, 'V'),
         "Ficheiro .obx com a estrutura errada — esperava \"VALUE\", encontrei \"" +
             std::string(40, 'V') + "…\"."},
        {"STATE\r\nW B W W", "STATE\r\nW b W W",
         "Estado de célula desconhecido: \"b\" (esperava W ou B)."},
        {"STATE\r\nW B W W\r\nW W W W", "STATE\r\nW B W W\r\nW W W",
         "Ficheiro .obx inválido — a linha 2 de \"STATE\" não tem 4 valores."},
        {"SOLUTION\r\nW B W W", "SOLUTION\r\nB B W W",
         "Ficheiro .obx inválido — a solução gravada não cumpre as regras do Ombrix."},
        {"SOLUTION\r\nW B W W", "SOLUTION\r\nW W W W",
         "Ficheiro .obx inválido — a solução gravada não cumpre as regras do Ombrix."},
    };
    for (const Caso& caso : casos) {
        // Substituir returns the text unchanged when De is not found, so without this check a case
        // out of step with the example would test the intact file.
        ASSERT_NE(ExemploObx.find(caso.De), std::string::npos) << caso.De;
        const std::string texto = Substituir(ExemploObx, caso.De, caso.Para);
        // The text shown on failure is cut to 200 characters because one case holds twenty
        // million.
        EXPECT_EQ(MensagemDe(texto), caso.Mensagem) << texto.substr(0, 200);
    }
}

TEST(ObxFile, StateIsNotCheckedAgainstTheRules) {
    TOmbrixDificuldade dificuldade;
    // Eight adjacent black cells break the rules, yet they load as they are, since a game can be
    // saved while its shading is wrong. Two neighbouring black cells in SOLUTION are refused in
    // the fault table above.
    const auto board = LerFicheiroObx(
        Substituir(ExemploObx, "STATE\r\nW B W W\r\nW W W W", "STATE\r\nB B B B\r\nB B B B"),
        dificuldade);
    EXPECT_EQ(EstadosDe(*board), "BBBB/BBBB/WWWW/WWWW");
}

TEST_F(FicheiroObx, WritesAndReadsThroughTheFileSystem) {
    TOmbrixEngine engine;
    auto board = CriarTabuleiroExemplo();
    board->SetState(0, 1, csBlack);
    const fs::path caminho = Pasta / "jogo.obx";
    engine.GuardarFicheiro(*board, odFacil, caminho.string());
    // The file must hold the same bytes as the string writer gives, so no newline translation may
    // happen on the way to disk.
    EXPECT_EQ(LerTudo(caminho), ExemploObx);
    TOmbrixDificuldade dificuldade = odMedio;
    const auto lido = engine.CarregarFicheiro(caminho.string(), dificuldade);
    EXPECT_EQ(dificuldade, odFacil);
    EXPECT_EQ(EstadosDe(*lido), "WBWW/WWWW/WWWW/WWWW");
    // One entry in the folder means the save left no helper file beside the game.
    EXPECT_EQ(std::distance(fs::directory_iterator(Pasta), fs::directory_iterator()), 1);
}

// A generated game of every size the window plays, with a shading of its own, comes back whole.
TEST_F(FicheiroObx, AGeneratedGameOfEachSizeIsReadBackAsSaved) {
    TOmbrixEngine engine;
    for (const std::int32_t tamanho : TamanhosTabuleiro) {
        SCOPED_TRACE(tamanho);
        TOmbrixResultadoGeracao resultado;
        auto board = engine.Gerador().Gerar(tamanho, 20261216, resultado);
        ASSERT_TRUE(board);
        // Every third cell black, so that rows, columns and sections cannot be swapped unseen.
        for (std::int32_t i = 0; i < tamanho * tamanho; i += 3)
            board->SetState(i / tamanho, i % tamanho, csBlack);
        const fs::path caminho = Pasta / ("jogo-" + std::to_string(tamanho) + ".obx");
        engine.GuardarFicheiro(*board, odMuitoDificil, caminho.string());
        TOmbrixDificuldade dificuldade = odFacil;
        const auto lido = engine.CarregarFicheiro(caminho.string(), dificuldade);
        ASSERT_TRUE(lido);
        EXPECT_EQ(dificuldade, odMuitoDificil);
        ASSERT_EQ(lido->Size(), tamanho);
        // Number, shading and solution are stored in separate sections, so each is compared cell
        // by cell.
        for (std::int32_t r = 0; r < tamanho; ++r)
            for (std::int32_t c = 0; c < tamanho; ++c) {
                EXPECT_EQ(lido->GetValue(r, c), board->GetValue(r, c)) << r << "," << c;
                EXPECT_EQ(lido->GetState(r, c), board->GetState(r, c)) << r << "," << c;
                EXPECT_EQ(lido->GetSolution(r, c), board->GetSolution(r, c)) << r << "," << c;
            }
    }
}

TEST_F(FicheiroObx, OpeningWhatIsNotAReadableFileRaisesAFileError) {
    TOmbrixEngine engine;
    TOmbrixDificuldade dificuldade;
    // Two ways of not being a readable file: nothing at the path, and a folder. Both must raise
    // EOmbrixFicheiro, as another exception type would escape the catch and fail the test.
    for (const fs::path& caminho : {Pasta / "nao-existe.obx", Pasta}) {
        try {
            engine.CarregarFicheiro(caminho.string(), dificuldade);
            ADD_FAILURE() << caminho;
        } catch (const EOmbrixFicheiro& e) {
            // The message has to name the path that was asked for.
            EXPECT_NE(std::string(e.what()).find(caminho.string()), std::string::npos) << e.what();
        }
    }
}

TEST_F(FicheiroObx, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    TOmbrixEngine engine;
    const fs::path caminho = Pasta / "jogo.obx";
    {
        // The inner block closes the stream, so the old game is wholly written before a save is
        // tried over it.
        std::ofstream antigo(caminho, std::ios::binary);
        antigo << ExemploObx;
    }
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    // Made before the limit is in force. Its fifteen rows of fifteen numbers, with blanks and
    // CRLF, take at least 15 x 31 = 465 bytes, more than the 200 given below.
    const auto grande = gerador.Gerar(15, 1, resultado);

    {
        const TLimiteTamanhoFicheiro limite(200);
        EXPECT_THROW(engine.GuardarFicheiro(*grande, odFacil, caminho.string()), std::exception);
    }

    // The old bytes must survive a save that broke off, so the target cannot be written over
    // directly, and the single entry shows that no partial copy stayed behind.
    EXPECT_EQ(LerTudo(caminho), ExemploObx);
    EXPECT_EQ(std::distance(fs::directory_iterator(Pasta), fs::directory_iterator()), 1);

    // A folder that does not exist: nothing is created anywhere.
    EXPECT_THROW(engine.GuardarFicheiro(*grande, odFacil, (Pasta / "nada" / "x.obx").string()),
                 std::exception);
    EXPECT_EQ(std::distance(fs::directory_iterator(Pasta), fs::directory_iterator()), 1);
}
