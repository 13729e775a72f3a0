// ombrix-cli run as a user would: arguments in, JSON and exit codes out.
#include "logic/jogo/Fachada.h"
#include "logic/tabuleiro/TextoRegras.h"

#include "LinhaDeComandos.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

using namespace ombrix;

namespace fs = std::filesystem;
using nlohmann::json;

// The expected values come from running the generator in this process with the same size, level
// and seed as the command line. The test therefore holds no stored puzzle, and passes only while
// those three inputs decide the result. The elapsed time differs from run to run, so its presence
// alone is checked.
TEST_F(LinhaDeComandos, GenerateWritesTheSeedsPuzzleAndPrintsTheWholeResult) {
    const fs::path saida = Pasta / "p.obx";
    const Execucao execucao = Correr({"gerar", "--tamanho", "9", "--nivel", "muito-difícil",
                                      "--semente", "77", "--saida", saida.string()});
    ASSERT_EQ(execucao.Codigo, 0) << execucao.Erro;
    const json resultado = json::parse(execucao.Saida);

    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao esperado;
    const auto board = gerador.GerarComDificuldade(9, odMuitoDificil, 77, esperado);
    ASSERT_TRUE(board);
    // The JSON does not carry the grid in any check below, so the file is compared byte for byte
    // with the text of the board generated here.
    EXPECT_EQ(LerTudo(saida), TextoFicheiroObx(*board, odMuitoDificil));
    EXPECT_EQ(resultado["Sucesso"], true);
    EXPECT_EQ(resultado["Semente"], 77u);
    // The level goes in as a word and comes out as its number, both for the level reached and for
    // the level asked.
    EXPECT_EQ(resultado["Dificuldade"], 3);
    EXPECT_EQ(resultado["DificuldadePedida"], 3);
    EXPECT_EQ(resultado["PuzzlesGerados"], esperado.PuzzlesGerados);
    EXPECT_EQ(resultado["Tentativas"], esperado.Tentativas);
    EXPECT_EQ(resultado["NosTotais"], esperado.NosTotais);
    EXPECT_EQ(resultado["Densidade"].get<double>(), esperado.Densidade); // full precision
    // Doubles are compared exactly, which works when the JSON prints enough digits to read back
    // the same value; rounding to a few decimals would fail here.
    EXPECT_EQ(resultado["Medidas"]["FraccaoPorDecidir"].get<double>(),
              esperado.Medidas.FraccaoPorDecidir);
    EXPECT_EQ(resultado["EstatisticasSolver"]["NosVisitados"],
              esperado.EstatisticasSolver.NosVisitados);
    EXPECT_TRUE(resultado.contains("TempoMs"));
}

// With neither level nor seed the puzzle can't be known beforehand, so the two outputs are checked
// against each other: the level in the JSON must be the one the engine reads back from the saved
// file. A count of one puzzle shows that none was thrown away in search of a level.
TEST_F(LinhaDeComandos, GenerateWithoutALevelTakesWhateverComes) {
    const fs::path saida = Pasta / "p.obx";
    const Execucao execucao = Correr({"gerar", "--tamanho", "7", "--saida", saida.string()});
    ASSERT_EQ(execucao.Codigo, 0) << execucao.Erro;
    const json resultado = json::parse(execucao.Saida);
    EXPECT_EQ(resultado["PuzzlesGerados"], 1);
    TOmbrixDificuldade dificuldade;
    TOmbrixEngine().CarregarFicheiro(saida.string(), dificuldade);
    EXPECT_EQ(resultado["Dificuldade"], static_cast<int>(dificuldade));
}

// Many games at once: the k-th is byte for byte the game of one generation with seed S + k - 1,
// whatever the number of threads; one JSON line each, in order.
TEST_F(LinhaDeComandos, ManyGamesAreTheSingleGamesOfConsecutiveSeeds) {
    for (const char* fios : {"1", "3"}) {
        SCOPED_TRACE(fios);
        // Each thread count gets a folder of its own, so the second run does not meet the files of
        // the first.
        const fs::path pasta = Pasta / (std::string("fios-") + fios);
        fs::create_directory(pasta);
        const Execucao varios =
            Correr({"gerar", "--tamanho", "7", "--nivel", "medio", "--semente", "50",
                    "--quantidade", "10", "--pasta", pasta.string(), "--fios", fios});
        ASSERT_EQ(varios.Codigo, 0) << varios.Erro;
        std::istringstream linhas(varios.Saida);
        std::string linha;
        for (int k = 1; k <= 10; ++k) {
            ASSERT_TRUE(std::getline(linhas, linha));
            // The first game takes the seed given: k = 1 has seed 50 and k = 10 has seed 59.
            EXPECT_EQ(json::parse(linha)["Semente"], 49 + k);
            // Numbers are padded to the width of the quantity. Of ten games the third is
            // puzzle-03.obx; of the six in the next test it is puzzle-3.obx.
            const std::string nome = k < 10 ? "puzzle-0" + std::to_string(k) + ".obx"
                                            : "puzzle-" + std::to_string(k) + ".obx";
            const fs::path um = Pasta / "um.obx";
            // The same um.obx is rewritten on each turn, so this must stop the test on failure:
            // after a failed run the comparison below would read the puzzle of the previous seed.
            ASSERT_EQ(Correr({"gerar", "--tamanho", "7", "--nivel", "medio", "--semente",
                              std::to_string(49 + k), "--saida", um.string()})
                          .Codigo,
                      0);
            EXPECT_EQ(LerTudo(pasta / nome), LerTudo(um)) << nome;
        }
        // Ten lines have been read, so an eleventh would mean more output than games.
        EXPECT_FALSE(std::getline(linhas, linha));
    }
}

// A game that cannot be written stops the run: the games before it are whole, none after it is
// written, and the exit code says it failed.
TEST_F(LinhaDeComandos, ManyGamesStopAtTheFirstFailureLeavingOnlyWholeFiles) {
    const fs::path pasta = Pasta / "jogos";
    // This creates both the output folder and, inside it, a folder with the third game's name. A
    // file can't be written over a folder, so that game fails even though the command passes
    // --substituir.
    fs::create_directories(pasta / "puzzle-3.obx"); // a folder where the third game goes
    const Execucao execucao =
        Correr({"gerar", "--tamanho", "7", "--semente", "1", "--quantidade", "6", "--pasta",
                pasta.string(), "--fios", "2", "--substituir"});
    EXPECT_EQ(execucao.Codigo, 1);
    EXPECT_NE(execucao.Erro.find("puzzle-3.obx"), std::string::npos) << execucao.Erro;
    // The summary counts games written, not games started: the third is the one that failed, so it
    // says 2 of 6 whatever the second thread had under way.
    EXPECT_NE(execucao.Erro.find("A geração parou: 2 de 6 puzzles gravados.\n"), std::string::npos)
        << execucao.Erro;
    // A directory is listed in no fixed order, so the names are sorted before the comparison. The
    // puzzle-3.obx expected among them is the folder made above; a game 4, 5 or 6 left by the
    // other thread would show up as an extra name.
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta))
        nomes.push_back(entrada.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"puzzle-1.obx", "puzzle-2.obx", "puzzle-3.obx"}));
    // One JSON line for each of the two games written, and none for the failed one.
    EXPECT_EQ(std::count(execucao.Saida.begin(), execucao.Saida.end(), '\n'), 2);
}

