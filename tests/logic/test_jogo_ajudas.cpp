// The aids of the game session: marks of cells known white, strokes, the solved board noticed on
// the move that completes it, the cells that break a rule, and the game's own section of a file.
#include "logic/jogo/Estatisticas.h"
#include "logic/jogo/FicheiroJogo.h"
#include "logic/jogo/Jogo.h"
#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/FraseJogada.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <gtest/gtest.h>

#include <functional>

#include "SessaoExemplo.h"

using namespace ombrix;

namespace {
// The example's solution: black at (0,1), (1,3), (2,0), (3,2).
using Ajudas = SessaoExemplo;
} // namespace

TEST_F(Ajudas, AMarkIsANoteOnAWhiteCellThatUndoAndTheFileKeep) {
    EXPECT_TRUE(Sessao.AlternarMarca(0, 0));
    EXPECT_TRUE(Sessao.Marcada(0, 0));
    EXPECT_TRUE(Sessao.HaJogadasPorGravar());
    EXPECT_EQ(Estados(), "WWWW/WWWW/WWWW/WWWW"); // white for every rule
    EXPECT_TRUE(Sessao.AlternarMarca(0, 0));     // marked, then white again
    EXPECT_FALSE(Sessao.Marcada(0, 0));
    EXPECT_FALSE(Sessao.HaJogadasPorGravar());

    // A black cell marked turns white; a marked cell toggled turns black and loses its mark.
    Sessao.Alternar(1, 1);
    // Marking a black cell whitens and marks it in one step, as the second undo below shows: it
    // brings back the black and removes the mark together.
    Sessao.AlternarMarca(1, 1);
    EXPECT_EQ(Sessao.Board()->GetState(1, 1), csWhite);
    EXPECT_TRUE(Sessao.Marcada(1, 1));
    Sessao.Alternar(1, 1);
    EXPECT_EQ(Sessao.Board()->GetState(1, 1), csBlack);
    EXPECT_FALSE(Sessao.Marcada(1, 1));

    // Undo takes marks back step by step, with the shading.
    EXPECT_EQ(
        Sessao.Desfazer(),
        TLinhas{"Jogada desfeita: a célula da linha 2, coluna 2 voltou a ser branca marcada."});
    EXPECT_TRUE(Sessao.Marcada(1, 1));
    EXPECT_EQ(Sessao.Desfazer(),
              TLinhas{"Marca desfeita: a célula da linha 2, coluna 2 voltou a ser preta."});
    EXPECT_FALSE(Sessao.Marcada(1, 1));

    // Saved with the game; read back; a reader of the puzzle alone reads the same puzzle.
    Sessao.AlternarMarca(3, 3);
    // The clock moves only after play has been allowed, and the whole step of 83000 ms is what the
    // reopened game must report.
    Sessao.DefinirPodeJogar(true);
    Agora += 83000;
    const std::string ficheiro = (Pasta / "marcas.obx").string();
    Sessao.Guardar(ficheiro);
    EXPECT_FALSE(Sessao.HaJogadasPorGravar());
    // A second session has none of the first one's memory, so what it knows of marks and time can
    // only come from the file.
    TJogo outra(Engine);
    outra.Abrir(ficheiro);
    EXPECT_TRUE(outra.Marcada(3, 3));
    EXPECT_FALSE(outra.Marcada(0, 0));
    EXPECT_EQ(outra.TempoJogado(), 83000);
    EXPECT_FALSE(outra.HaJogadasPorGravar());
    TOmbrixDificuldade nivel = odMedio;
    // The reader of the puzzle alone sees the black at (1, 1) and a plain white cell at (3, 3),
    // where the game has its mark.
    const auto soPuzzle = Engine.CarregarFicheiro(ficheiro, nivel);
    EXPECT_EQ(EstadosDe(*soPuzzle), "WWWW/WBWW/WWWW/WWWW");
}

