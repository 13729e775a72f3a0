// The whole solution explained, from the puzzle's numbers alone: the logic engine's deductions in
// their order while the rules decide cells, and, where they stall, a cell settled by contradiction
// (assume the other colour, run the rules, watch a rule break), with a second assumption nested
// inside the first when one is not enough. The known solution is never consulted.
#pragma once

#include "logic/analise/AspectoCelula.h"
#include "logic/geracao/Gerador.h"
#include "logic/tabuleiro/Tabuleiro.h"
#include "logic/tabuleiro/Validador.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ombrix {

struct THipoteseExplicada;

struct TPassoExplicado {
    TCelula Celula;
    TCellState Cor = csUnset;
    std::string Regra; // the rule's short name, or "hipótese"
    std::string Frase;
    std::string FraseSemCelula; // a rule's deduction told without naming the step's cell
    TCelula Relacionada;        // the cells that justify a rule's deduction
    TCelula Outra;
    std::shared_ptr<const THipoteseExplicada> Hipotese; // for a step by contradiction
};

struct THipoteseExplicada {
    TCelula Celula;           // the step's own cell...
    TCellState Cor = csUnset; // ...assumed of the other colour
    std::vector<TPassoExplicado> Deducoes;
    TOmbrixResultadoValidacao Violacao; // the rule the assumption breaks, and its cells
    std::string Contradicao;
};

struct TExplicacao {
    std::int32_t Tamanho = 0;
    std::vector<TPassoExplicado> Passos;
    bool Completa = false;
    // Why there is nothing to explain: the numbers have no solution or more than one (counted
    // first, as an import counts them); empty otherwise.
    std::string Motivo;
    // The cells known before the first step (row-major), for a walk from a board already begun;
    // empty for a walk from the numbers alone.
    std::vector<TCellState> Conhecidas;
};

inline constexpr const char* RegraHipotese = "hipótese";

// The deductions under an assumption counted, nested ones included: how long its chain is.
std::int32_t ComprimentoCadeia(const THipoteseExplicada& AHipotese);

// How many assumptions deep the explanation goes at most: one nested inside another.
inline constexpr std::int32_t ProfundidadeHipoteses = 2;

// Explains the solution of ANumeros' numbers; the board's shading and solution are not read.
// Numbers without exactly one solution get no steps, only the reason.
TExplicacao ExplicarSolucao(const TOmbrixBoard& ANumeros, const TOmbrixCancelar& AParar = {});

// "preta" or "branca".
const char* NomeCor(TCellState ACor);

// How many steps were settled by contradiction, and how many of those needed a nested assumption.
struct TContagemPassos {
    std::int32_t Passos = 0;
    std::int32_t PorContradicao = 0;
    std::int32_t Encaixadas = 0;
};
TContagemPassos ContarPassos(const TExplicacao& AExplicacao);

// The board of a step, as the window and the paper show it, one state and one look a cell
// (row-major): every earlier step applied and this one, the step's cell marked as a hint and the
// cells that justify it as related; for a step by contradiction, the board of its assumption
// instead: the assumed cell marked, its deductions as related, the broken rule's cells as wrong.
struct TQuadroPasso {
    std::vector<TCellState> Estados;
    std::vector<TAspectoCelula> Aspectos;
};
TQuadroPasso QuadroDoPasso(const TExplicacao& AExplicacao, std::size_t AIndice);

// A step by contradiction in one sentence, as a hint gives it: the cell's colour, the assumption,
// its first deductions (nested assumptions in brief too) and the rule it breaks.
std::string ResumoContradicao(const TPassoExplicado& APasso);

// The explanation as text: numbered steps, each assumption's deductions indented beneath its step,
// and a last line that says whether the walk reached the end.
std::vector<std::string> LinhasExplicacao(const TExplicacao& AExplicacao);

// Explains the rest of ANumeros' solution from the cells of AConhecidas (row-major, csUnset for a
// cell not known yet), which are taken as right; the board's own shading is not read.
// AParar, asked now and then, ends the walk early: what it gives then is to be thrown away.
TExplicacao ExplicarDesde(const TOmbrixBoard& ANumeros, const std::vector<TCellState>& AConhecidas,
                          const TOmbrixCancelar& AParar = {});

} // namespace ombrix
