// The game session's own keeping: its clock, its file, the game in progress held by one session at
// a time, the record of solved games added to as it is on disk, and files that are never lost,
// never overflow and are never written through a link.
#include "logic/jogo/FicheirosJogador.h"
#include "logic/jogo/Jogo.h"

#include "PastaTemporaria.h"
#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace ombrix;

namespace {

namespace fs = std::filesystem;

void Escrever(const fs::path& ACaminho, const std::string& ATexto) {
    std::ofstream(ACaminho, std::ios::binary) << ATexto;
}

// A session on the example puzzle that keeps its files in the test's folder, with a clock the
// test moves.
class Sessao : public PastaTemporaria {
protected:
    std::unique_ptr<TJogo> NovaSessao() {
        auto jogo = std::make_unique<TJogo>(
            Engine, std::make_unique<TFicheirosJogador>(Pasta.string()), [this] { return Agora; });
        TOuvintesJogo ouvintes;
        ouvintes.Resolvido = [this](const TResolucao& AResolucao) {
            Resolucoes.push_back(AResolucao);
        };
        ouvintes.Modificado = [this](bool AModificado) { Modificacoes.push_back(AModificado); };
        ouvintes.Relogio = [this](bool ACorre) { Relogios.push_back(ACorre); };
        ouvintes.Celulas = [this](const std::vector<std::int32_t>& ACelulas) {
            CelulasMudadas.push_back(ACelulas);
        };
        ouvintes.NovoTabuleiro = [this] { ++NovosTabuleiros; };
        jogo->DefinirOuvintes(std::move(ouvintes));
        return jogo;
    }

    // Starts the session as the window does: the game in progress when it can, else the example.
    bool Comecar(TJogo& AJogo, TLinhas& AAvisos) {
        const bool retomado = AJogo.Comecar(true, AAvisos);
        if (!retomado)
            AJogo.Adoptar(CriarTabuleiroExemplo(), odFacil);
        AJogo.DefinirPodeJogar(true);
        return retomado;
    }

    static void Resolver(TJogo& AJogo) {
        const TOmbrixBoard& board = *AJogo.Board();
        for (std::int32_t r = 0; r < board.Size(); ++r)
            for (std::int32_t c = 0; c < board.Size(); ++c)
                if (board.GetSolution(r, c) == csBlack && board.GetState(r, c) != csBlack)
                    AJogo.Alternar(r, c);
    }

    TEstatisticas Registo() const {
        return TEstatisticas::Ler(LerTudo(Pasta / "estatisticas.txt"));
    }

    TOmbrixEngine Engine;
    std::int64_t Agora = 1'000'000;
    std::vector<TResolucao> Resolucoes;
    std::vector<bool> Modificacoes;
    std::vector<bool> Relogios;
    std::vector<std::vector<std::int32_t>> CelulasMudadas;
    int NovosTabuleiros = 0;
};

} // namespace

TEST_F(Sessao, TheClockRunsOnlyWhileThePlayerCanPlayAndStopsWhenSolved) {
    auto jogo = NovaSessao();
    TLinhas avisos;
    Comecar(*jogo, avisos);
    Agora += 5000;
    jogo->DefinirPodeJogar(false); // minimised, or a question open
    Agora += 60000;
    EXPECT_EQ(jogo->TempoJogado(), 5000);
    jogo->DefinirPodeJogar(true);
    Agora += 2000;
    EXPECT_EQ(jogo->TempoJogado(), 7000);
    EXPECT_EQ(Relogios, (std::vector<bool>{true, false, true}));
    jogo->Dica();
    Resolver(*jogo);
    Agora += 9000;
    ASSERT_EQ(Resolucoes.size(), 1u);
    EXPECT_EQ(Resolucoes[0].Milissegundos, 7000);
    EXPECT_EQ(Resolucoes[0].Dicas, 1);
    EXPECT_EQ(jogo->TempoJogado(), 7000);
    EXPECT_FALSE(jogo->RelogioACorrer());
}