TEST(FicheiroJogo, AGameWithoutMarksIsWrittenAsThePuzzleAloneAndADamagedSectionIsIgnored) {
    const auto board = CriarTabuleiroExemplo();
    TExtrasJogo extras;
    extras.TempoMs = 5000;
    extras.Dicas = 2;
    // Time and hints alone do not bring in the game's section: with no marks they are left out and
    // the text equals the puzzle's.
    EXPECT_EQ(TextoJogoObx(*board, odFacil, extras), TextoFicheiroObx(*board, odFacil));
    extras.Marcas.assign(16, false);
    // Index 6 is row 1, column 2, which gives the row ". . M ." that the cases below look for and
    // damage.
    extras.Marcas[6] = true;
    const std::string texto = TextoJogoObx(*board, odFacil, extras);
    // The game's section comes after the complete text of the puzzle, so the puzzle part is the
    // same with or without it.
    ASSERT_EQ(texto.rfind(TextoFicheiroObx(*board, odFacil), 0), 0u);
    const TExtrasJogo lidas = LerExtrasJogo(texto, 4);
    EXPECT_EQ(lidas.Marcas, extras.Marcas);
    EXPECT_EQ(lidas.TempoMs, 5000);
    EXPECT_EQ(lidas.Dicas, 2);

    // The lambdas are called on the spot; each edits its own copy of the good text, so the damage
    // in one case does not reach the next.
    struct Caso {
        const char* Nome;
        std::string Estragado;
    } const casos[] = {
        {"cut short", texto.substr(0, texto.size() - 20)},
        {"a row too short",
         [&] {
             std::string t = texto;
             // The 7 is the length of ". . M .". If the row were written in another way, find
             // would return npos and replace would throw, so these cases depend on the exact
             // layout.
             t.replace(t.find(". . M ."), 7, ". M");
             return t;
         }()},
        {"a letter",
         [&] {
             std::string t = texto;
             t.replace(t.find(". . M ."), 7, ". . X .");
             return t;
         }()},
        {"a negative time",
         [&] {
             std::string t = texto;
             // Replaces the ten characters of "TEMPO=5000"; the marks stay well formed, and they
             // must be refused along with the time.
             t.replace(t.find("TEMPO=5000"), 10, "TEMPO=-50");
             return t;
         }()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const TExtrasJogo estragadas = LerExtrasJogo(caso.Estragado, 4);
        // One damaged part discards the whole section: a bad row also loses the time, and a bad
        // time also loses the marks.
        EXPECT_TRUE(estragadas.Marcas.empty());
        EXPECT_EQ(estragadas.TempoMs, 0);
        TOmbrixDificuldade nivel = odMedio;
        EXPECT_NO_THROW(LerFicheiroObx(caso.Estragado, nivel)); // the puzzle still opens
    }
}

TEST_F(Ajudas, AStrokeIsOneStepOfTheHistory) {
    // The cells painted between ComecarTraco and AcabarTraco are recorded together when undone,
    // redone and counted.
    Sessao.ComecarTraco();
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 1}, {0, 2}})
        EXPECT_TRUE(Sessao.PintarNoTraco(r, c, csBlack));
    // Painting a cell in the colour it has reports false and adds nothing, so the sentence below
    // still counts 3 cells.
    EXPECT_FALSE(Sessao.PintarNoTraco(0, 2, csBlack)); // already so
    Sessao.AcabarTraco();
    EXPECT_EQ(Estados(), "BBBW/WWWW/WWWW/WWWW");
    EXPECT_EQ(Sessao.Desfazer(), TLinhas{"Traço desfeito: 3 células voltaram ao que eram."});
    EXPECT_EQ(Estados(), "WWWW/WWWW/WWWW/WWWW");
    EXPECT_EQ(Sessao.Refazer(), TLinhas{"Traço refeito: 3 células pintadas outra vez."});
    EXPECT_EQ(Sessao.Desfazer().size(), 1u);
    // The undo just before took back the whole stroke; a step kept for each cell would leave
    // something to undo here.
    EXPECT_EQ(Sessao.Desfazer(), TLinhas{"Não há jogadas para desfazer."});
}

