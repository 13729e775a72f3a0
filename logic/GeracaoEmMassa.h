// Many games at once: the k-th (counted from 1) made with seed ASemente + k - 1, exactly as one
// generation with that seed makes it, whatever the number of threads the work is spread over.
#pragma once

#include "logic/Gerador.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct TJogoGerado {
    std::int32_t Numero = 0; // k, from 1
    std::uint64_t Semente = 0;
    std::unique_ptr<TOmbrixBoard> Board; // none when no puzzle was found
    TOmbrixResultadoGeracao Resultado;
};

// Generates AQuantidade games over AFios threads (at least one) and hands each to AEntregar on
// the calling thread, in the order of k. Stops at the first game without a puzzle, or when
// AEntregar returns false: no later game is handed over. True when every game was handed over and
// taken.
bool GerarEmMassa(std::int32_t ATamanho, std::optional<TOmbrixDificuldade> ANivel,
                  std::uint64_t ASemente, std::int32_t AQuantidade, std::int32_t AFios,
                  const std::function<bool(TJogoGerado&)>& AEntregar);
