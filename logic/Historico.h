// The undo and redo history of the player's shading: each change (a toggle, a hint's cell, a
// whole clearing) is one step, kept as the shading before and after it.
#pragma once

#include "logic/Tabuleiro.h"

#include <deque>
#include <string>
#include <vector>

// The player's states of every cell, row-major.
using TSombreado = std::vector<TCellState>;

// What made a step: the line that reports its undoing names it.
enum TTipoPasso : std::uint8_t { tpJogada, tpDica, tpLimpeza };

// A step undone or redone: its kind and the cells that changed, row-major indexes (empty when
// there was nothing to do).
struct TMudancaHistorico {
    TTipoPasso Tipo = tpJogada;
    std::vector<std::int32_t> Celulas;
};

// The information line after an undo (ARefeito false) or a redo, in the board's new shading.
std::string FraseHistorico(const TMudancaHistorico& AMudanca, const TOmbrixBoard& ABoard,
                           bool ARefeito);

TSombreado SombreadoDe(const TOmbrixBoard& ABoard);

class TOmbrixHistorico {
public:
    // Steps kept for undoing: far more than a game needs, while the memory stays bounded (two
    // shadings a step, at most 450 bytes) however long a session plays.
    static constexpr std::size_t MaximoPassos = 10000;

    // Forgets every step: a new or opened board starts here.
    void Limpar();

    // Records a change from AAntes to ADepois and drops what could be redone, and the oldest step
    // past MaximoPassos. A change that changes nothing is not a step.
    void Registar(TTipoPasso ATipo, TSombreado AAntes, TSombreado ADepois);

    bool PodeDesfazer() const { return !FFeitos.empty(); }
    bool PodeRefazer() const { return !FDesfeitos.empty(); }

    // Puts the board's shading back to before the last step (after the last undone step) and
    // says what changed.
    TMudancaHistorico Desfazer(TOmbrixBoard& ABoard);
    TMudancaHistorico Refazer(TOmbrixBoard& ABoard);

private:
    struct TPasso {
        TTipoPasso Tipo;
        TSombreado Antes;
        TSombreado Depois;
    };

    static std::vector<std::int32_t> Aplicar(TOmbrixBoard& ABoard, const TSombreado& AEstados);
    // Takes the last step of ADe, puts the board's shading back to its AEstados and hands the
    // step to APara: an undo or a redo.
    static TMudancaHistorico Mover(std::deque<TPasso>& ADe, std::deque<TPasso>& APara,
                                   TSombreado TPasso::*AEstados, TOmbrixBoard& ABoard);

    std::deque<TPasso> FFeitos; // the oldest first, dropped past MaximoPassos
    std::deque<TPasso> FDesfeitos;
};
