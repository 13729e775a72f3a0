// The game session: the puzzle being played and every command of the window on it, without a
// window. It owns the board, the history and marks, the clock, the game's own file, the hints
// used, the record of a solved game and the game in progress kept in the data folder. Each
// command changes the session and returns the lines the information box shows; what happens
// besides (moves unsaved, the puzzle solved, the clock started or stopped) is told through
// callbacks once the command is done. The window draws, forwards input and asks its questions,
// and keeps no game state of its own.
#pragma once

#include "logic/analise/AspectoCelula.h"
#include "logic/ficheiros/Importar.h"
#include "logic/jogo/Estatisticas.h"
#include "logic/jogo/Fachada.h"
#include "logic/jogo/FicheiroJogo.h"
#include "logic/jogo/FicheirosJogador.h"
#include "logic/jogo/Historico.h"
#include "logic/jogo/RelogioJogo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

enum TGameState : std::uint8_t { gsPlaying, gsSolutionShown, gsSolved };

// The lines of the information box after a command, in order.
using TLinhas = std::vector<std::string>;

// A grid of numbers read and counted, ready to be played: the game when it has exactly one
// solution, else why not (a fault of the reading included).
struct TGrelhaImportada {
    std::unique_ptr<TOmbrixBoard> Board;
    TOmbrixDificuldade Dificuldade = odFacil;
    std::string Motivo;
};

// Reads the grid's text and counts its solutions; touches no session, so it may run on another
// thread while the game goes on.
TGrelhaImportada ImportarGrelha(const std::function<std::string()>& ALerTexto);

class TExplicacaoEmFundo;
struct TExplicacao;

// A puzzle just solved: its time and hints, and why it could not be added to the record, if so.
struct TResolucao {
    std::int64_t Milissegundos = 0;
    std::int32_t Dicas = 0;
    TLinhas Avisos;
};

// The aids of the menu "Opções" that change what the session does.
struct TAjudasJogo {
    // The cells that break a rule shown as acConflito, updated after every change.
    bool ErrosAoJogar = false;
    // Graded hints: where to look, then the rule, and only then the cell painted.
    bool DicasGraduais = false;
    // Mistakes first: a wrong black cell is named, with the rule it breaks, before any new cell.
    bool ErrosPrimeiro = false;
};

// Whoever shows the session listens here; any may be left empty.
struct TOuvintesJogo {
    // A new board on (generated, opened, resumed, imported): every cell is new, and told here only.
    std::function<void()> NovoTabuleiro;
    // The cells of the board on whose look changed (row-major): colour, outline, mark.
    std::function<void(const std::vector<std::int32_t>&)> Celulas;
    std::function<void(bool)> Modificado; // moves unsaved against the game's file, or none
    std::function<void(const TResolucao&)> Resolvido; // the move that completed the puzzle
    std::function<void(bool)> Relogio;                // the clock started or stopped
};

class TJogo {
public:
    // AFicheiros: the data folder where the game in progress and the record are kept; without
    // it, nothing is kept. AAgora: the clock's time source (the tests').
    explicit TJogo(TOmbrixEngine& AEngine, std::unique_ptr<TFicheirosJogador> AFicheiros = {},
                   TRelogioJogo::TAgora AAgora = {});
    ~TJogo();
    TJogo(const TJogo&) = delete;
    TJogo& operator=(const TJogo&) = delete;

    void DefinirOuvintes(TOuvintesJogo AOuvintes) { FOuvintes = std::move(AOuvintes); }

    // At start: takes the game in progress for this session and, with ARetomar, plays it again.
    // False when it was not taken back: none, or held by another session (which this one then
    // never touches), or damaged (then removed); AAvisos says what the player should know. A file
    // that cannot be read is left as it is.
    bool Comecar(bool ARetomar, TLinhas& AAvisos);

    // A new puzzle on screen (generated, opened or imported): playing, no marks, no history, and
    // its shading counts as saved.
    void Adoptar(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade);