// No level is asked here, so the run fails by finding no 1x1 puzzle, not by refusing the request.
// The JSON is still printed with Sucesso false, unlike in the next test, where standard output
// stays empty. The output file must not be created, not even empty.
TEST_F(LinhaDeComandos, GenerateThatFindsNothingWritesNoFile) {
    const fs::path saida = Pasta / "nada.obx";
    const Execucao execucao =
        Correr({"gerar", "--tamanho", "1", "--semente", "3", "--saida", saida.string()});
    EXPECT_EQ(execucao.Codigo, 1);
    const json resultado = json::parse(execucao.Saida);
    EXPECT_EQ(resultado["Sucesso"], false);
    EXPECT_EQ(resultado["TentativasPadrao"], 100);
    EXPECT_FALSE(fs::exists(saida));
}

// A level no puzzle of the size has fails at once, saying why, rather than spending the budget.
TEST_F(LinhaDeComandos, ALevelTheSizeCannotHaveFailsAtOnceSayingWhy) {
    struct Caso {
        const char* Tamanho;
        const char* Nivel;
        const char* Erro;
    };
    // Levels are given as digits and as words, with and without the accent, and the message must
    // use the accented name in each case: \"0\" and \"facil\" both read as Fácil, \"3\" and
    // \"muito-difícil\" as Muito Difícil.
    const Caso casos[] = {
        {"1", "0", "Não há puzzles 1x1 de nível Fácil: a única célula fica sempre branca.\n"},
        {"1", "muito-difícil",
         "Não há puzzles 1x1 de nível Muito Difícil: a única célula fica sempre branca.\n"},
        {"2", "facil",
         "Não há puzzles 2x2 de nível Fácil: todos os puzzles 2x2 são de nível Difícil.\n"},
        {"2", "3",
         "Não há puzzles 2x2 de nível Muito Difícil: todos os puzzles 2x2 são de nível "
         "Difícil.\n"},
    };
    const fs::path saida = Pasta / "nada.obx";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.Tamanho) + " " + caso.Nivel);
        const Execucao execucao = Correr(
            {"gerar", "--tamanho", caso.Tamanho, "--nivel", caso.Nivel, "--saida", saida.string()});
        EXPECT_EQ(execucao.Codigo, 1);
        EXPECT_EQ(execucao.Erro, caso.Erro);
        EXPECT_TRUE(execucao.Saida.empty());
        EXPECT_FALSE(fs::exists(saida));
    }
    // The counterpart of the refusals: a 2x2 puzzle of level 2, Difícil, is generated, so it is
    // the pair of size and level that is refused and not the size alone.
    const Execucao dificil = Correr(
        {"gerar", "--tamanho", "2", "--nivel", "2", "--semente", "1", "--saida", saida.string()});
    EXPECT_EQ(dificil.Codigo, 0) << dificil.Erro;
}

// In a single-byte locale the accented level name still names its level; the graphical
// application sets the locale before the batch starts.
TEST_F(LinhaDeComandos, AnAccentedLevelReadsTheSameInASingleByteLocale) {
    // The returned pointer is to storage that a later setlocale call may overwrite, so the name is
    // copied into a string before the locale is probed.
    const std::string antiga = std::setlocale(LC_ALL, nullptr);
    const bool existe = std::setlocale(LC_ALL, "pt_PT.ISO-8859-1") != nullptr;
    // The probe changed the locale of the whole test process. It is put back before the possible
    // skip, so that the tests that follow are not affected.
    std::setlocale(LC_ALL, antiga.c_str());
    if (!existe)
        GTEST_SKIP() << "the locale pt_PT.ISO-8859-1 is not installed";
    // The last argument goes before the program on the shell line, so the locale applies to that
    // run and not to this process.
    const Execucao execucao =
        Correr({"lote", "--tamanho", "7", "--nivel", "muito-difícil", "--quantidade", "1",
                "--semente", "1", "--saida", (Pasta / "lote.pdf").string()},
               "LC_ALL=pt_PT.ISO-8859-1");
    EXPECT_EQ(execucao.Codigo, 0) << execucao.Erro;
    // rfind with position 0 tests for a beginning: it gives 0 when the text starts with the phrase
    // and npos otherwise. What follows the first progress line is left free.
    EXPECT_EQ(execucao.Erro.rfind("A gerar puzzle 1 de 1 (7x7 / Muito Difícil)...\n", 0), 0u)
        << execucao.Erro;
}

// A command that reads one file and writes another never writes over what it reads, however the
// output is spelled.
TEST_F(LinhaDeComandos, AnOutputThatIsTheInputIsRefusedAndTheInputKept) {
    const std::string jogo = Exemplo();
    const std::string antes = LerTudo(jogo);
    fs::create_symlink(jogo, Pasta / "ligacao.obx");
    const fs::path grelha = Pasta / "grelha.txt";
    std::ofstream(grelha, std::ios::binary) << "1 2\n2 1\n";
    struct Caso {
        std::vector<std::string> Argumentos;
        std::string Redireccao;
        fs::path Saida;
    };
    // The cases reach one file by different routes: the same path, a path with a \".\" in it, a
    // symbolic link, and standard input. In the last one the program is given no name for its
    // input, just an open descriptor, so comparing path texts could not find the match.
    const Caso casos[] = {
        {{"pdf", jogo, "--saida", jogo}, "", jogo},
        {{"pdf", jogo, "--saida", (Pasta / "." / "exemplo.obx").string()},
         "",
         Pasta / "." / "exemplo.obx"},
        {{"pdf", jogo, "--saida", (Pasta / "ligacao.obx").string()}, "", Pasta / "ligacao.obx"},
        {{"importar", grelha.string(), "--saida", grelha.string()}, "", grelha},
        {{"importar", "-", "--saida", grelha.string()}, "< '" + grelha.string() + "'", grelha},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::PrintToString(caso.Argumentos));
        const Execucao execucao = Correr(caso.Argumentos, "", caso.Redireccao);
        EXPECT_EQ(execucao.Codigo, 1);
        // The message quotes the output as it was typed: through the link it names ligacao.obx,
        // not the exemplo.obx the link leads to.
        EXPECT_EQ(execucao.Erro, "Não foi possível escrever \"" + caso.Saida.string() +
                                     "\": é o próprio ficheiro de entrada.\n");
    }
    // Checked once after all the cases, since one overwrite in any of them would still show here.
    EXPECT_EQ(LerTudo(jogo), antes);
    EXPECT_EQ(LerTudo(grelha), "1 2\n2 1\n");
}