TEST_F(Ajudas, TheMoveThatCompletesThePuzzleIsNoticed) {
    struct Caso {
        const char* Nome;
        // The move that takes the board from three of the four blacks to the solved puzzle. In the
        // mark case (3, 3) is blackened first, so that adding (3, 2) does not yet solve it and
        // whitening (3, 3) does. In the hint case (3, 2) is the one black still to find, so the
        // hint must paint that cell.
        std::function<void(TJogo&)> Ultima;
    } const casos[] = {
        {"a toggle", [](TJogo& j) { j.Alternar(3, 2); }},
        {"a stroke",
         [](TJogo& j) {
             j.ComecarTraco();
             j.PintarNoTraco(3, 2, csBlack);
             j.AcabarTraco();
         }},
        {"a hint", [](TJogo& j) { j.Dica(); }},
        {"a mark that whitens a black too many",
         [](TJogo& j) {
             j.Alternar(3, 3);
             j.Alternar(3, 2);
             EXPECT_FALSE(j.AcabouDeResolver());
             j.AlternarMarca(3, 3);
         }},
        {"a redo",
         [](TJogo& j) {
             j.Alternar(3, 2);
             j.Desfazer();
             j.Refazer();
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // The session is shared by the cases, so each starts by adopting a new board; otherwise
        // the blacks of the last case would be toggled back to white.
        Sessao.Adoptar(CriarTabuleiroExemplo(), odFacil);
        for (const auto& [r, c] : {std::pair{0, 1}, {1, 3}, {2, 0}})
            Sessao.Alternar(r, c);
        Sessao.AlternarMarca(0, 0); // a mark is white: it does not stand in the way
        EXPECT_FALSE(Sessao.AcabouDeResolver());
        caso.Ultima(Sessao);
        // Checked without calling Verificar: the move itself has to notice that the board is
        // complete.
        EXPECT_TRUE(Sessao.AcabouDeResolver());
        EXPECT_EQ(Sessao.Estado(), gsSolved);
        // Holds for the hint case as well: once the puzzle is solved, its hint is no longer on
        // show.
        EXPECT_EQ(Sessao.DicaVisivel(), nullptr);
    }
    // The hint case came earlier; the count read here belongs to the last puzzle adopted, where no
    // hint was asked for.
    EXPECT_EQ(Sessao.DicasUsadas(), 0);
}

// The example's numbers: 2213 / 1233 / 4142 / 4311. Shown only when asked, and only what is
// certainly wrong: every unsolved puzzle repeats numbers among cells not yet decided.
TEST_F(Ajudas, TheCellsThatBreakARuleAreShownOnlyWhenAskedAndOnlyWhenCertain) {
    // The first row starts with two 2s, yet with no black and no mark on the board nothing is
    // certain, so all 16 cells must look normal.
    Sessao.DefinirAjudas({.ErrosAoJogar = true});
    for (std::int32_t i = 0; i < 16; ++i)
        EXPECT_EQ(Sessao.Aspecto(i / 4, i % 4), acNormal) << i;
    // The aid is switched off while the mistakes are made, so that the next check can show that
    // they stay hidden.
    Sessao.DefinirAjudas({});
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 1}, {3, 3}})
        Sessao.Alternar(r, c);
    for (const auto& [r, c] : {std::pair{1, 2}, {1, 3}, {0, 2}, {3, 2}, {1, 1}})
        Sessao.AlternarMarca(r, c);
    EXPECT_EQ(Sessao.Aspecto(0, 0), acNormal);
    // Switching the aid on shows the conflicts already on the board, without waiting for another
    // move.
    Sessao.DefinirAjudas({.ErrosAoJogar = true});
    struct Caso {
        int Row, Col;
        TAspectoCelula Aspecto;
    } const casos[] = {
        {0, 0, acConflito}, {0, 1, acConflito}, // two black neighbours
        {1, 2, acConflito}, {1, 3, acConflito}, // two 3s marked white in a row
        {0, 2, acConflito}, {3, 2, acConflito}, // two 1s marked white in a column
        {1, 1, acNormal},                       // a marked 2 alone
        {0, 3, acNormal},                       // a 3 not marked, below a marked 3
        {3, 3, acNormal},                       // a black cell with no black beside
    };
    // Row and column are printed side by side when a case fails: "12" is the cell (1, 2).
    for (const Caso& caso : casos)
        EXPECT_EQ(Sessao.Aspecto(caso.Row, caso.Col), caso.Aspecto) << caso.Row << caso.Col;
    // A white cell cut off from the others.
    Sessao.Alternar(0, 0);
    // Cell (0, 0) is white again, and its two neighbours, (0, 1) and (1, 0), are now black, which
    // cuts it off. The black at (0, 1) has lost its black neighbour, so it returns to normal.
    Sessao.Alternar(1, 0);
    EXPECT_EQ(Sessao.Aspecto(0, 0), acConflito);
    EXPECT_EQ(Sessao.Aspecto(0, 1), acNormal);
    Sessao.DefinirAjudas({});
    EXPECT_EQ(Sessao.Aspecto(0, 0), acNormal);
}

