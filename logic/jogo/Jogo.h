// The game session: the puzzle being played and every command of the window on it, without a
// window. Each command changes the session and returns the lines the information box shows; the
// window draws, forwards input and asks its questions, and keeps no game state of its own.
#pragma once

#include "logic/ficheiros/Importar.h"
#include "logic/jogo/Fachada.h"
#include "logic/jogo/FicheiroJogo.h"
#include "logic/jogo/Historico.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

enum TGameState : std::uint8_t { gsPlaying, gsSolutionShown, gsSolved };

// How a cell is drawn besides its colour; acConflito, a cell that breaks a rule now (shown only
// when the player asks for errors as they play).
enum TAspectoCelula : std::uint8_t { acNormal, acErrada, acDica, acRelacionada, acConflito };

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

class TJogo {
public:
    explicit TJogo(TOmbrixEngine& AEngine) : FEngine(AEngine) {}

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
    // The time played, kept by the window's clock and saved with the game.
    std::int64_t TempoJogado() const { return FExtras.TempoMs; }
    void DefinirTempoJogado(std::int64_t AMilissegundos) { FExtras.TempoMs = AMilissegundos; }
    // A checkpoint before a guess: the board as it stands now, to come back to in one step
    // (which undo takes back). The cells changed since stand out.
    void MarcarPonto();
    bool TemPonto() const { return FPonto.has_value(); }
    bool MudouDesdeOPonto(std::int32_t ARow, std::int32_t ACol) const;
    TLinhas VoltarAoPonto();
    // The cells that break a rule as the board stands, marks counting as white (row-major).
    std::vector<bool> Conflitos() const;
    // Shows the cells that break a rule as acConflito, updated after every change.
    void MostrarConflitos(bool AMostrar);
    // Graded hints: where to look, then the rule, and only then the cell painted. Mistakes
    // first: a wrong black cell is named, with the rule it breaks, before any new cell.
    void DefinirDicas(bool AGraduais, bool AErrosPrimeiro);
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
    // marks, the time and the hints used go in the file's section for the game in play.
    void Guardar(const std::string& AFicheiro);
    void Abrir(const std::string& AFicheiro);
    // The game as text with that section always, naming the game's own file (the autosave);
    // and back: the game in play again, AFicheiro its own file (empty when none), its moves
    // unsaved against that file's shading.
    std::string TextoEmCurso(const std::string& AFicheiro) const;
    void Retomar(std::string_view ATexto, std::string& AFicheiro);
    // A grid of numbers: played when it has exactly one solution; otherwise the reason, the
    // game kept. A fault of the reading (ALerTexto or the grid) is reported the same way.
    bool Importar(const std::function<std::string()>& ALerTexto, std::string& AMotivo);
    // The same, once the grid has been read and counted: false, the game kept, when it is not
    // a game.
    bool AdoptarImportada(TGrelhaImportada& AGrelha);

private:
    TQuadroJogo Quadro() const;
    void Registar(TTipoPasso ATipo, TQuadroJogo AAntes);
    TLinhas MostrarMudanca(const TMudancaHistorico& AMudanca, bool ARefeita);
    void DepoisDeMudar(const std::vector<std::int32_t>& ACelulas);
    void VerSeResolveu();
    void LimparMarcas();
    std::string OndeOlhar(const TOmbrixDica& ADica);
    TLinhas DicaDeErro();
    void AdoptarComExtras(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade,
                          const TExtrasJogo& AExtras);

    TOmbrixEngine& FEngine;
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