// The solution explained: numbered lines, or JSON with rows and columns from 1; exit 1 when the
// walk stops before the end.
TEST_F(LinhaDeComandos, ExplainWalksTheSolutionAsTextOrJson) {
    const fs::path jogo = Pasta / "p.obx";
    // The fixed seed makes the puzzle, and so its number of steps, a constant: 49 in the opening
    // verdict, in the closing line and in the JSON. A change in the generator or in the order of
    // the deductions can move this number, and then the expectations must move together.
    ASSERT_EQ(Correr({"gerar", "--tamanho", "7", "--nivel", "muito-dificil", "--semente", "3",
                      "--saida", jogo.string()})
                  .Codigo,
              0);
    const Execucao texto = Correr({"explicar", jogo.string()});
    EXPECT_EQ(texto.Codigo, 0) << texto.Erro;
    // The verdict opens it, a paragraph of its own.
    EXPECT_EQ(texto.Saida.rfind("Nível: Muito Difícil. A solução leva 49 passos, ", 0), 0u)
        << texto.Saida;
    // The full stop, the blank line and the \"1.\" are sought as one string, which proves that the
    // first step follows the verdict directly.
    EXPECT_NE(texto.Saida.find(".\n\n1. A célula da linha "), std::string::npos);
    EXPECT_NE(texto.Saida.find("\nSolução completa em 49 passos ("), std::string::npos);

    const Execucao execucao = Correr({"explicar", jogo.string(), "--json"});
    ASSERT_EQ(execucao.Codigo, 0) << execucao.Erro;
    const json explicacao = json::parse(execucao.Saida);
    EXPECT_EQ(explicacao["Tamanho"], 7);
    EXPECT_EQ(explicacao["Completa"], true);
    const json& veredito = explicacao["Veredito"];
    EXPECT_EQ(veredito["Nivel"], odMuitoDificil);
    EXPECT_EQ(veredito["Passos"], 49);
    // More than one search node goes with a puzzle that plain rules do not finish, which is why
    // the loop below can demand at least one hypothesis.
    EXPECT_GT(veredito["Medidas"]["NosProcura"].get<int>(), 1);
    EXPECT_EQ(veredito["Texto"].get<std::string>().rfind("Nível: Muito Difícil.", 0), 0u);
    ASSERT_EQ(explicacao["Passos"].size(), 49u);
    int hipoteses = 0;
    for (const json& passo : explicacao["Passos"]) {
        EXPECT_GE(passo["Linha"].get<int>(), 1);
        EXPECT_LE(passo["Coluna"].get<int>(), 7);
        EXPECT_TRUE(passo["Cor"] == "preta" || passo["Cor"] == "branca") << passo;
        EXPECT_FALSE(passo["Frase"].get<std::string>().empty());
        // A step that follows from a rule has a null Hipotese; the checks below apply to steps
        // proved by contradiction.
        if (passo["Hipotese"].is_null())
            continue;
        ++hipoteses;
        const json& hipotese = passo["Hipotese"];
        EXPECT_EQ(passo["Regra"], "hipótese");
        // The hypothesis is about the very cell the step decides, with the opposite colour:
        // supposing it black leads to a contradiction, so the step makes it white, or the reverse.
        EXPECT_EQ(hipotese["Linha"], passo["Linha"]);
        EXPECT_EQ(hipotese["Coluna"], passo["Coluna"]);
        EXPECT_NE(hipotese["Cor"], passo["Cor"]);
        EXPECT_FALSE(hipotese["Contradicao"].get<std::string>().empty());
        // Each deduction made under the hypothesis must have the same keys as a step. contains()
        // looks for the key and not for a value, so a null Hipotese passes.
        for (const json& deducao : hipotese["Deducoes"])
            for (const char* chave : {"Linha", "Coluna", "Cor", "Frase", "Hipotese"})
                EXPECT_TRUE(deducao.contains(chave)) << chave;
    }
    EXPECT_GT(hipoteses, 0);

    // A grid with two solutions, from standard input: the reason on stderr, as every command
    // gives it, and exit 1.
    const fs::path grelha = Pasta / "duas.txt";
    // No number repeats in a row or column, so this grid is solved with all its cells white and
    // also with a single black corner: two solutions, which the command must refuse to explain.
    std::ofstream(grelha) << "1 2 3\n2 3 1\n3 1 2\n";
    const Execucao ambigua = Correr({"explicar", "-"}, "", "< '" + grelha.string() + "'");
    EXPECT_EQ(ambigua.Codigo, 1);
    EXPECT_EQ(ambigua.Saida, "");
    EXPECT_EQ(ambigua.Erro, "Este puzzle tem mais de uma solução.\n");
    // With --json the same reason goes to standard output under Motivo, so a program reading the
    // JSON needs no second stream. An explanation that succeeds has a null Motivo instead.
    const Execucao ambiguaJson =
        Correr({"explicar", "-", "--json"}, "", "< '" + grelha.string() + "'");
    EXPECT_EQ(json::parse(ambiguaJson.Saida)["Motivo"], "Este puzzle tem mais de uma solução.");
    EXPECT_TRUE(json::parse(ambiguaJson.Saida)["Veredito"].is_null());
    EXPECT_TRUE(explicacao["Motivo"].is_null());

    const Execucao nenhum = Correr({"explicar", (Pasta / "nao-existe.obx").string()});
    EXPECT_EQ(nenhum.Codigo, 1);
    EXPECT_NE(nenhum.Erro.find("nao-existe.obx"), std::string::npos) << nenhum.Erro;

    // On paper: the options add the explained pages.
    const fs::path pdf = Pasta / "explicada.pdf";
    const fs::path lote = Pasta / "lote.pdf";
    ASSERT_EQ(Correr({"pdf", jogo.string(), "--explicada", "--saida", pdf.string()}).Codigo, 0);
    ASSERT_EQ(Correr({"lote", "--tamanho", "7", "--nivel", "0", "--quantidade", "1", "--semente",
                      "1", "--explicadas", "--saida", lote.string()})
                  .Codigo,
              0);
    // The words are read back with pdftotext, which must be installed. The two exports differ in
    // their heading: a batch names the puzzle by its number, while the page of a single game has
    // no number to give.
    for (const auto& [ficheiro, titulo] :
         {std::pair{pdf, "Solução explicada"}, std::pair{lote, "Puzzle 1 — solução explicada"}}) {
        const TExecucao texto = CorrerComando("pdftotext '" + ficheiro.string() + "' -");
        EXPECT_NE(texto.Saida.find(titulo), std::string::npos) << ficheiro;
        EXPECT_NE(texto.Saida.find("\n1. A célula da linha "), std::string::npos) << ficheiro;
    }
}