// Milliseconds are cut off, not rounded: 999 is still "0:00" and 3599999 is "59:59". Minutes take
// a leading zero only once there are hours: 36061000 ms is 10 hours, 1 minute and 1 second,
// "10:01:01".
TEST(Relogio, ShowsMinutesAndSecondsThenHours) {
    const std::pair<long long, const char*> casos[] = {
        {0, "0:00"},        {999, "0:00"},        {61000, "1:01"},
        {3599999, "59:59"}, {3600000, "1:00:00"}, {36061000, "10:01:01"},
    };
    for (const auto& [ms, texto] : casos)
        EXPECT_EQ(TempoRelogio(ms), texto) << ms;
}

TEST(Estatisticas, BestMedianAndUnaidedPerSizeAndLevelAndADamagedRecordRefused) {
    TEstatisticas estatisticas;
    estatisticas.Juntar({9, odMedio, 300000, 0, false});
    estatisticas.Juntar({9, odMedio, 100000, 2, false});
    estatisticas.Juntar({9, odMedio, 200000, 0, true});
    estatisticas.Juntar({9, odMedio, 500000, 0, false});
    estatisticas.Juntar({15, odMedio, 50000, 0, false});
    estatisticas.Juntar({9, odFacil, 40000, 0, false}); // same size, another level
    estatisticas.Juntar({9, odDificil, 900000, 5, false});
    // The figures below are read from the copy that went through text, so they also check that
    // writing and reading lose nothing.
    const TEstatisticas lidas = TEstatisticas::Ler(estatisticas.Texto());
    const TResumoEstatisticas resumo = lidas.Resumo(9, odMedio);
    EXPECT_EQ(resumo.Resolvidos, 4);
    // Of the four games at this size and level, the unaided ones are those with 0 in the fourth
    // place and false in the fifth: 300000 and 500000.
    EXPECT_EQ(resumo.SemAjuda, 2);
    // The best time is that of a game with 2 in the fourth place: games with help count for the
    // best and the median.
    EXPECT_EQ(resumo.MelhorMs, 100000);
    // In order the times are 100000, 200000, 300000 and 500000. With an even number the median is
    // the mean of the middle two: (200000 + 300000) / 2 = 250000.
    EXPECT_EQ(resumo.MedianaMs, 250000);
    EXPECT_EQ(lidas.Resumo(9, odFacil).Resolvidos, 1);
    EXPECT_EQ(lidas.Resumo(9, odFacil).MelhorMs, 40000);
    EXPECT_EQ(lidas.Resumo(7, odFacil).Resolvidos, 0);
    // With no games on record the best time is -1, which no real time can be.
    EXPECT_EQ(lidas.Resumo(7, odFacil).MelhorMs, -1);

    // One bad line is enough to refuse the whole record: an empty text, missing fields, a second
    // field of 7, a field too many and a wrong first line each make Ler throw.
    for (const char* estragado :
         {"", "OMBRIX-ESTATISTICAS 1\n9 1 100\n", "OMBRIX-ESTATISTICAS 1\n9 7 100 0 0\n",
          "OMBRIX-ESTATISTICAS 1\n9 1 100 0 0 extra\n", "lixo\n"})
        EXPECT_THROW(TEstatisticas::Ler(estragado), EOmbrixFicheiro) << estragado;
}