TEST_F(Sessao, AResumedOrOpenedGameKeepsItsClockAndItsFile) {
    const std::string ficheiro = (Pasta / "jogo.obx").string();
    {
        auto jogo = NovaSessao();
        TLinhas avisos;
        Comecar(*jogo, avisos);
        jogo->Alternar(0, 0);
        jogo->AlternarMarca(2, 2); // a game with a mark keeps its time in its file
        Agora += 120000;           // two minutes played
        jogo->Guardar(ficheiro);
        // Autosaved without a mark: the session's time, hints and file are kept all the same.
        jogo->AlternarMarca(2, 2);
        jogo->Alternar(1, 1);
        jogo->Dica();
        Agora += 3000;
        jogo->GuardarEmCurso();
    } // closed, or killed after the autosave

    auto retomado = NovaSessao();
    TLinhas avisos;
    ASSERT_TRUE(Comecar(*retomado, avisos));
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(retomado->TempoJogado(), 123000);
    EXPECT_EQ(retomado->Ficheiro(), ficheiro);
    EXPECT_EQ(retomado->DicasUsadas(), 1);
    EXPECT_TRUE(retomado->HaJogadasPorGravar()); // (1, 1) is not in the file
    Agora += 1000;
    EXPECT_EQ(retomado->TempoJogado(), 124000);

    retomado->Abrir(ficheiro);
    EXPECT_EQ(retomado->TempoJogado(), 120000);
    EXPECT_EQ(retomado->Ficheiro(), ficheiro);
    EXPECT_FALSE(retomado->HaJogadasPorGravar());
}

TEST_F(Sessao, ASecondSessionNeitherResumesNorOverwritesTheGameInProgress) {
    auto primeira = NovaSessao();
    TLinhas avisos;
    Comecar(*primeira, avisos);
    primeira->Alternar(0, 0);
    primeira->GuardarEmCurso();
    const std::string guardado = LerTudo(Pasta / "jogo-em-curso.obx");

    auto segunda = NovaSessao();
    EXPECT_FALSE(Comecar(*segunda, avisos));
    EXPECT_EQ(avisos, TLinhas{"O jogo em curso está aberto noutra janela do Ombrix: esta começa um "
                              "puzzle novo e deixa esse jogo como está."});
    segunda->Alternar(3, 3);
    segunda->GuardarEmCurso();
    segunda.reset(); // the second closes first: the first's game is still there
    EXPECT_EQ(LerTudo(Pasta / "jogo-em-curso.obx"), guardado);

    primeira.reset(); // and once the first has closed, the next start takes it back
    auto terceira = NovaSessao();
    avisos.clear();
    ASSERT_TRUE(Comecar(*terceira, avisos));
    EXPECT_EQ(terceira->Board()->GetState(0, 0), csBlack);
    EXPECT_EQ(terceira->Board()->GetState(3, 3), csWhite);
}

TEST_F(Sessao, ASolvedGameIsAddedToTheRecordOnDiskNeverWrittenOverAnotherSessionsRecord) {
    auto primeira = NovaSessao();
    auto segunda = NovaSessao();
    TLinhas avisos;
    Comecar(*primeira, avisos);
    Comecar(*segunda, avisos);
    Agora += 4000;
    Resolver(*segunda);
    Agora += 1000;
    Resolver(*primeira);
    const TEstatisticas registo = Registo();
    ASSERT_EQ(registo.Partidas().size(), 2u);
    EXPECT_EQ(registo.Partidas()[0].Milissegundos, 4000);
    EXPECT_EQ(registo.Partidas()[1].Milissegundos, 5000);
    // Solved again after an undo: congratulated, not counted twice.
    primeira->Desfazer();
    primeira->Refazer();
    EXPECT_EQ(Resolucoes.size(), 3u);
    EXPECT_EQ(Registo().Partidas().size(), 2u);
    EXPECT_FALSE(fs::exists(Pasta / "jogo-em-curso.obx")); // nothing left to resume
}

TEST_F(Sessao, ARecordThatCannotBeReadIsSetAsideNumberedAndANewOneStarts) {
    Escrever(Pasta / "estatisticas.txt", "não é um registo\n");
    Escrever(Pasta / "estatisticas.txt.danificado", "de uma vez anterior\n");
    auto jogo = NovaSessao();
    TLinhas avisos;
    Comecar(*jogo, avisos);
    Resolver(*jogo);
    ASSERT_EQ(Resolucoes.size(), 1u);
    ASSERT_EQ(Resolucoes[0].Avisos.size(), 2u);
    EXPECT_NE(Resolucoes[0].Avisos[0].find("estatisticas.txt.danificado.2"), std::string::npos)
        << Resolucoes[0].Avisos[0];
    EXPECT_EQ(LerTudo(Pasta / "estatisticas.txt.danificado.2"), "não é um registo\n");
    EXPECT_EQ(LerTudo(Pasta / "estatisticas.txt.danificado"), "de uma vez anterior\n");
    EXPECT_EQ(Registo().Partidas().size(), 1u);
}