// Exit code 2 means the command line itself is wrong; code 1, in the other tests, means a valid
// command that failed. Scripts can tell the two apart, so a new check on arguments belongs here.
TEST_F(LinhaDeComandos, UsageErrorsExitWithTwoNamingTheMistakeAndShowTheFullUsage) {
    struct Caso {
        std::vector<std::string> Argumentos;
        std::string Motivo; // empty: the parser's own check names it
        std::string Utilizacao;
    };
    const std::string geral = "Utilização: ombrix-cli [OPÇÕES] COMANDO";
    // The usage shown depends on how far the parsing got. With no command or an unknown one it is
    // the general text; once \"gerar\" or \"contar\" is recognised it is that command's own.
    const std::vector<Caso> casos = {
        {{}, "falta um argumento obrigatório", geral},
        {{"voar"}, "comando desconhecido: \"voar\"", geral},
        {{"--bogus"}, "opção desconhecida: \"--bogus\"", geral},
        {{"gerar", "--saida", "x.obx"},
         "falta um argumento obrigatório",
         "Utilização: ombrix-cli gerar [OPÇÕES]"},
        {{"gerar", "--bogus", "--tamanho", "7", "--saida", "x.obx"},
         "opção desconhecida: \"--bogus\"",
         "Utilização: ombrix-cli gerar [OPÇÕES]"},
        {{"gerar", "--tamanho", "16", "--saida", "x.obx"}, "", "Utilização: ombrix-cli gerar"},
        {{"gerar", "--tamanho", "sete", "--saida", "x.obx"}, "", "Utilização: ombrix-cli gerar"},
        {{"gerar", "--tamanho", "7", "--nivel", "impossivel", "--saida", "x.obx"},
         "",
         "Utilização: ombrix-cli gerar"},
        {{"gerar", "--tamanho", "7"},
         "--saida: falta --saida FICHEIRO (ou --quantidade e --pasta)",
         "Utilização: ombrix-cli gerar"},
        {{"gerar", "--tamanho", "7", "--quantidade", "3"},
         "--quantidade precisa de --pasta.",
         "Utilização: ombrix-cli gerar"},
        {{"gerar", "--tamanho", "7", "--fios", "2", "--saida", "x.obx"},
         "--fios precisa de --quantidade.",
         "Utilização: ombrix-cli gerar"},
        {{"gerar", "--tamanho", "7", "--quantidade", "3", "--pasta", "p", "--saida", "x.obx"},
         "--saida não pode ir com --quantidade.",
         "Utilização: ombrix-cli gerar"},
        {{"gerar", "--tamanho", "7", "--substituir", "--saida", "x.obx"},
         "--substituir precisa de --pasta.",
         "Utilização: ombrix-cli gerar"},
        {{"contar"}, "falta um argumento obrigatório", "Utilização: ombrix-cli contar"},
        {{"contar", "a.obx", "b.obx"},
         "argumento a mais: \"b.obx\"",
         "Utilização: ombrix-cli contar [OPÇÕES] FICHEIRO"},
    };
    for (const Caso& caso : casos) {
        const Execucao execucao = Correr(caso.Argumentos);
        SCOPED_TRACE(testing::PrintToString(caso.Argumentos) + "\n" + execucao.Erro);
        EXPECT_EQ(execucao.Codigo, 2);
        // When Motivo is empty the search is for the prefix alone. This is so for size 16, size
        // \"sete\" and level \"impossivel\", whose wording comes from the parser's check of the
        // value.
        EXPECT_NE(execucao.Erro.find("ombrix-cli: utilização inválida — " + caso.Motivo),
                  std::string::npos);
        EXPECT_NE(execucao.Erro.find(caso.Utilizacao), std::string::npos);
        EXPECT_TRUE(execucao.Saida.empty());
    }
    // Help that was asked for is a success and goes to standard output, where the usage shown
    // after a mistake goes to standard error.
    const Execucao ajuda = Correr({"--help"});
    EXPECT_EQ(ajuda.Codigo, 0);
    EXPECT_NE(ajuda.Saida.find("gerar"), std::string::npos);
}

TEST_F(LinhaDeComandos, HelpNamesWhatEachOptionTakes) {
    const Execucao gerar = Correr({"gerar", "--help"});
    EXPECT_NE(gerar.Saida.find("Utilização: ombrix-cli gerar [OPÇÕES]"), std::string::npos);
    EXPECT_NE(gerar.Saida.find("--tamanho NÚMERO (obrigatório)"), std::string::npos);
    // The spaces after the placeholder are part of the check: they show that no \"(obrigatório)\"
    // follows, so the seed and the level are optional where the size is not.
    EXPECT_NE(gerar.Saida.find("--semente NÚMERO    "), std::string::npos);
    EXPECT_NE(gerar.Saida.find("--nivel NÍVEL       "), std::string::npos);
    // No option of gerar takes free text, so the placeholder TEXTO must not appear; lote has one
    // in --titulo.
    EXPECT_EQ(gerar.Saida.find("TEXTO"), std::string::npos) << gerar.Saida;

    const Execucao lote = Correr({"lote", "--help"});
    EXPECT_NE(lote.Saida.find("--quantidade NÚMERO (obrigatório)"), std::string::npos);
    EXPECT_NE(lote.Saida.find("ou muito-dificil; não vai com --progressivo\n"), std::string::npos)
        << lote.Saida;
    // The conflict between options is told in the description, in Portuguese, so the word
    // \"Exclui\" must not be printed as well.
    EXPECT_EQ(lote.Saida.find("Exclui"), std::string::npos);
    // The descriptions start in one column, whatever the accents of the words before them.
    const auto coluna = [&](const std::string& AOpcao) {
        // For an option on the first line there is no earlier line break; rfind then gives npos,
        // and adding 1 wraps to 0, the start of the text.
        const std::size_t inicio = lote.Saida.rfind('\n', lote.Saida.find(AOpcao)) + 1;
        const std::string linha = lote.Saida.substr(inicio, lote.Saida.find('\n', inicio) - inicio);
        const std::size_t descricao = linha.find("  ", linha.find(AOpcao));
        std::size_t caracteres = 0;
        // A UTF-8 continuation byte has 10 as its top two bits and is not counted. NÍVEL is six
        // bytes but five characters, so a plain byte count would put its description one column
        // too far.
        for (std::size_t i = 0; i < linha.find_first_not_of(' ', descricao); ++i)
            caracteres += (static_cast<unsigned char>(linha[i]) & 0xC0) != 0x80;
        return caracteres;
    };
    EXPECT_EQ(coluna("--nivel NÍVEL"), coluna("--titulo TEXTO"));
    EXPECT_EQ(coluna("--semente NÚMERO"), coluna("--titulo TEXTO"));
}