// A black shown wrong by "Verificar" and then marked white is no longer shown wrong.
TEST_F(Ajudas, AWrongBlackMarkedWhiteLosesItsRed) {
    // Cell (3, 3) is white in the solution, so this black is a mistake that Verificar will colour.
    Sessao.Alternar(3, 3);
    Sessao.Verificar();
    ASSERT_EQ(Sessao.Aspecto(3, 3), acErrada);
    Sessao.AlternarMarca(3, 3);
    EXPECT_EQ(Sessao.Aspecto(3, 3), acNormal);
}

TEST_F(Ajudas, ACheckpointIsComeBackToInOneStepThatUndoTakesBack) {
    EXPECT_EQ(
        Sessao.VoltarAoPonto(),
        TLinhas{"Não há ponto marcado: use \"Marcar ponto\" antes de arriscar uma hipótese."});
    Sessao.Alternar(0, 1);
    // Taken with (0, 1) already black, so that cell belongs to the checkpoint and must survive the
    // return to it.
    Sessao.MarcarPonto();
    Sessao.Alternar(2, 2);
    Sessao.AlternarMarca(3, 3);
    // A cell counts as changed through its shading, as (2, 2), or through its mark alone, as (3,
    // 3).
    EXPECT_TRUE(Sessao.MudouDesdeOPonto(2, 2));
    EXPECT_TRUE(Sessao.MudouDesdeOPonto(3, 3));
    EXPECT_FALSE(Sessao.MudouDesdeOPonto(0, 1));
    EXPECT_EQ(Sessao.VoltarAoPonto(), TLinhas{"De volta ao ponto marcado: 2 células repostas."});
    EXPECT_EQ(Estados(), "WBWW/WWWW/WWWW/WWWW");
    EXPECT_FALSE(Sessao.Marcada(3, 3));
    // Going back when nothing differs records no step; the undo that follows would otherwise take
    // back an empty return and not the real one.
    EXPECT_EQ(Sessao.VoltarAoPonto(), TLinhas{"O tabuleiro já está no ponto marcado."});
    EXPECT_EQ(Sessao.Desfazer(),
              TLinhas{"Regresso ao ponto desfeito: 2 células como estavam antes."});
    EXPECT_EQ(Estados(), "WBWW/WWWW/WWBW/WWWW");
    // The undo restores the mark as well as the black, so the two cells counted in the sentence
    // are both back.
    EXPECT_TRUE(Sessao.Marcada(3, 3));
}

