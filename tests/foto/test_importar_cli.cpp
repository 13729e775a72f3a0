// ombrix-cli importar with a picture: the format told by the content whatever the file's name, a
// game only when every cell is sure and the solution unique, exit 1 naming the unsure cells or
// the count otherwise, and --json with the grid read, the unsure cells and the count.
#include "FotoSintetica.h"
#include "LinhaDeComandos.h"
#include "logic/ficheiros/Importar.h"
#include "logic/ficheiros/LerPuzzle.h"
#include "logic/geracao/Gerador.h"

#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>

#include <fstream>

using namespace ombrix;

namespace {

class ImportarFotoCli : public LinhaDeComandos {
protected:
    std::string Gravar(const char* ANome, const std::string& ABytes) const {
        const auto caminho = Pasta / ANome;
        std::ofstream(caminho, std::ios::binary) << ABytes;
        return caminho.string();
    }
};

TEST_F(ImportarFotoCli, APictureReadSurelyBecomesAGame) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto puzzle = gerador.Gerar(9, 21, resultado);
    TEstiloFoto estilo;
    estilo.Jpeg = 80;
    estilo.Texto = true;
    // Named .txt: the content, not the name, says it is a picture.
    const std::string foto = Gravar("pagina.txt", DesenharFoto(*puzzle, estilo));
    const auto jogo = Pasta / "jogo.obx";
    const Execucao texto = Correr({"importar", foto, "--saida", jogo.string()});
    EXPECT_EQ(texto.Codigo, 0) << texto.Erro;
    EXPECT_EQ(texto.Erro, "");
    // The grid read, as text a person could mend and import.
    EXPECT_EQ(LerGrelha(texto.Saida)->Celulas().size(), 81u);
    const TPuzzleLido lido = LerPuzzle(LerTudo(jogo), jogo.string());
    ASSERT_TRUE(lido.Jogo);
    for (std::size_t i = 0; i < 81; ++i) {
        EXPECT_EQ(lido.Board->Celulas()[i].Value, puzzle->Celulas()[i].Value);
        EXPECT_EQ(lido.Board->Celulas()[i].Solution, puzzle->Celulas()[i].Solution);
    }

    const Execucao json = Correr({"importar", "--json", "-"}, "", "< '" + foto + "'");
    EXPECT_EQ(json.Codigo, 0) << json.Erro;
    const auto saida = nlohmann::json::parse(json.Saida);
    EXPECT_EQ(saida["Tamanho"], 9);
    EXPECT_EQ(saida["Grelha"][0][0], puzzle->GetValue(0, 0));
    EXPECT_EQ(saida["Grelha"][8][8], puzzle->GetValue(8, 8));
    EXPECT_TRUE(saida["Inseguras"].empty());
    EXPECT_EQ(saida["Solucoes"], 1);
    EXPECT_EQ(saida["Dificuldade"], static_cast<int>(resultado.Dificuldade));
}