TEST_F(LinhaDeComandos, CountPrintsTheFirstSolutionAsRows) {
    const Execucao execucao = Correr({"contar", Exemplo()});
    ASSERT_EQ(execucao.Codigo, 0) << execucao.Erro;
    const json resultado = json::parse(execucao.Saida);
    // The count goes on to a second solution if there is one, so a 1 without giving up shows that
    // the solution is unique.
    EXPECT_EQ(resultado["Solucoes"], 1);
    EXPECT_EQ(resultado["Desistiu"], false);
    EXPECT_EQ(resultado["Estatisticas"]["SolucoesEncontradas"], 1);
    // One string a row from the top, B for black and W for white.
    EXPECT_EQ(resultado["Solucao"], json::array({"W B W W", "W W W B", "B W W W", "W W B W"}));

    // Numbers with two shadings: the count stops at 2, the first found kept.
    auto latino = std::make_unique<TOmbrixBoard>(2);
    latino->SetValue(0, 0, 1);
    latino->SetValue(0, 1, 2);
    latino->SetValue(1, 0, 2);
    latino->SetValue(1, 1, 1);
    latino->LimparJogada();
    // The solution stored in the file is all white, while the one expected below has a black
    // corner. The answer must therefore come from solving the numbers, not from reading the
    // solution back.
    for (std::int32_t r = 0; r < 2; ++r)
        for (std::int32_t c = 0; c < 2; ++c)
            latino->SetSolution(r, c, csWhite);
    const fs::path caminho = Pasta / "latino.obx";
    TOmbrixEngine().GuardarFicheiro(*latino, odFacil, caminho.string());
    const json dois = json::parse(Correr({"contar", caminho.string()}).Saida);
    EXPECT_EQ(dois["Solucoes"], 2);
    EXPECT_EQ(dois["Solucao"], json::array({"B W", "W W"}));
}

TEST_F(LinhaDeComandos, MeasureHintAndVerifyReadTheFile) {
    const std::string exemplo = Exemplo();
    const json medir = json::parse(Correr({"medir", exemplo}).Saida);
    // The measures are taken again in this process on the same sample board, so the command is
    // compared with the generator itself and not with figures that would need updating.
    TOmbrixGerador gerador;
    const TOmbrixMedidasDificuldade medidas = gerador.Medir(*CriarTabuleiroExemplo());
    EXPECT_EQ(medir["Medidas"]["ResolvidoPorLogica"], false);
    EXPECT_EQ(medir["Medidas"]["JogadasLogica"], 1);
    EXPECT_EQ(medir["Medidas"]["NosProcura"], medidas.NosProcura);
    // The level depends on the size, 4 here, as well as on the measures, so both go into
    // Classificar.
    EXPECT_EQ(medir["Dificuldade"], static_cast<int>(TOmbrixGerador::Classificar(medidas, 4)));

    const json dica = json::parse(Correr({"dica", exemplo}).Saida);
    EXPECT_EQ(dica["Encontrada"], true);
    EXPECT_EQ(dica["Explicada"], true);
    // Rows and columns counted from 1, as the sentence and explicar count them; none is null.
    EXPECT_EQ(dica["Linha"], 4);
    EXPECT_EQ(dica["Coluna"], 3);
    EXPECT_EQ(dica["RelacionadaLinha"], 1);
    // dica is const, so operator[] can't add a missing key: OutraLinha has to be printed even when
    // the hint has no second related cell.
    EXPECT_TRUE(dica["OutraLinha"].is_null()) << dica;
    // The rule leans on a white settled by contradiction: the cell of the rule it breaks.
    EXPECT_EQ(dica["Encaixadas"], json::parse(R"([{"Linha": 1, "Coluna": 4}])"));
    EXPECT_FALSE(dica.contains("Row"));

    const json verificar = json::parse(Correr({"verificar", exemplo}).Saida);
    // Nothing has been played in the sample, so no black is wrong and the puzzle is unsolved.
    EXPECT_EQ(verificar, json::parse(R"({"PretasErradas": 0, "Resolvido": false})"));
}

// A game is told from a grid by what the file holds, whatever its name says: a game named in upper
// case, a grid named .txt, a grid in UTF-16 with its byte-order mark, a grid on standard input.
TEST_F(LinhaDeComandos, EveryCommandReadsAGameOrAGridByItsContent) {
    const std::string exemplo = Exemplo();
    fs::copy_file(exemplo, Pasta / "JOGO.OBX");
    fs::copy_file(exemplo, Pasta / "jogo.Obx");
    const std::string grelha = "2 2 1 3\n1 2 3 3\n4 1 4 2\n4 3 1 1\n";
    std::ofstream(Pasta / "grelha.txt", std::ios::binary) << grelha;
    // The first two bytes are the little-endian byte-order mark. Each ASCII character then becomes
    // two bytes, itself and a zero: '2' turns into 32 00 in hexadecimal. The braces matter, as
    // they build a string of exactly these two characters, the zero included.
    std::string utf16 = "\xFF\xFE";
    for (const char ch : grelha)
        utf16 += std::string{ch, '\0'};
    std::ofstream(Pasta / "grelha16.txt", std::ios::binary) << utf16;

    const std::vector<std::vector<std::string>> comandos = {
        {"contar"},
        {"medir"},
        {"dica"},
        {"verificar"},
        {"explicar"},
        {"importar"},
        {"pdf", "--saida", (Pasta / "p.pdf").string()}};
    const std::vector<std::pair<std::string, std::string>> fontes = {
        {(Pasta / "JOGO.OBX").string(), ""},
        {(Pasta / "jogo.Obx").string(), ""},
        {(Pasta / "grelha.txt").string(), ""},
        {(Pasta / "grelha16.txt").string(), ""},
        {"-", "< '" + (Pasta / "grelha.txt").string() + "'"},
    };
    for (const auto& [fonte, redireccao] : fontes)
        for (std::vector<std::string> comando : comandos) {
            // The source goes right after the command name, so {\"pdf\", \"--saida\", X} becomes
            // pdf SOURCE --saida X. The loop variable is a copy, which keeps one source from
            // piling up on the next.
            comando.insert(comando.begin() + 1, fonte);
            SCOPED_TRACE(testing::PrintToString(comando));
            const Execucao execucao = Correr(comando, "", redireccao);
            // Standard error is compared before the exit code so that a failure shows its reason.
            // It must be empty for all the commands, the PDF export included.
            EXPECT_EQ(execucao.Erro, "");
            EXPECT_EQ(execucao.Codigo, 0);
            if (comando.front() == "verificar") {
                EXPECT_EQ(json::parse(execucao.Saida),
                          json::parse(R"({"PretasErradas": 0, "Resolvido": false})"));
            }
        }
    // A grid that is not one game: the commands that need the solution say why not.
    std::ofstream(Pasta / "duas.txt") << "1 2\n2 1\n";
    // Both need one known solution to compare the play with. This 2x2 grid can be left all white
    // or have one black cell, so it is well formed but not a game.
    for (const char* comando : {"dica", "verificar"}) {
        const Execucao execucao = Correr({comando, (Pasta / "duas.txt").string()});
        EXPECT_EQ(execucao.Codigo, 1) << comando;
        EXPECT_EQ(execucao.Erro, "Este puzzle tem mais de uma solução.\n");
    }
}