TEST_F(Sessao, ALargeRecordIsReadAndAddedTo) {
    // 75,000 games: past the 1 MiB of a puzzle file, far below what the record allows.
    std::string texto = "OMBRIX-ESTATISTICAS 1\n";
    for (int i = 0; i < 75000; ++i)
        texto += "9 1 123456 0 0\n";
    ASSERT_GT(texto.size(), LimiteFicheiroTexto);
    Escrever(Pasta / "estatisticas.txt", texto);
    auto jogo = NovaSessao();
    TLinhas avisos;
    Comecar(*jogo, avisos);
    Resolver(*jogo);
    EXPECT_TRUE(Resolucoes.at(0).Avisos.empty());
    EXPECT_EQ(Registo().Partidas().size(), 75001u);
}

TEST_F(Sessao, TimesAndHintCountsFromAFileAreBoundedSoNothingOverflows) {
    // The time read, and the hints once one more is asked.
    struct Caso {
        const char* Extras;
        std::int64_t Tempo;
        std::int32_t Dicas;
    };
    const Caso casos[] = {
        {"TEMPO=9223372036854774808\r\nDICAS=0\r\n", TempoMaximoJogo, 1},
        {"TEMPO=1000\r\nDICAS=2147483647\r\n", 1000, DicasMaximas},
    };
    for (const Caso& caso : casos) {
        const auto board = CriarTabuleiroExemplo();
        std::string texto = TextoJogoObx(*board, odFacil, {}, false);
        texto += "[OMBRIX-JOGO]\r\n" + std::string(caso.Extras) + "[/OMBRIX-JOGO]\r\n";
        Escrever(Pasta / "jogo-em-curso.obx", texto);
        auto jogo = NovaSessao();
        TLinhas avisos;
        ASSERT_TRUE(Comecar(*jogo, avisos)) << caso.Extras;
        Agora += 60000;
        jogo->Dica();
        Resolver(*jogo);
        ASSERT_EQ(Resolucoes.size(), 1u);
        EXPECT_EQ(Resolucoes[0].Milissegundos, std::min(caso.Tempo + 60000, TempoMaximoJogo))
            << caso.Extras;
        EXPECT_EQ(Resolucoes[0].Dicas, caso.Dicas) << caso.Extras;
        const TPartidaResolvida gravada = Registo().Partidas().back();
        EXPECT_GE(gravada.Milissegundos, 0);
        EXPECT_EQ(gravada.Dicas, caso.Dicas);
        Resolucoes.clear();
    }
}

TEST_F(Sessao, TheGameInProgressIsRemovedOnlyWhenDamagedNeverOnAReadError) {
    // Unreadable (a FIFO stands for any read error): kept, and this run never writes it.
    ASSERT_EQ(::mkfifo((Pasta / "jogo-em-curso.obx").c_str(), 0600), 0);
    {
        auto jogo = NovaSessao();
        TLinhas avisos;
        EXPECT_FALSE(Comecar(*jogo, avisos));
        ASSERT_FALSE(avisos.empty());
        EXPECT_EQ(avisos[0], "Não foi possível ler o último jogo; fica como estava e começa um "
                             "puzzle novo.");
        jogo->Alternar(0, 0);
        jogo->GuardarEmCurso();
        EXPECT_TRUE(fs::is_fifo(Pasta / "jogo-em-curso.obx"));
    }
    fs::remove(Pasta / "jogo-em-curso.obx");
    // Damaged content: removed, and said.
    Escrever(Pasta / "jogo-em-curso.obx", "[OMBRIX tamanho=7 dificuldade=1]\r\nVALUE\r\n1 2 3\r\n");
    auto jogo = NovaSessao();
    TLinhas avisos;
    EXPECT_FALSE(Comecar(*jogo, avisos));
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos[0], "Não foi possível retomar o último jogo; começa um puzzle novo.");
    EXPECT_FALSE(fs::exists(Pasta / "jogo-em-curso.obx"));
}

TEST_F(Sessao, TheProgramsOwnFilesReplaceALinkAtTheirNameAndNeverWriteThroughIt) {
    const fs::path alheio = Pasta / "carta.txt";
    for (const char* nome : {"jogo-em-curso.obx", "estatisticas.txt"}) {
        Escrever(alheio, "a carta do utilizador\n");
        fs::remove(Pasta / nome);
        fs::create_symlink(alheio, Pasta / nome);
        {
            auto jogo = NovaSessao();
            TLinhas avisos;
            jogo->Comecar(false, avisos);
            jogo->Adoptar(CriarTabuleiroExemplo(), odFacil);
            jogo->Alternar(0, 0);
            jogo->GuardarEmCurso();
            jogo->Alternar(0, 0);
            Resolver(*jogo);
        }
        EXPECT_EQ(LerTudo(alheio), "a carta do utilizador\n") << nome;
        EXPECT_FALSE(fs::is_symlink(Pasta / nome)) << nome;
    }
    EXPECT_EQ(Registo().Partidas().size(), 1u);
}

