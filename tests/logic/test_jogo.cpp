// The game session without a window: every command on the example puzzle, what it changes and
// the lines it reports.
#include "logic/jogo/Jogo.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <gtest/gtest.h>

#include "SessaoExemplo.h"

#include <stdexcept>

using namespace ombrix;

namespace {
using Jogo = SessaoExemplo;
} // namespace

TEST_F(Jogo, PlayCommandsChangeTheShadingMarksAndStateAndSayWhat) {
    EXPECT_EQ(Sessao.Estado(), gsPlaying);
    EXPECT_FALSE(Sessao.HaJogadasPorGravar());

    // Cell (0, 0) is chosen as a sure mistake: the solution has its blacks at (0, 1), (1, 3), (2,
    // 0) and (3, 2).
    EXPECT_TRUE(Sessao.Alternar(0, 0)); // white in the solution
    EXPECT_TRUE(Sessao.HaJogadasPorGravar());
    EXPECT_EQ(Sessao.Verificar(), TLinhas{"Pretas mal colocadas: 1 (assinaladas a vermelho)."});
    EXPECT_EQ(Sessao.Aspecto(0, 0), acErrada);
    EXPECT_TRUE(Sessao.Alternar(0, 0)); // a change clears its cell's mark
    EXPECT_EQ(Sessao.Aspecto(0, 0), acNormal);
    // Row 4 is outside the 4 × 4 board; the call reports false and changes nothing.
    EXPECT_FALSE(Sessao.Alternar(4, 0));
    // Two toggles have brought the shading back to its start, so there is nothing to save although
    // moves were made.
    EXPECT_FALSE(Sessao.HaJogadasPorGravar());

    // The rules decide no black here: the hint follows the explained solution.
    const TLinhas dica = Sessao.Dica();
    ASSERT_EQ(dica.size(), 1u);
    // rfind with position 0 can match only at the start, so this pins the beginning of the
    // sentence and leaves the rest of it free to change.
    EXPECT_EQ(dica[0].rfind("A célula da linha 4, coluna 3 tem de ser preta: a da linha 1", 0), 0u);
    EXPECT_EQ(Sessao.Aspecto(3, 2), acDica);
    EXPECT_EQ(Sessao.Aspecto(0, 2), acRelacionada); // white by contradiction: the rule leans on it
    ASSERT_NE(Sessao.DicaVisivel(), nullptr);
    EXPECT_EQ(Estados(), "WWWW/WWWW/WWWW/WWBW");
    // Undoing the hint takes back more than the black cell: its highlight and the visible hint go
    // too.
    EXPECT_EQ(Sessao.Desfazer(),
              TLinhas{"Dica desfeita: a célula da linha 4, coluna 3 voltou a ser branca."});
    EXPECT_EQ(Sessao.Aspecto(3, 2), acNormal);
    EXPECT_EQ(Sessao.DicaVisivel(), nullptr);

    // While the solution shows, nothing changes the shading and nothing is verified.
    EXPECT_EQ(Sessao.AlternarSolucao(),
              TLinhas{"Solução revelada. Clique novamente para esconder."});
    // The player left (0, 1) white; PretaVisivel answers for what is on show, which is now the
    // solution.
    EXPECT_TRUE(Sessao.PretaVisivel(0, 1));
    EXPECT_FALSE(Sessao.Alternar(1, 1));
    // An empty list of lines means that nothing was done and nothing is said.
    EXPECT_TRUE(Sessao.Desfazer().empty());
    EXPECT_TRUE(Sessao.Dica().empty());
    EXPECT_EQ(Sessao.Verificar(),
              TLinhas{"A solução já está visível — verificar não faz sentido agora."});
    EXPECT_EQ(Sessao.AlternarSolucao(),
              TLinhas{"Solução escondida — as suas jogadas continuam como estavam."});
    EXPECT_FALSE(Sessao.PretaVisivel(0, 1));
    EXPECT_EQ(Estados(), "WWWW/WWWW/WWWW/WWWW");

    // The first element names the type std::pair and the bare braces after it are converted to
    // that type.
    for (const auto& [r, c] : {std::pair{0, 1}, {1, 3}, {2, 0}, {3, 2}})
        Sessao.Alternar(r, c);
    EXPECT_EQ(Sessao.Verificar(), TLinhas{"Parabéns! Puzzle resolvido correctamente."});
    EXPECT_EQ(Sessao.Estado(), gsSolved);
    EXPECT_EQ(Sessao.Limpar(),
              TLinhas{"Puzzle limpo — a solução mantém-se, só as jogadas foram apagadas."});
    // Clearing a solved puzzle puts it back in play.
    EXPECT_EQ(Sessao.Estado(), gsPlaying);
    EXPECT_EQ(Estados(), "WWWW/WWWW/WWWW/WWWW");
    // The four blacks were erased as one step, so a single undo restores them.
    EXPECT_EQ(Sessao.Desfazer(), TLinhas{"Limpeza desfeita: as jogadas apagadas voltaram."});
    EXPECT_EQ(Estados(), "WBWW/WWWB/BWWW/WWBW");
}