TEST_F(LinhaDeComandos, AnUnreadableFileIsReportedOnOneLine) {
    const fs::path estragado = Pasta / "estragado.obx";
    // The bracketed header is recognised, but its size is out of range: 15 is generated elsewhere
    // in these tests, 16 is not accepted.
    std::ofstream(estragado) << "[OMBRIX tamanho=16 dificuldade=0]\n";
    for (const char* comando : {"contar", "medir", "dica", "verificar"}) {
        const Execucao execucao = Correr({comando, estragado.string()});
        EXPECT_EQ(execucao.Codigo, 1) << comando;
        // The whole of standard error is compared, so a usage text or a second line would fail,
        // and the four commands must word the error alike.
        EXPECT_EQ(execucao.Erro, "Cabeçalho .obx inválido — tamanho=16 fora do intervalo.\n");
        EXPECT_TRUE(execucao.Saida.empty());
    }
}

TEST_F(LinhaDeComandos, PdfExportsTheFilesPuzzleWithoutADisplay) {
    const fs::path pdf = Pasta / "p.pdf";
    const Execucao execucao = Correr({"pdf", Exemplo(), "--saida", pdf.string()});
    ASSERT_EQ(execucao.Codigo, 0) << execucao.Erro;
    // A PDF starts with this signature, so finding it at position 0 shows that a document was
    // written and not just an empty file.
    EXPECT_EQ(LerTudo(pdf).rfind("%PDF-", 0), 0u);

    const fs::path estragado = Pasta / "estragado.obx";
    // The file has no header, so reading it fails before there is anything to export, and no x.pdf
    // may appear.
    std::ofstream(estragado) << "VALUE\n";
    const Execucao falha =
        Correr({"pdf", estragado.string(), "--saida", (Pasta / "x.pdf").string()});
    EXPECT_EQ(falha.Codigo, 1);
    EXPECT_EQ(falha.Erro, "Cabeçalho .obx inválido — falta \"tamanho=\".\n");
    EXPECT_FALSE(fs::exists(Pasta / "x.pdf"));
    // Leaving out --saida is a mistake in the command line, hence 2 where the unreadable file
    // above gave 1.
    EXPECT_EQ(Correr({"pdf", Exemplo()}).Codigo, 2);
}

TEST_F(LinhaDeComandos, BatchWithASeedIsAFunctionOfTheSeed) {
    const fs::path a = Pasta / "a.pdf";
    const fs::path b = Pasta / "b.pdf";
    // The list ends with --saida and lacks its value: com() adds the path, so the two runs differ
    // in nothing else. The title has blanks around it, which are no obstacle to finding the word
    // in the text below.
    const std::vector<std::string> argumentos = {
        "lote",     "--tamanho",  "7",         "--progressivo", "--quantidade", "5",
        "--titulo", "  Férias  ", "--semente", "2026",          "--saida"};
    auto com = [&](const fs::path& ASaida) {
        std::vector<std::string> todos = argumentos;
        todos.push_back(ASaida.string());
        return Correr(todos);
    };
    const Execucao primeira = com(a);
    ASSERT_EQ(primeira.Codigo, 0) << primeira.Erro;
    // The five progress lines fix how a progressive batch of five is shared out: two Fácil and one
    // each of Médio, Difícil and Muito Difícil, in rising order. The comparison stops at the
    // parenthesis because the elapsed time follows it.
    EXPECT_EQ(primeira.Erro.rfind("A gerar puzzle 1 de 5 (7x7 / Fácil)...\n"
                                  "A gerar puzzle 2 de 5 (7x7 / Fácil)...\n"
                                  "A gerar puzzle 3 de 5 (7x7 / Médio)...\n"
                                  "A gerar puzzle 4 de 5 (7x7 / Difícil)...\n"
                                  "A gerar puzzle 5 de 5 (7x7 / Muito Difícil)...\n"
                                  "A criar o PDF...\n"
                                  "Lote exportado: 5 puzzles em a.pdf (",
                                  0),
              0u)
        << primeira.Erro;
    ASSERT_EQ(com(b).Codigo, 0);
    auto texto = [&](const fs::path& APdf) {
        const fs::path saida = Pasta / "texto.txt";
        EXPECT_EQ(
            std::system(("pdftotext '" + APdf.string() + "' '" + saida.string() + "'").c_str()), 0);
        return LerTudo(saida);
    };
    const std::string textoA = texto(a);
    EXPECT_NE(textoA.find("Férias"), std::string::npos);
    EXPECT_NE(textoA.find("Progressivo"), std::string::npos);
    // The extracted texts are compared rather than the files, since a PDF can carry its creation
    // time and two equal booklets may then differ in their bytes.
    EXPECT_EQ(textoA, texto(b));
}