// Each kind of hint in three stages, each saying something new: where to look; the rule at work,
// with the cells it leans on outlined but not the hint's own cell; then that cell, painted.
TEST_F(Ajudas, AGradedHintSaysWhereThenTheRuleThenPaints) {
    struct Caso {
        const char* Nome;
        const char* Valores;
        const char* Solucao;
        // The cell that the hint leads to and finally paints. In the first case it is (2, 2): row
        // 3 reads 3344 and its last 4 must stay white, so the 4 beside it has to be black.
        TCelula Celula;
        // A row of -1 means that the case has no such cell to check. In the last case the hint
        // looks at column 3 while this cell, (0, 3), lies in column 4, so it can be outlined only
        // when the rule is explained.
        TCelula Apoio; // outlined from the second stage on, outside the first one's region
        const char* Onde;
        const char* Regra;
    } const casos[] = {
        {"a duplicate in a row",
         "2112 4213 3344 3423",
         "BWBW WWWW BWBW WWWB",
         {2, 2},
         {-1, -1},
         "Olhe para a linha 3: há lá uma célula que tem de ser preta.",
         "A célula da linha 3, coluna 4 tem o 4 e tem de ficar branca: nenhum outro 4 desta linha "
         "pode ficar branco."},
        {"a pair in a column",
         "23451 14523 35142 21345 24513",
         "BWWWW WWWWW WWWWW WWWWW WWWWW",
         {0, 0},
         {-1, -1},
         "Olhe para a coluna 1: há lá uma célula que tem de ser preta.",
         "As células da linha 4, coluna 1 e da linha 5, coluna 1 são vizinhas e têm ambas o 2: "
         "uma delas é o 2 branco desta coluna, e nenhum outro 2 aí pode ficar branco."},
        {"a black settled by contradiction",
         "3243 2133 4421 4411",
         "BWWW WWWB WBWW BWWB",
         {3, 3},
         {-1, -1},
         "Olhe para a linha 4: há lá uma célula que tem de ser preta.",
         "Aqui as regras simples não chegam: há na zona indicada uma célula que, suposta branca, "
         "leva as regras a uma contradição nas células contornadas."},
        {"a rule leaning on a white settled by contradiction",
         "2213 1233 4142 4311",
         "WBWW WWWB BWWW WWBW",
         {3, 2},
         {0, 3},
         "Olhe para a coluna 3: há lá uma célula que tem de ser preta.",
         "A célula da linha 1, coluna 3 tem o 1 e tem de ficar branca: nenhum outro 1 desta "
         "coluna pode ficar branco."},
    };
    Sessao.DefinirAjudas({.DicasGraduais = true});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Sessao.Adoptar(PuzzleDeTexto(caso.Valores, caso.Solucao), odFacil);
        // The shading before any hint; the first two stages must leave it alone, and one undo
        // after the third must bring it back.
        const std::string limpo = Estados();
        const auto [r, c] = caso.Celula;

        EXPECT_EQ(Sessao.Dica(), TLinhas{caso.Onde});
        if (caso.Apoio.Row >= 0) {
            // The first stage names a region and gives no reason yet, so the supporting cell is
            // not outlined.
            EXPECT_EQ(Sessao.Aspecto(caso.Apoio.Row, caso.Apoio.Col), acNormal);
        }
        // Asking again with no move in between goes on to the next stage of the same hint.
        EXPECT_EQ(Sessao.Dica(), TLinhas{caso.Regra});
        EXPECT_EQ(Estados(), limpo);
        EXPECT_FALSE(Sessao.HaJogadasPorGravar());
        EXPECT_EQ(Sessao.DicaVisivel(), nullptr); // nothing for the window to point at yet
        // The rule is stated without giving the answer away: the hint's own cell is not
        // highlighted at this stage.
        EXPECT_NE(Sessao.Aspecto(r, c), acDica);
        if (caso.Apoio.Row >= 0) {
            EXPECT_EQ(Sessao.Aspecto(caso.Apoio.Row, caso.Apoio.Col), acRelacionada);
        }

        const TLinhas pinta = Sessao.Dica();
        ASSERT_EQ(pinta.size(), 1u);
        // Pins the start of the sentence, with the cell named from the table; the reason that
        // follows it may vary from case to case.
        EXPECT_EQ(pinta[0].rfind("A célula da " + NomeCelula(r, c) + " tem de ser preta", 0), 0u)
            << pinta[0];
        EXPECT_EQ(Sessao.Board()->GetState(r, c), csBlack);
        EXPECT_EQ(Sessao.Aspecto(r, c), acDica);
        Sessao.Desfazer(); // painted as one step
        EXPECT_EQ(Estados(), limpo);
    }
    // A move in between starts the grading over.
    Sessao.Dica();
    Sessao.Alternar(3, 3);
    EXPECT_EQ(Sessao.Dica().front().rfind("Olhe para a ", 0), 0u);
}

TEST_F(Ajudas, MistakesFirstNamesAWrongBlackAndTheRuleItBreaks) {
    Sessao.Alternar(0, 0); // white in the solution, beside the black (0, 1)
    Sessao.Alternar(0, 1);
    // With this option the hint looks for a wrong black before it offers a new cell. Both blacks
    // touch, but only (0, 0) is white in the solution, so that is the one named.
    Sessao.DefinirAjudas({.ErrosPrimeiro = true});
    EXPECT_EQ(Sessao.Dica(), TLinhas{"A célula da linha 1, coluna 1 não devia ser preta: na "
                                     "solução é branca. E toca na preta da linha 1, coluna 2, o "
                                     "que a regra não deixa."});
    EXPECT_EQ(Sessao.Aspecto(0, 0), acErrada);
    // The neighbour is black in the solution too; it is outlined as part of the reason, not as a
    // mistake.
    EXPECT_EQ(Sessao.Aspecto(0, 1), acRelacionada);
    EXPECT_EQ(Estados(), "BBWW/WWWW/WWWW/WWWW"); // nothing painted
}