    const TOmbrixBoard* Board() const { return FBoard.get(); }
    TOmbrixDificuldade Dificuldade() const { return FDificuldade; }
    TGameState Estado() const { return FEstado; }
    TAspectoCelula Aspecto(std::int32_t ARow, std::int32_t ACol) const;
    // Black as shown: the solution's while it is shown, else the player's.
    bool PretaVisivel(std::int32_t ARow, std::int32_t ACol) const;
    // The hint on screen, when its outlines show.
    const TOmbrixDica* DicaVisivel() const { return FDicaVisivel ? &FDica : nullptr; }

    // The shading or the marks differ from the ones last saved or opened.
    bool HaJogadasPorGravar() const;
    // A mark of a cell known to be white: the player's note, white for every rule.
    bool Marcada(std::int32_t ARow, std::int32_t ACol) const;
    const TMarcas& Marcas() const { return FMarcas; }
    // The last command completed the puzzle: it is solved now, its hint's outlines gone.
    bool AcabouDeResolver() const { return FAcabouDeResolver; }
    std::int32_t DicasUsadas() const { return FExtras.Dicas; }
    bool SolucaoVista() const { return FExtras.SolucaoVista; }
    // The time played, saved with the game. The clock runs while a board is in play and not
    // solved, and the view says the player can play (not minimised, no question open).
    std::int64_t TempoJogado() const { return FRelogio.Milissegundos(); }
    void DefinirPodeJogar(bool APodeJogar);
    bool RelogioACorrer() const { return FRelogio.ACorrer(); }
    // The game's own file, where "Guardar" writes (the path's bytes); empty when it has none.
    const std::string& Ficheiro() const { return FFicheiro; }
    // The explained solution of the puzzle on the board, worked out once in the background.
    std::shared_ptr<TExplicacaoEmFundo> Explicacao() const { return FExplicacao; }
    // The game in progress written to the data folder; nothing for a solved game or a session
    // that does not hold it. Raises EOmbrixSistema.
    void GuardarEmCurso();
    // The game in progress let go, at the end of a run: written no more by this session, free for
    // the next to take.
    void LargarEmCurso();
    // The record of solved games as it is on disk; AAvisos says when it had to be set aside.
    TEstatisticas Estatisticas(TLinhas& AAvisos) const;
    // A checkpoint before a guess: the board as it stands now, to come back to in one step
    // (which undo takes back). The cells changed since stand out.
    void MarcarPonto();
    bool TemPonto() const { return FPonto.has_value(); }
    bool MudouDesdeOPonto(std::int32_t ARow, std::int32_t ACol) const;
    TLinhas VoltarAoPonto();
    // The cells that break a rule as the board stands, marks counting as white (row-major).
    std::vector<bool> Conflitos() const;
    // The aids the player turned on, all at once.
    void DefinirAjudas(const TAjudasJogo& AAjudas);
    // The player may change the shading: a board is on screen and its solution is hidden.
    bool PodeMudarSombreado() const { return FBoard && FEstado != gsSolutionShown; }

    // Play: each returns whether the shading changed (toggle) or the box's lines.
    bool Alternar(std::int32_t ARow, std::int32_t ACol);
    // White, marked white, white again; a black cell becomes marked white.
    bool AlternarMarca(std::int32_t ARow, std::int32_t ACol);
    // A stroke of the mouse: every cell passed takes AEstado (black, or white without mark),
    // and the whole stroke is one step of the history.
    void ComecarTraco();
    bool PintarNoTraco(std::int32_t ARow, std::int32_t ACol, TCellState AEstado);
    void AcabarTraco();
    TLinhas Desfazer();
    TLinhas Refazer();
    TLinhas AlternarSolucao();
    TLinhas Verificar();
    TLinhas Limpar();
    TLinhas Dica();

