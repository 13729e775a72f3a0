// The undo and redo history of the player's board: each change (a toggle, a stroke of the
// mouse, a mark, a hint's cell, a whole clearing) is one step, kept as the board before and
// after it. The history keeps a generous number of steps; past it the oldest are dropped.
#pragma once

#include "logic/tabuleiro/Sombreado.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace ombrix {

// What the player has put on the board: shading and marks.
struct TQuadroJogo {
    TSombreado Estados;
    TMarcas Marcas;
    bool operator==(const TQuadroJogo&) const = default;
};

// What made a step: the line that reports its undoing names it.
enum TTipoPasso : std::uint8_t { tpJogada, tpDica, tpLimpeza, tpMarca, tpTraco, tpPonto };

// A step undone or redone: its kind and the cells that changed, row-major indexes (empty when
// there was nothing to do).
struct TMudancaHistorico {
    TTipoPasso Tipo = tpJogada;
    std::vector<std::int32_t> Celulas;
};

// The information line after an undo (ARefeito false) or a redo, in the board's new shading.
std::string FraseHistorico(const TMudancaHistorico& AMudanca, const TOmbrixBoard& ABoard,
                           const TMarcas& AMarcas, bool ARefeito);

TSombreado SombreadoDe(const TOmbrixBoard& ABoard);

class TOmbrixHistorico {
public:
    static constexpr std::size_t MaximoPassos = 10000;

    // Forgets every step: a new or opened board starts here.
    void Limpar();

    // Records a change from AAntes to ADepois and drops what could be redone. A change that
    // changes nothing is not a step.
    void Registar(TTipoPasso ATipo, TQuadroJogo AAntes, TQuadroJogo ADepois);

    bool PodeDesfazer() const { return !FFeitos.empty(); }
    bool PodeRefazer() const { return !FDesfeitos.empty(); }

    // Puts the board's shading and the marks back to before the last step (after the last
    // undone step) and says what changed.
    TMudancaHistorico Desfazer(TOmbrixBoard& ABoard, TMarcas& AMarcas);
    TMudancaHistorico Refazer(TOmbrixBoard& ABoard, TMarcas& AMarcas);

private:
    struct TPasso {
        TTipoPasso Tipo;
        TQuadroJogo Antes;
        TQuadroJogo Depois;
    };

    static std::vector<std::int32_t> Aplicar(TOmbrixBoard& ABoard, TMarcas& AMarcas,
                                             const TQuadroJogo& AQuadro);
    // Takes the last step of ADe, puts the board back to its AQuadro and hands the step to
    // APara: an undo or a redo.
    static TMudancaHistorico Mover(std::deque<TPasso>& ADe, std::deque<TPasso>& APara,
                                   TQuadroJogo TPasso::*AQuadro, TOmbrixBoard& ABoard,
                                   TMarcas& AMarcas);

    std::deque<TPasso> FFeitos;
    std::deque<TPasso> FDesfeitos;
};

} // namespace ombrix