// In any locale the time has a decimal comma, as the words around it are Portuguese; one puzzle is
// singular; a title that cannot fit the cover is refused before anything is generated.
TEST_F(LinhaDeComandos, ABatchSpeaksPortugueseNumbersAndRefusesATitleTooLongForTheCover) {
    const fs::path pdf = Pasta / "l.pdf";
    const std::vector<std::string> lote = {"lote", "--tamanho",    "7",         "--nivel",
                                           "0",    "--quantidade", "1",         "--semente",
                                           "1",    "--saida",      pdf.string()};
    const Execucao feito = Correr(lote, "LC_ALL=C");
    EXPECT_EQ(feito.Codigo, 0) << feito.Erro;
    // The pattern asks for a comma and one decimal, as in 0,4s, although the C locale of this run
    // would give a point. It also wants the bare file name, though the argument was a full path,
    // and nothing after the last line.
    EXPECT_TRUE(std::regex_search(
        feito.Erro, std::regex("\nLote exportado: 1 puzzle em l\\.pdf \\([0-9]+,[0-9]s\\)\\.\n$")))
        << feito.Erro;

    std::vector<std::string> comprido = lote;
    comprido.insert(comprido.end(), {"--titulo", std::string(10000, 'x')});
    // The first run left a PDF there; without removing it, the check below could not tell whether
    // the refused run wrote one.
    fs::remove(pdf);
    const Execucao recusado = Correr(comprido);
    EXPECT_EQ(recusado.Codigo, 1);
    // The title is one word with no place to break, so it is cut wherever a line fills up and
    // still overflows at the smallest size. The exact comparison leaves no room for a progress
    // line such as \"A gerar puzzle 1 de 1\".
    EXPECT_EQ(recusado.Erro, "Não foi possível exportar o PDF.\nO título é demasiado comprido para "
                             "a capa (10000 caracteres); encurte-o.\n");
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(LinhaDeComandos, BatchUsageErrors) {
    // In order: a size the batch does not take, no level at all, a level together with
    // --progressivo, a progressive batch of 3 where 5 is accepted above, 41 puzzles, none, and no
    // output. The rest of each row is valid, so keep one mistake to a row when adding cases.
    const std::vector<std::vector<std::string>> casos = {
        {"lote", "--tamanho", "8", "--nivel", "1", "--quantidade", "2", "--saida", "x.pdf"},
        {"lote", "--tamanho", "9", "--quantidade", "2", "--saida", "x.pdf"},
        {"lote", "--tamanho", "9", "--nivel", "1", "--progressivo", "--quantidade", "5", "--saida",
         "x.pdf"},
        {"lote", "--tamanho", "9", "--progressivo", "--quantidade", "3", "--saida", "x.pdf"},
        {"lote", "--tamanho", "9", "--nivel", "1", "--quantidade", "41", "--saida", "x.pdf"},
        {"lote", "--tamanho", "9", "--nivel", "1", "--quantidade", "0", "--saida", "x.pdf"},
        {"lote", "--tamanho", "9", "--nivel", "1", "--quantidade", "2"},
    };
    for (const auto& argumentos : casos) {
        const Execucao execucao = Correr(argumentos);
        EXPECT_EQ(execucao.Codigo, 2) << testing::PrintToString(argumentos);
        EXPECT_NE(execucao.Erro.find("Utilização:"), std::string::npos) << execucao.Erro;
    }
    EXPECT_FALSE(fs::exists("x.pdf"));
}

TEST_F(LinhaDeComandos, BatchThatCannotWriteExitsWithOne) {
    const Execucao execucao = Correr({"lote", "--tamanho", "7", "--nivel", "facil", "--quantidade",
                                      "1", "--saida", (Pasta / "nao-existe" / "x.pdf").string()});
    // The arguments are well formed and it is the folder that is missing, so this is a failure of
    // the run, code 1, and not a usage error.
    EXPECT_EQ(execucao.Codigo, 1);
    EXPECT_NE(execucao.Erro.find("Não foi possível exportar o PDF.\n"), std::string::npos)
        << execucao.Erro;
}

TEST_F(LinhaDeComandos, NumbersAreDecimalAndInRange) {
    // Among the seeds, 18446744073709551616 is 2 to the power 64, one more than 64 bits can hold.
    // The signs, the leading space, 0x9 and 1e3 are forms that looser number readers take in whole
    // or in part. Leading zeros depend on the option: lote refuses the size 09, while the seed 007
    // is accepted below.
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{"gerar", "--tamanho", "9", "--semente", "-1", "--saida", "x.obx"}, "--semente"},
        {{"gerar", "--tamanho", "9", "--semente", "18446744073709551616", "--saida", "x.obx"},
         "--semente"},
        {{"gerar", "--tamanho", "9", "--semente", "", "--saida", "x.obx"}, "--semente"},
        {{"gerar", "--tamanho", "9", "--semente", "+5", "--saida", "x.obx"}, "--semente"},
        {{"gerar", "--tamanho", "0x9", "--saida", "x.obx"}, "--tamanho"},
        {{"gerar", "--tamanho", " 9", "--saida", "x.obx"}, "--tamanho"},
        {{"lote", "--tamanho", "9", "--nivel", "1", "--quantidade", "0x2", "--saida", "x.pdf"},
         "--quantidade"},
        {{"lote", "--tamanho", "09", "--nivel", "1", "--quantidade", "2", "--saida", "x.pdf"},
         "--tamanho"},
        {{"lote", "--tamanho", "9", "--nivel", "1", "--quantidade", "2", "--semente", "1e3",
          "--saida", "x.pdf"},
         "--semente"},
    };
    for (const auto& [argumentos, opcao] : casos) {
        const Execucao execucao = Correr(argumentos);
        EXPECT_EQ(execucao.Codigo, 2) << testing::PrintToString(argumentos);
        // The option's name is joined to the start of the reason, so blaming the wrong option
        // would fail.
        EXPECT_NE(execucao.Erro.find(opcao + ": tem de ser"), std::string::npos) << execucao.Erro;
    }
    EXPECT_FALSE(fs::exists("x.obx"));
    EXPECT_FALSE(fs::exists("x.pdf"));

    // The largest seed and leading zeros are fine.
    for (const char* semente : {"18446744073709551615", "007"}) {
        const Execucao execucao = Correr({"gerar", "--tamanho", "5", "--semente", semente,
                                          "--saida", (Pasta / "p.obx").string()});
        EXPECT_EQ(execucao.Codigo, 0) << semente << execucao.Erro;
    }
}

TEST_F(LinhaDeComandos, HostileSourcesAndTargetsFailCleanly) {
    const std::string exemplo = Exemplo();
    const fs::path fifo = Pasta / "fifo.obx";
    // Opening a FIFO normally waits for someone at the other end. Nobody is there, so a program
    // that just opened it would hang the test instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // A FIFO is refused at once, as a source or as a target.
    const Execucao lerFifo = Correr({"verificar", fifo.string()});
    EXPECT_EQ(lerFifo.Codigo, 1);
    EXPECT_EQ(lerFifo.Erro,
              "Não foi possível abrir \"" + fifo.string() + "\": não é um ficheiro comum.\n");
    const Execucao escreverFifo = Correr({"pdf", exemplo, "--saida", fifo.string()});
    EXPECT_EQ(escreverFifo.Codigo, 1);
    EXPECT_EQ(escreverFifo.Erro,
              "Não foi possível escrever \"" + fifo.string() + "\": não é um ficheiro comum.\n");
    // The target must still be a FIFO: an export that put a new file in its place would have
    // changed what it is.
    EXPECT_TRUE(fs::is_fifo(fifo));

    // A file-size limit is a write error like any other: reported, nothing left behind.
    const Execucao limitado = Correr(
        {"gerar", "--tamanho", "15", "--semente", "5", "--saida", (Pasta / "grande.obx").string()},
        "ulimit -f 1;");
    EXPECT_EQ(limitado.Codigo, 1);
    EXPECT_NE(limitado.Erro.find("o ficheiro excede o tamanho máximo permitido."),
              std::string::npos)
        << limitado.Erro;
    // The full listing shows that neither grande.obx nor a temporary file was left. stderr.txt is
    // there because Correr sends standard error to it.
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"exemplo.obx", "fifo.obx", "stderr.txt"}));

    // Output that cannot be written is a failure, with the reason of that write.
    const std::pair<std::vector<std::string>, std::string> saidas[] = {
        {{"verificar", exemplo}, ">/dev/full"},
        {{"verificar", exemplo}, ">&-"},
        {{"explicar", exemplo}, ">&-"},
        {{"--help"}, ">&-"},
    };
    for (const auto& [argumentos, redireccao] : saidas) {
        SCOPED_TRACE(argumentos.front() + redireccao);
        const Execucao execucao = Correr(argumentos, "", redireccao);
        EXPECT_EQ(execucao.Codigo, 1);
        EXPECT_EQ(execucao.Erro, "ombrix-cli: não foi possível escrever a saída: " +
                                     std::string(redireccao == ">&-" ? "a saída padrão está fechada"
                                                                     : "não há espaço no disco") +
                                     ".\n");
    }
}

