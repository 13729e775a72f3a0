// ombrix-cli gerar --quantidade: many games written into a folder as puzzle-<k>.obx, one JSON line
// each on standard output, with a count of what was written whenever the run stops early.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ombrix {

struct TPedidoPasta {
    std::int32_t Tamanho = 0;
    std::optional<TOmbrixDificuldade> Nivel;
    std::uint64_t Semente = 0;
    std::int32_t Quantidade = 0;
    std::int32_t Fios = 1;
    std::string Pasta;
    bool Substituir = false; // games already in the folder are replaced rather than a stop
};

// Runs the request and returns the exit code: 0 when every game was written, 1 when the run
// stopped (the reason and the count on stderr), 128 + the signal after SIGINT or SIGTERM.
int GerarNaPasta(const TPedidoPasta& APedido);

} // namespace ombrix
