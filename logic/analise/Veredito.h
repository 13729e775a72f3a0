// Why a puzzle is as hard as it is, in one paragraph that opens its explanation: the level and
// the measures that decided it, how many steps the explanation takes and how many need an
// assumption, and which step is the hardest.
#pragma once

#include "logic/analise/Explicacao.h"
#include "logic/geracao/Gerador.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <string>

namespace ombrix {

struct TVeredito {
    TOmbrixDificuldade Nivel = odFacil;
    TOmbrixMedidasDificuldade Medidas;
    TContagemPassos Contagem;
    // The hardest step by contradiction (0-based), -1 when no step needs one: the deepest
    // assumption, then the longest chain.
    std::int32_t PassoMaisDificil = -1;
    std::int32_t Profundidade = 0; // of its assumption: 2 when one sits inside another
    std::int32_t Cadeia = 0;       // the deductions of its assumption, nested ones included
    std::string Texto;             // begins "Nível:"; empty for numbers without one solution
};

// The verdict on ANumeros' numbers, explained as AExplicacao.
TVeredito VereditoPuzzle(const TOmbrixBoard& ANumeros, const TExplicacao& AExplicacao);

} // namespace ombrix