TEST_F(Sessao, ListenersHearAChangeOnceWhenTheCommandIsDone) {
    auto jogo = NovaSessao();
    TLinhas avisos;
    Comecar(*jogo, avisos);
    jogo->Alternar(0, 0);
    jogo->Alternar(0, 1);
    jogo->Guardar((Pasta / "g.obx").string());
    jogo->Desfazer();
    EXPECT_EQ(Modificacoes, (std::vector<bool>{true, false, true}));
}

TEST_F(Sessao, ListenersHearWhichCellsChangedTheirLook) {
    auto jogo = NovaSessao();
    TLinhas avisos;
    Comecar(*jogo, avisos);
    EXPECT_EQ(NovosTabuleiros, 1); // a new board is told as one, not cell by cell
    EXPECT_TRUE(CelulasMudadas.empty());
    jogo->Alternar(1, 2);
    jogo->AlternarMarca(3, 0);
    jogo->MarcarPonto(); // nothing shows until a cell changes after it
    jogo->Alternar(1, 2);
    EXPECT_EQ(CelulasMudadas, (std::vector<std::vector<std::int32_t>>{{6}, {12}, {6}}));
    CelulasMudadas.clear();
    jogo->Verificar(); // nothing wrong on the board: no cell changes its look
    EXPECT_TRUE(CelulasMudadas.empty());
    // The solution's black cells, and the mark and the outline of the cell changed since the
    // checkpoint hidden.
    jogo->AlternarSolucao();
    ASSERT_EQ(CelulasMudadas.size(), 1u);
    const TOmbrixBoard& board = *jogo->Board();
    std::vector<std::int32_t> esperadas;
    for (std::int32_t i = 0; i < 16; ++i)
        if (board.GetSolution(i / 4, i % 4) == csBlack || i == 12 || i == 6)
            esperadas.push_back(i);
    EXPECT_EQ(CelulasMudadas[0], esperadas);
}

// A view that keeps no files (a web page) saves by taking the text and opens a game from it: the
// text is the file Guardar writes, and the game read back is the one saved.
TEST_F(Sessao, AGameSavedAsTextIsTheSavedFileAndOpensBackWhole) {
    TJogo jogo(Engine, nullptr, [this] { return Agora; });
    jogo.Adoptar(CriarTabuleiroExemplo(), odDificil);
    jogo.DefinirPodeJogar(true);
    jogo.Alternar(0, 0);
    jogo.AlternarMarca(2, 2);
    jogo.Dica();
    Agora += 45000;
    ASSERT_TRUE(jogo.HaJogadasPorGravar());
    const std::string texto = jogo.GuardarTexto();
    EXPECT_FALSE(jogo.HaJogadasPorGravar());
    EXPECT_TRUE(jogo.Ficheiro().empty());
    jogo.Guardar((Pasta / "g.obx").string());
    EXPECT_EQ(texto, LerTudo(Pasta / "g.obx"));

    TJogo aberto(Engine, nullptr, [this] { return Agora; });
    aberto.AbrirTexto(texto);
    EXPECT_EQ(aberto.Dificuldade(), odDificil);
    EXPECT_EQ(aberto.TempoJogado(), 45000);
    EXPECT_EQ(aberto.DicasUsadas(), 1);
    EXPECT_TRUE(aberto.Marcada(2, 2));
    EXPECT_FALSE(aberto.HaJogadasPorGravar());
    EXPECT_TRUE(aberto.Ficheiro().empty());
    for (std::int32_t r = 0; r < jogo.Board()->Size(); ++r)
        for (std::int32_t c = 0; c < jogo.Board()->Size(); ++c)
            EXPECT_EQ(aberto.Board()->GetState(r, c), jogo.Board()->GetState(r, c)) << r << c;

    // A damaged text leaves the game on the board as it was.
    EXPECT_THROW(aberto.AbrirTexto(texto.substr(0, texto.size() / 2)), EOmbrixFicheiro);
    EXPECT_EQ(aberto.TempoJogado(), 45000);
    EXPECT_TRUE(aberto.Marcada(2, 2));
}