TEST_F(ImportarFotoCli, FailsNamingUnsureCellsTheCountOrTheMissingGrid) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto puzzle = gerador.Gerar(7, 8, resultado);
    TEstiloFoto manchada;
    manchada.Mancha = 2 * 7 + 5;
    TOmbrixBoard latino(5);
    for (std::int32_t r = 0; r < 5; ++r)
        for (std::int32_t c = 0; c < 5; ++c)
            latino.SetValue(r, c, (r + c) % 5 + 1);
    struct Caso {
        const char* Nome;
        std::string Foto;
        const char* Erro;
        nlohmann::json Inseguras;
        nlohmann::json Solucoes;
    };
    const Caso casos[] = {
        {"a number blotted", DesenharFoto(*puzzle, manchada),
         "A leitura da imagem não é segura em 1 casa: linha 3, coluna 6.\n",
         nlohmann::json::array({{{"Linha", 3}, {"Coluna", 6}}}), nullptr},
        // A printed puzzle has one solution: the reading is in doubt, its least sure cells named.
        {"read surely, many solutions", DesenharFoto(latino, TEstiloFoto()),
         "Os números lidos na imagem têm mais de uma solução: a leitura pode estar errada. "
         "Confira as casas de leitura menos segura: linha ",
         nlohmann::json::array({{}, {}, {}, {}, {}}), 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const std::string foto = Gravar("foto.png", caso.Foto);
        const auto jogo = Pasta / "nao-criado.obx";
        const Execucao texto = Correr({"importar", foto, "--saida", jogo.string()});
        EXPECT_EQ(texto.Codigo, 1);
        EXPECT_TRUE(texto.Erro.starts_with(caso.Erro)) << texto.Erro;
        EXPECT_FALSE(std::filesystem::exists(jogo));
        const Execucao json = Correr({"importar", foto, "--json"});
        EXPECT_EQ(json.Codigo, 1);
        const auto saida = nlohmann::json::parse(json.Saida);
        EXPECT_EQ(saida["Solucoes"], caso.Solucoes);
        ASSERT_EQ(saida["Inseguras"].size(), caso.Inseguras.size());
        for (std::size_t i = 0; i < caso.Inseguras.size(); ++i) {
            if (caso.Inseguras[i].empty())
                continue; // a cell named by how sure its reading was
            EXPECT_EQ(saida["Inseguras"][i]["Linha"], caso.Inseguras[i]["Linha"]);
            EXPECT_EQ(saida["Inseguras"][i]["Coluna"], caso.Inseguras[i]["Coluna"]);
        }
    }

    // The decoder's own complaint about a broken picture never reaches the user.
    const Execucao truncada = Correr(
        {"importar", Gravar("truncada.png", DesenharFoto(*puzzle, TEstiloFoto()).substr(0, 900))});
    EXPECT_EQ(truncada.Codigo, 1);
    EXPECT_TRUE(truncada.Erro.starts_with("A imagem não pode ser lida")) << truncada.Erro;
    EXPECT_EQ(truncada.Erro.find("libpng"), std::string::npos) << truncada.Erro;

    const Execucao semGrelha =
        Correr({"importar", Gravar("tres.png", DesenharFoto(TOmbrixBoard(3), TEstiloFoto()))});
    EXPECT_EQ(semGrelha.Codigo, 1);
    EXPECT_EQ(semGrelha.Erro, "Não foi encontrada na imagem uma grelha de 5 a 15 casas de lado.\n");
    EXPECT_EQ(semGrelha.Saida, "");
}

// Pictures where a grid is expected, pictures the reader cannot decode, and a game too large: each
// named for what it is, on stderr, and --json gives its reason too.
TEST_F(ImportarFotoCli, PicturesAndLargeFilesAreNamedForWhatTheyAre) {
    std::vector<uchar> branca;
    cv::imencode(".png", cv::Mat(59, 59, CV_8U, cv::Scalar(255)), branca);
    const std::string pequena(branca.begin(), branca.end());
    std::string jogoGrande = "[OMBRIX tamanho=5 dificuldade=0]\r\n";
    jogoGrande += std::string(2 * 1024 * 1024, ' ');
    const std::string contarGrande = Correr({"contar", Gravar("grande.obx", jogoGrande)}).Erro;
    ASSERT_NE(contarGrande.find("mais de 1 MiB"), std::string::npos) << contarGrande;
    struct Caso {
        const char* Comando;
        const char* Nome;
        std::string Conteudo;
        std::string Erro;
    };
    const Caso casos[] = {
        {"contar", "foto.png", pequena,
         "É uma imagem PNG, não uma grelha de números: use importar.\n"},
        {"importar", "foto.png", "GIF89a\x10\0\x10\0\x80\0\0",
         "É uma imagem GIF, que o Ombrix não lê.\n"},
        {"importar", "pequena.png", pequena,
         "A imagem é pequena de mais para mostrar uma grelha legível (59 × 59 píxeis; são "
         "precisos pelo menos 60 de cada lado).\n"},
        // One bound for a game in every command, said the same way.
        {"importar", "grande.obx", jogoGrande, contarGrande},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const std::string ficheiro = Gravar(caso.Nome, caso.Conteudo);
        const Execucao execucao = Correr({caso.Comando, ficheiro});
        EXPECT_EQ(execucao.Codigo, 1);
        EXPECT_EQ(execucao.Erro, caso.Erro);
        EXPECT_EQ(execucao.Saida, "");
    }
    // With --json a picture refused still gives its reason as JSON on stdout.
    const Execucao json = Correr({"importar", Gravar("pequena.png", pequena), "--json"});
    EXPECT_EQ(json.Codigo, 1);
    EXPECT_TRUE(nlohmann::json::parse(json.Saida)["Motivo"].get<std::string>().starts_with(
        "A imagem é pequena de mais"))
        << json.Saida;
}

} // namespace
