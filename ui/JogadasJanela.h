// The main window's play commands: a cell toggled, marked or painted by a stroke, undo and redo,
// a new puzzle (of the configured size and level, of a number, of the day), the solution, the
// check, clearing, hints, the checkpoint, the options, the cells' size, the configuration and the
// statistics.
#pragma once

#include "logic/jogo/Jogo.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ombrix {

class TFormMain;

class TJogadasJanela {
public:
    // Takes the grid's clicks, keys and strokes.
    explicit TJogadasJanela(TFormMain& AJanela);

    void AlternarCelula(int ARow, int ACol);
    // A right click or ".": the cell marked as white, or its mark taken off.
    void MarcarCelula(int ARow, int ACol);
    void MarcarCelulaActual();
    void Desfazer();
    void Refazer();
    void VerSolucao();
    void Verificar();
    void Limpar();
    void Dica();
    // A checkpoint before a guess, and the way back to it.
    void MarcarPonto();
    void VoltarAoPonto();

    // A new puzzle of the configured size and level, asking first about unsaved moves.
    void Gerar();
    // From a fresh seed, or from ASemente, off the window's thread; asks nothing.
    void GerarNovoPuzzle(std::optional<std::uint64_t> ASemente = std::nullopt);
    // The first puzzle, off the window's thread too but silent: the box shows only the start's
    // messages; an empty board of the configured size when none could be made.
    void GerarPrimeiroPuzzle(const QStringList& AAvisos);
    // The puzzle of a number (the seed the command line takes), or of today's date.
    void PuzzleNumero();
    void PuzzleDoDia();
    void AdoptarTabuleiro(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade);

    // The options of the menu "Opções", read where they are used and given to the session.
    void AplicarOpcoes();
    // Ctrl++, Ctrl+-, Ctrl+0: the cells' size, kept between runs.
    void Aumentar();
    void Diminuir();
    void TamanhoNormal();
    void Configurar();
    void MostrarEstatisticas();
    // The size and level of the next puzzle, as the settings hold them.
    std::int32_t TamanhoConfigurado() const;
    TOmbrixDificuldade NivelConfigurado() const;

private:
    // Generation off the window's thread; ATerminar takes the puzzle (none when cancelled or the
    // budget ran out) and the milliseconds it took.
    void IniciarGeracao(
        std::optional<std::uint64_t> ASemente,
        std::function<void(std::unique_ptr<TOmbrixBoard>, const TOmbrixResultadoGeracao&, qint64)>
            ATerminar);
    // A toggle or a mark of one cell, spoken, then shown as every move is.
    void JogarNaCelula(int ARow, int ACol, bool (TJogo::*AJogada)(std::int32_t, std::int32_t));
    void DefinirZoom(int AZoom);
    void MostrarLegendaSolucao();

    TFormMain& FJanela;
    TJogo& FJogo;
    TCellState FCorDoTraco = csBlack;
};

} // namespace ombrix