    // Files: each raises what the engine or the reader raises, the session unchanged. The
    // marks, the time and the hints used go in the file's section for the game in play; the
    // file becomes the game's own.
    void Guardar(const std::string& AFicheiro);
    void Abrir(const std::string& AFicheiro);
    // The same without a path, for a view that keeps no files (a web page): the text Guardar
    // would write, the game counting as saved from then on; and a game from such a text, with no
    // file of its own. AbrirTexto raises EOmbrixFicheiro, the session unchanged.
    std::string GuardarTexto();
    void AbrirTexto(std::string_view ATexto);
    // The game as text with that section always, naming the game's own file (the autosave);
    // and back: the game in play again with its own file (none when it is gone), its moves
    // unsaved against that file's shading.
    std::string TextoEmCurso() const;
    void Retomar(std::string_view ATexto);
    // A grid of numbers: played when it has exactly one solution; otherwise the reason, the
    // game kept. A fault of the reading (ALerTexto or the grid) is reported the same way.
    bool Importar(const std::function<std::string()>& ALerTexto, std::string& AMotivo);
    // The same, once the grid has been read and counted: false, the game kept, when it is not
    // a game.
    bool AdoptarImportada(TGrelhaImportada& AGrelha);

private:
    TQuadroJogo Quadro() const;
    // The game's section as a file keeps it: the marks, the time and the hints as they stand.
    TExtrasJogo ExtrasAGravar() const;
    void Registar(TTipoPasso ATipo, TQuadroJogo AAntes);
    TLinhas MostrarMudanca(const TMudancaHistorico& AMudanca, bool ARefeita);
    void DepoisDeMudar(const std::vector<std::int32_t>& ACelulas);
    void VerSeResolveu();
    void LimparMarcas();
    std::string OndeOlhar(const TOmbrixDica& ADica);
    std::string MostrarRegra(const TOmbrixDica& ADica);
    // The puzzle's explanation for a hint, from the one worked out in the background.
    TFonteExplicacao Explicada() const;
    TLinhas DicaDeErro();
    void AdoptarComExtras(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade,
                          const TExtrasJogo& AExtras);
    // Once a command is done: the clock set running or not, the record of a solved game kept,
    // and the listeners told what changed.
    void Avisar();
    std::vector<std::uint8_t> Vista() const;
    // Calls Avisar when a command returns, whichever way.
    class TAvisoNoFim {
    public:
        explicit TAvisoNoFim(TJogo& AJogo) : FJogo(AJogo) {}
        ~TAvisoNoFim() { FJogo.Avisar(); }
        TAvisoNoFim(const TAvisoNoFim&) = delete;
        TAvisoNoFim& operator=(const TAvisoNoFim&) = delete;

    private:
        TJogo& FJogo;
    };
    void ContarResolucao();

    TOmbrixEngine& FEngine;
    std::unique_ptr<TFicheirosJogador> FFicheiros;
    TOuvintesJogo FOuvintes;
    TRelogioJogo FRelogio;
    bool FPodeJogar = false;
    std::string FFicheiro;
    std::shared_ptr<TExplicacaoEmFundo> FExplicacao;
    bool FResolucaoContada = false; // the solved game is in the record already
    bool FModificadoAvisado = false;
    bool FResolucaoPorAvisar = false;
    // Each cell's look as last told (colour, look, mark, change since the checkpoint).
    std::vector<std::uint8_t> FVistaAvisada;
    bool FVistaNova = false;
    std::unique_ptr<TOmbrixBoard> FBoard;
    TOmbrixDificuldade FDificuldade = odMedio;
    TGameState FEstado = gsPlaying;
    TOmbrixHistorico FHistorico;
    TQuadroJogo FGravado;
    TMarcas FMarcas;
    TExtrasJogo FExtras;
    std::optional<TQuadroJogo> FAntesDoTraco;
    std::optional<TQuadroJogo> FPonto;
    bool FAcabouDeResolver = false;
    bool FMostrarConflitos = false;
    std::vector<bool> FConflitos; // row-major, while shown
    std::vector<bool> FErradas;   // row-major
    std::vector<bool> FRealce;    // where a graded hint says to look, row-major
    bool FDicasGraduais = false;
    bool FErrosPrimeiro = false;
    std::int32_t FGrauDica = 0; // of the graded hint pending: 0 none, 1 where, 2 the rule
    TOmbrixDica FDicaPendente;
    TOmbrixDica FDica;
    bool FDicaVisivel = false;
};

} // namespace ombrix