// Without a font the pages would have no numbers and no words: a failure, the old file kept.
TEST_F(LinhaDeComandos, APdfWithoutAFontIsAFailure) {
    const fs::path configuracao = Pasta / "sem-fontes.conf";
    // A configuration that lists no font folders leaves fontconfig with nothing to offer, which
    // imitates a machine without fonts while leaving the real ones alone.
    std::ofstream(configuracao) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const std::string semFontes = "FONTCONFIG_FILE='" + configuracao.string() + "'";
    const std::string jogo = Exemplo();
    const fs::path pdf = Pasta / "antigo.pdf";
    const std::string motivo =
        "Não há um tipo de letra para o texto do PDF (instale, por exemplo, as fontes "
        "Liberation).\n";
    const std::vector<std::vector<std::string>> comandos = {
        {"pdf", jogo, "--saida", pdf.string()},
        {"lote", "--tamanho", "7", "--nivel", "0", "--quantidade", "1", "--semente", "1", "--saida",
         pdf.string()},
    };
    for (const auto& comando : comandos) {
        SCOPED_TRACE(comando.front());
        // Written again before each command, so the second one also starts from a file with known
        // contents.
        std::ofstream(pdf) << "antigo";
        const Execucao execucao = Correr(comando, semFontes);
        EXPECT_EQ(execucao.Codigo, 1);
        // The reason must be the last thing on standard error, whatever came before it. This check
        // does not stop the test, so the start of the tail is computed with min: when the output
        // is shorter than the reason, the subtraction gives 0 instead of wrapping round and making
        // substr throw.
        EXPECT_GE(execucao.Erro.size(), motivo.size());
        EXPECT_EQ(execucao.Erro.substr(execucao.Erro.size() -
                                       std::min(execucao.Erro.size(), motivo.size())),
                  motivo);
        EXPECT_EQ(LerTudo(pdf), "antigo");
    }
}

TEST_F(LinhaDeComandos, PdfIgnoresTheDisplayAndKeepsTheNameAsBytes) {
    const std::string nome = "caf\xe9.pdf"; // Latin-1, not UTF-8
    // DISPLAY names an X server that need not exist. The export must succeed all the same, so it
    // can't depend on connecting to one.
    const Execucao execucao =
        Correr({"pdf", Exemplo(), "--saida", (Pasta / nome).string()}, "DISPLAY=:99");
    ASSERT_EQ(execucao.Codigo, 0) << execucao.Erro;
    // The name is compared as raw bytes: converting it to UTF-8 or replacing the odd byte would
    // give a different file name here.
    EXPECT_EQ(Nomes(), (std::vector<std::string>{nome, "exemplo.obx", "stderr.txt"}));
    EXPECT_EQ(LerTudo(Pasta / nome).rfind("%PDF-", 0), 0u);
}

namespace {

// A grid from a file or standard input: JSON whenever it is a grid, a game only when unique.
TEST_F(LinhaDeComandos, ImportCountsMeasuresAndSavesOnlyUniquePuzzles) {
    // The digits stand side by side, with a comment line above them, while the smaller grids below
    // separate theirs with spaces; both layouts must be read.
    const std::string nove = "# page 12\n885131479\n781853497\n973235863\n192842734\n466497928\n"
                             "368754931\n237782118\n245569187\n179648647\n";
    struct Caso {
        const char* Nome;
        std::string Grelha;
        bool PelaEntrada;
        int Codigo;
        int Solucoes; // -1: no JSON
        std::string Erro;
    };
    const Caso casos[] = {
        {"unique, from a file", nove, false, 0, 1, ""},
        {"unique, from standard input", nove, true, 0, 1, ""},
        {"unsolvable", "11\n11\n", false, 1, 0, "Este puzzle não tem solução.\n"},
        {"ambiguous", "1 2 3\n2 3 1\n3 1 2\n", true, 1, 2,
         "Este puzzle tem mais de uma solução.\n"},
        {"not a grid", "1 2\n2 x\n", false, 1, -1, "Linha 2: \"x\" não é um número.\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const fs::path grelha = Pasta / "grelha.txt";
        const fs::path jogo = Pasta / "jogo.obx";
        // The path is shared by the cases, so the game saved by an earlier one is removed first;
        // otherwise it would pass for a file saved by a grid that was refused.
        fs::remove(jogo);
        std::ofstream(grelha, std::ios::binary) << caso.Grelha;
        const Execucao execucao =
            caso.PelaEntrada ? Correr({"importar", "-", "--saida", jogo.string()}, "",
                                      "< '" + grelha.string() + "'")
                             : Correr({"importar", grelha.string(), "--saida", jogo.string()});
        EXPECT_EQ(execucao.Codigo, caso.Codigo);
        EXPECT_EQ(execucao.Erro, caso.Erro);
        // The file exists exactly when the grid is unique. The ambiguous grid prints its JSON with
        // two solutions and still exits with 1 and saves nothing.
        EXPECT_EQ(fs::exists(jogo), caso.Codigo == 0);
        if (caso.Solucoes < 0) {
            EXPECT_EQ(execucao.Saida, "");
            continue;
        }
        const json resultado = json::parse(execucao.Saida);
        EXPECT_EQ(resultado["Solucoes"], caso.Solucoes);
        EXPECT_EQ(resultado["Desistiu"], false);
        // A level has no meaning without a single solution, so the key is left out rather than
        // filled with a placeholder.
        EXPECT_EQ(resultado.contains("Dificuldade"), caso.Codigo == 0);
        if (caso.Codigo != 0)
            continue;
        EXPECT_EQ(resultado["Dificuldade"], 2);
        EXPECT_EQ(resultado["Solucao"][0], "W B W W W B W W W");
        // The game saved is the puzzle imported, with the same solution.
        const json contagem = json::parse(Correr({"contar", jogo.string()}).Saida);
        EXPECT_EQ(contagem["Solucoes"], 1);
        EXPECT_EQ(contagem["Solucao"], resultado["Solucao"]);
        // Measuring the saved game gives level 2 again, the one printed at the import.
        EXPECT_EQ(json::parse(Correr({"medir", jogo.string()}).Saida)["Dificuldade"], 2);
    }

    // A missing argument is a usage error, code 2; a file that is named but does not exist is a
    // failure of the run, code 1.
    const Execucao semGrelha = Correr({"importar"});
    EXPECT_EQ(semGrelha.Codigo, 2);
    const Execucao semFicheiro = Correr({"importar", (Pasta / "nao-existe.txt").string()});
    EXPECT_EQ(semFicheiro.Codigo, 1);
    EXPECT_NE(semFicheiro.Erro.find("o ficheiro ou a pasta não existe"), std::string::npos)
        << semFicheiro.Erro;
}

} // namespace
