// ombrix-cli gerar --quantidade into a folder: what it finds there, and every way a run stops.
#include "LinhaDeComandos.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

using namespace ombrix;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class GerarNaPasta : public LinhaDeComandos {
protected:
    void SetUp() override {
        LinhaDeComandos::SetUp();
        Jogos = Pasta / "jogos";
        fs::create_directory(Jogos);
    }

    std::vector<std::string> Gerar(const std::string& AQuantidade,
                                   const std::vector<std::string>& AMais = {},
                                   const std::string& ATamanho = "7") const {
        std::vector<std::string> argumentos = {"gerar",     "--tamanho", ATamanho,
                                               "--semente", "3",         "--quantidade",
                                               AQuantidade, "--pasta",   Jogos.string()};
        argumentos.insert(argumentos.end(), AMais.begin(), AMais.end());
        return argumentos;
    }

    std::vector<std::string> NomesJogos() const {
        std::vector<std::string> nomes;
        for (const auto& entrada : fs::directory_iterator(Jogos))
            nomes.push_back(entrada.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    fs::path Jogos;
};

// Games already in the folder are never replaced without a word: the run stops before writing
// anything and names the first; --substituir replaces them.
TEST_F(GerarNaPasta, GamesAlreadyInTheFolderStopTheRunUnlessReplacingIsAsked) {
    std::ofstream(Jogos / "puzzle-3.obx") << "antigo";              // the run's last name
    std::ofstream(Jogos / "puzzle-9.obx") << "de outra quantidade"; // not a name of this run
    const Execucao ultima = Correr(Gerar("3"));
    EXPECT_EQ(ultima.Codigo, 1);
    EXPECT_NE(ultima.Erro.find((Jogos / "puzzle-3.obx").string()), std::string::npos)
        << ultima.Erro;
    EXPECT_EQ(NomesJogos(), (std::vector<std::string>{"puzzle-3.obx", "puzzle-9.obx"}));

    std::ofstream(Jogos / "puzzle-2.obx") << "antigo";
    const Execucao recusada = Correr(Gerar("3"));
    EXPECT_EQ(recusada.Codigo, 1);
    EXPECT_EQ(recusada.Erro, "Não foi possível escrever \"" + (Jogos / "puzzle-2.obx").string() +
                                 "\": o ficheiro já existe (com --substituir, os jogos da pasta "
                                 "são substituídos).\n");
    EXPECT_EQ(recusada.Saida, "");
    EXPECT_EQ(NomesJogos(),
              (std::vector<std::string>{"puzzle-2.obx", "puzzle-3.obx", "puzzle-9.obx"}));
    EXPECT_EQ(LerTudo(Jogos / "puzzle-2.obx"), "antigo");

    const Execucao substituida = Correr(Gerar("3", {"--substituir"}));
    EXPECT_EQ(substituida.Codigo, 0) << substituida.Erro;
    EXPECT_NE(LerTudo(Jogos / "puzzle-2.obx"), "antigo");
    EXPECT_EQ(NomesJogos(), (std::vector<std::string>{"puzzle-1.obx", "puzzle-2.obx",
                                                      "puzzle-3.obx", "puzzle-9.obx"}));
}

// A run that stops early says how many games it wrote, of how many, and why.
TEST_F(GerarNaPasta, ARunThatStopsCountsWhatItWroteAndSaysWhy) {
    struct Caso {
        const char* Nome;
        std::string Tamanho;
        std::string Prefixo;
        std::string Redireccao;
        std::string Pasta; // empty: the test's folder
        std::string Erro;
        std::size_t Ficheiros;
    };
    const Caso casos[] = {
        {"a size with no puzzles", "1", "", "", "",
         "O puzzle 1 (semente 3) não foi encontrado: o gerador esgotou as tentativas.\n"
         "A geração parou: 0 de 5 puzzles gravados.\n",
         0},
        {"a folder that cannot be written", "7", "", "", "/sys",
         "Não foi possível escrever \"/sys/puzzle-1.obx\": a pasta \"/sys\" não permite "
         "escrever.\nA geração parou: 0 de 5 puzzles gravados.\n",
         0},
        {"a file-size limit", "15", "ulimit -f 1;", "", "", "", 0},
        {"a full standard output", "7", "", ">/dev/full", "",
         "ombrix-cli: não foi possível escrever a saída: não há espaço no disco.\n"
         "A geração parou: 1 de 5 puzzles gravados.\n",
         1},
        {"a closed standard output", "7", "", ">&-", "",
         "ombrix-cli: não foi possível escrever a saída: a saída padrão está fechada.\n"
         "A geração parou: 1 de 5 puzzles gravados.\n",
         1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        fs::remove_all(Jogos);
        fs::create_directory(Jogos);
        std::vector<std::string> argumentos = Gerar("5", {}, caso.Tamanho);
        if (!caso.Pasta.empty())
            argumentos.back() = caso.Pasta;
        const Execucao execucao = Correr(argumentos, caso.Prefixo, caso.Redireccao);
        EXPECT_EQ(execucao.Codigo, 1);
        if (caso.Erro.empty())
            EXPECT_NE(execucao.Erro.find(": o ficheiro excede o tamanho máximo permitido.\n"
                                         "A geração parou: 0 de 5 puzzles gravados.\n"),
                      std::string::npos)
                << execucao.Erro;
        else
            EXPECT_EQ(execucao.Erro, caso.Erro);
        EXPECT_EQ(NomesJogos().size(), caso.Ficheiros);
    }
    // One game: the count is singular.
    fs::remove_all(Jogos);
    fs::create_directory(Jogos);
    const Execucao um = Correr(Gerar("1", {}, "1"));
    EXPECT_NE(um.Erro.find("A geração parou: 0 de 1 puzzle gravado.\n"), std::string::npos)
        << um.Erro;
}

// SIGINT and SIGTERM end the run between two games: every JSON line whole, one for each file
// written, the count said, and the exit code of the signal.
TEST_F(GerarNaPasta, ASignalEndsTheRunBetweenTwoGames) {
    const struct {
        const char* Sinal;
        int Codigo;
    } casos[] = {{"INT", 130}, {"TERM", 143}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Sinal);
        fs::remove_all(Jogos);
        fs::create_directory(Jogos);
        const fs::path saida = Pasta / "saida.txt";
        const fs::path erro = Pasta / "erro.txt";
        fs::remove(saida); // the signal is sent once the run has written a line
        // A shell's background job ignores SIGINT unless told otherwise; a terminal's Ctrl+C
        // reaches a foreground run with the default action.
        std::string comando = "env --default-signal=INT '" + std::string(OMBRIX_CLI) + "'";
        for (const std::string& argumento : Gerar("1000000", {"--fios", "2"}))
            comando += " '" + argumento + "'";
        comando += " >'" + saida.string() + "' 2>'" + erro.string() + "' & p=$!; while [ ! -s '" +
                   saida.string() + "' ]; do sleep 0.05; done; kill -" + caso.Sinal +
                   " $p; wait $p; echo $?";
        const TExecucao execucao = CorrerComando(comando);
        EXPECT_EQ(execucao.Saida, std::to_string(caso.Codigo) + "\n");

        const std::string mensagem = LerTudo(erro);
        std::smatch contagem;
        ASSERT_TRUE(
            std::regex_match(mensagem, contagem,
                             std::regex("Interrompido: ([0-9]+) de 1000000 puzzles gravados\\.\n")))
            << mensagem;
        const std::size_t gravados = std::stoul(contagem[1]);
        EXPECT_EQ(NomesJogos().size(), gravados);
        std::istringstream linhas(LerTudo(saida));
        std::size_t k = 0;
        for (std::string linha; std::getline(linhas, linha); ++k)
            EXPECT_EQ(json::parse(linha)["Semente"], 3 + k);
        EXPECT_EQ(k, gravados);
    }
}

// A folder that is not there is a failure to write, as a missing folder in --saida is: exit 1.
TEST_F(GerarNaPasta, AMissingFolderFailsAsAMissingFolderOfAFileDoes) {
    const fs::path nenhuma = Pasta / "nao-existe";
    const struct {
        std::vector<std::string> Argumentos;
        std::string Erro;
    } casos[] = {
        {{"gerar", "--tamanho", "5", "--quantidade", "2", "--pasta", nenhuma.string()},
         "Não foi possível escrever na pasta \"" + nenhuma.string() +
             "\": o ficheiro ou a pasta não existe.\n"},
        {{"gerar", "--tamanho", "5", "--saida", (nenhuma / "p.obx").string()},
         "Não foi possível escrever \"" + (nenhuma / "p.obx").string() +
             "\": o ficheiro ou a pasta não existe.\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Argumentos.back());
        const Execucao execucao = Correr(caso.Argumentos);
        EXPECT_EQ(execucao.Codigo, 1);
        EXPECT_EQ(execucao.Erro, caso.Erro);
    }
}

} // namespace
