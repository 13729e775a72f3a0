// The explained solution as a tree to read: the steps in order, a run of one cell's mechanical
// consequences gathered under one item, an assumption's deductions beneath its step, nested as
// they nest, and the player's mistakes first when the walk starts from the player's board; with
// the board each item shows.
#pragma once

#include "logic/analise/Explicacao.h"
#include "logic/analise/ExplicacaoDoJogador.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ombrix {

// Where a step sits: its index among the explanation's steps, then, for a deduction under an
// assumption, its index among that assumption's deductions at each depth.
struct TLugarPasso {
    std::size_t Passo = 0;
    std::vector<std::size_t> Deducoes;

    friend bool operator==(const TLugarPasso&, const TLugarPasso&) = default;
};

enum TTipoNo : std::uint8_t { tnPasso, tnConsequencias, tnErro };

struct TNoExplicacao {
    TTipoNo Tipo = tnPasso;
    // The step's sentence, the run's caption, or the mistake's sentence.
    std::string Frase;
    // A step's place; a run's, its last step's; nothing for a mistake.
    TLugarPasso Lugar;
    // The step's cell, the cell whose consequences the run holds, or the wrong cell.
    TCelula Celula;
    // The colour the step gives, or the colour the player wrongly gave.
    TCellState Cor = csUnset;
    // A mistake's second cell of the rule it breaks, or -1, -1.
    TCelula Outra;
    // A run's steps; a step by contradiction's deductions.
    std::vector<TNoExplicacao> Filhos;
};

// The items of AExplicacao, AErros first. Consecutive steps that follow from one cell alone (the
// neighbours of a black cell made white, the cells with a white cell's number in its row and
// column made black) become one item when there are two or more of them, at every depth.
std::vector<TNoExplicacao> ArvoreExplicacao(const TExplicacao& AExplicacao,
                                            const std::vector<TErroJogador>& AErros = {});

// The step at ALugar, which must exist.
const TPassoExplicado& PassoEm(const TExplicacao& AExplicacao, const TLugarPasso& ALugar);

// The board an item shows. A step's is QuadroDoPasso's; a deduction's, its assumption's board
// as far as that deduction: the assumed cells and the chosen deduction as hints, the earlier
// deductions as related, and the broken rule's cells as wrong at the last one. A run's is its
// last step's with every cell of the run as a hint and the cell they follow from as related. A
// mistake's is the known cells with the wrong cell, and the cell it breaks a rule with, as wrong.
TQuadroPasso QuadroDoNo(const TExplicacao& AExplicacao, const TNoExplicacao& ANo);

} // namespace ombrix
