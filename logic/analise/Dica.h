// A hint: the earliest black cell of the logic engine's deduction that the player lacks, with
// the cells that force it and the sentence that explains it.
#pragma once

#include "logic/tabuleiro/FraseJogada.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ombrix {

class TOmbrixMotorLogico;
struct TExplicacao;

// The puzzle's explained solution, computed once and handed over when a hint needs it; empty
// (or returning nothing) for one computed on the spot.
using TFonteExplicacao = std::function<std::shared_ptr<const TExplicacao>()>;

struct TOmbrixDica {
    bool Encontrada = false;
    bool Explicada = false;
    TCelula Celula;      // the black cell
    TCelula Relacionada; // the cell that forces it, when the rules explain it
    TCelula Outra;       // the second cell of a pair that forces it
    std::string Frase;
    // The rule at work without naming Celula: a graded hint's second stage, before it paints.
    std::string FraseSemCelula;
    // Settled by contradiction: Relacionada and Outra are the broken rule's cells, and these the
    // assumptions nested inside, with the cells of the rules they break.
    std::vector<TCelula> Encaixadas;
};

// A black cell of the player's that is white in the solution, told as the hint that names mistakes
// first tells it: the sentence, with the rule it breaks when it touches another black cell, and
// that cell (-1, -1 when none).
struct TPretaErrada {
    std::string Frase;
    TCelula Tocada;
};
// The hint for ABoard: the logic engine's deductions first (AMotor runs them), then the explained
// solution's steps; ABoard is read only.
TOmbrixDica DarDica(const TOmbrixBoard& ABoard, TOmbrixMotorLogico& AMotor,
                    const TFonteExplicacao& AExplicacao = {});

TPretaErrada ExplicarPretaErrada(const TOmbrixBoard& ABoard, TCelula ACelula);

} // namespace ombrix