TEST_F(Jogo, SavingAndOpeningSetWhatCountsAsSaved) {
    Sessao.Alternar(2, 0);
    const std::string ficheiro = (Pasta / "jogo.obx").string();
    // Saving sets the current shading, with (2, 0) black, as the one later changes are compared
    // with.
    Sessao.Guardar(ficheiro);
    EXPECT_FALSE(Sessao.HaJogadasPorGravar());
    // This move is made after saving, so reopening the file must lose it: only (2, 0) comes back
    // black.
    Sessao.Alternar(3, 2);
    Sessao.Verificar();
    EXPECT_TRUE(Sessao.HaJogadasPorGravar());

    Sessao.Abrir(ficheiro);
    EXPECT_EQ(Estados(), "WWWW/WWWW/BWWW/WWWW");
    EXPECT_EQ(Sessao.Dificuldade(), odFacil);
    EXPECT_FALSE(Sessao.HaJogadasPorGravar());
    // Opening a file starts an empty history; undo cannot reach the moves of the game before it.
    EXPECT_EQ(Sessao.Desfazer(), TLinhas{"Não há jogadas para desfazer."});

    // A file that cannot be opened leaves the game as it was.
    const TOmbrixBoard* antes = Sessao.Board();
    EXPECT_THROW(Sessao.Abrir((Pasta / "nao-existe.obx").string()), EOmbrixFicheiro);
    // The pointers are compared, so the session must still hold the same board object and not an
    // equal copy.
    EXPECT_EQ(Sessao.Board(), antes);
}

TEST_F(Jogo, AnImportedGridIsPlayedOnlyWhenItHasOneSolution) {
    const TOmbrixBoard* antes = Sessao.Board();
    struct Caso {
        const char* Nome;
        // The text comes from a function so that reading can fail inside Importar: what it throws
        // becomes the reason given, like "sem acesso" below.
        std::function<std::string()> Ler;
        const char* Motivo;
    };
    const Caso recusados[] = {
        {"unsolvable", [] { return std::string("11\n11\n"); }, "Este puzzle não tem solução."},
        {"not a grid", [] { return std::string("1 2\n2 x\n"); }, "Linha 2: \"x\" não é um número."},
        {"unreadable", []() -> std::string { throw std::runtime_error("sem acesso"); },
         "sem acesso"},
    };
    for (const Caso& caso : recusados) {
        SCOPED_TRACE(caso.Nome);
        std::string motivo;
        EXPECT_FALSE(Sessao.Importar(caso.Ler, motivo));
        EXPECT_EQ(motivo, caso.Motivo);
        EXPECT_EQ(Sessao.Board(), antes);
    }
    // Makes a change in the old game first; the white grid and the absence of unsaved moves below
    // then show that the import replaced it.
    Sessao.Alternar(0, 0);
    std::string motivo;
    // These are the example's own numbers, so the solution found must have the black at (0, 1)
    // that is checked below.
    ASSERT_TRUE(Sessao.Importar([] { return std::string("2213\n1233\n4142\n4311\n"); }, motivo));
    EXPECT_EQ(Estados(), "WWWW/WWWW/WWWW/WWWW");
    EXPECT_EQ(Sessao.Board()->GetSolution(0, 1), csBlack);
    EXPECT_FALSE(Sessao.HaJogadasPorGravar());
}
