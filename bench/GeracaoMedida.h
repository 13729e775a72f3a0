// The benchmark's generation loop: every size, Gerar and GerarComDificuldade at each level, over a
// range of seeds, timed in CPU time, with a signature of everything generated. The signature test
// runs the very same loop.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ombrix {

// One size × call over every seed.
struct TLinhaMedida {
    std::int32_t Tamanho = 0;
    std::string Chamada;          // "Gerar" or "ComDificuldade <nível>"
    std::vector<double> TemposMs; // CPU time of each call
    double Puzzles = 0;           // candidates that reached the uniqueness check, summed
    double Tentativas = 0;        // candidate patterns drawn, summed
    double Nos = 0;               // search nodes, summed
    int Falhas = 0;
};

// Runs the loop over seeds APrimeira..AUltima, handing each line to ALinha once it is done, and
// returns the signature: FNV-1a over the numbers and solution of every board and the counters of
// every result. It changes exactly when the generator's output changes.
std::uint64_t CorrerGeracao(std::uint64_t APrimeira, std::uint64_t AUltima,
                            const std::function<void(const TLinhaMedida&)>& ALinha = {});

} // namespace ombrix
