// The game session: the puzzle being played and every command of the window on it, without a
// window. Each command changes the session and returns the lines the information box shows; the
// window draws, forwards input and asks its questions, and keeps no game state of its own.
#pragma once

#include "logic/Fachada.h"
#include "logic/Historico.h"
#include "logic/Importar.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum TGameState : std::uint8_t { gsPlaying, gsSolutionShown, gsSolved };

// How a cell is drawn besides its colour.
enum TAspectoCelula : std::uint8_t { acNormal, acErrada, acDica, acRelacionada };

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

    // The shading differs from the one last saved or opened.
    bool HaJogadasPorGravar() const;
    // The player may change the shading: a board is on screen and its solution is hidden.
    bool PodeMudarSombreado() const { return FBoard && FEstado != gsSolutionShown; }

    // Play: each returns whether the shading changed (toggle) or the box's lines.
    bool Alternar(std::int32_t ARow, std::int32_t ACol);
    TLinhas Desfazer();
    TLinhas Refazer();
    TLinhas AlternarSolucao();
    TLinhas Verificar();
    TLinhas Limpar();
    TLinhas Dica();

    // Files: each raises what the engine or the reader raises, the session unchanged.
    void Guardar(const std::string& AFicheiro);
    void Abrir(const std::string& AFicheiro);
    // A grid of numbers: played when it has exactly one solution; otherwise the reason, the
    // game kept. A fault of the reading (ALerTexto or the grid) is reported the same way.
    bool Importar(const std::function<std::string()>& ALerTexto, std::string& AMotivo);
    // The same, once the grid has been read and counted: false, the game kept, when it is not
    // a game.
    bool AdoptarImportada(TGrelhaImportada& AGrelha);

private:
    TLinhas MostrarMudanca(const TMudancaHistorico& AMudanca, bool ARefeita);
    void DepoisDeMudar(const std::vector<std::int32_t>& ACelulas);
    void LimparMarcas();

    TOmbrixEngine& FEngine;
    std::unique_ptr<TOmbrixBoard> FBoard;
    TOmbrixDificuldade FDificuldade = odMedio;
    TGameState FEstado = gsPlaying;
    TOmbrixHistorico FHistorico;
    TSombreado FGravado;
    std::vector<bool> FErradas; // row-major
    TOmbrixDica FDica;
    bool FDicaVisivel = false;
};
