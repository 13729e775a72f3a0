// Many games at once: the k-th (counted from 1) made with seed ASemente + k - 1, exactly as one
// generation with that seed makes it, whatever the number of threads the work is spread over.
#pragma once

#include "logic/geracao/Gerador.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ombrix {

struct TJogoGerado {
    std::int32_t Numero = 0; // k, from 1
    std::uint64_t Semente = 0;
    std::unique_ptr<TOmbrixBoard> Board; // none when no puzzle was found
    TOmbrixResultadoGeracao Resultado;
};

// Makes the k-th game. AParar says the run is over: a game begun may give up, as it is dropped.
using TFazerJogo = std::function<TJogoGerado(std::int32_t ANumero, const TOmbrixCancelar& AParar)>;

// How the run ended: every game handed over, a game without a puzzle, a game the caller refused,
// or the caller's request to stop.
enum TFimMassa : std::uint8_t { fmCompleta, fmSemPuzzle, fmRecusado, fmInterrompida };

// Games made and not yet handed over, at most, for each thread: the threads wait beyond it, so
// that memory stays bounded however much faster they make games than the caller takes them.
inline constexpr std::int32_t JogosEmEsperaPorFio = 4;

// Makes games 1..AQuantidade over AFios threads (at least one), each thread with its own maker from
// ANovoFazedor, and hands each to AEntregar on the calling thread, in the order of k. Stops at the
// first game without a puzzle, when AEntregar returns false, or when AInterromper (asked between
// games and while waiting) says so; no later game is handed over. An exception in a thread stops
// the run too: the games before its game are handed over, then it is raised here, as is one that
// AEntregar raises, once the threads have ended.
TFimMassa DistribuirJogos(std::int32_t AQuantidade, std::int32_t AFios,
                          const std::function<TFazerJogo()>& ANovoFazedor,
                          const std::function<bool(TJogoGerado&)>& AEntregar,
                          const std::function<bool()>& AInterromper = {});

// The games of a size (and a level, when given) from consecutive seeds, as above.
TFimMassa GerarEmMassa(std::int32_t ATamanho, std::optional<TOmbrixDificuldade> ANivel,
                       std::uint64_t ASemente, std::int32_t AQuantidade, std::int32_t AFios,
                       const std::function<bool(TJogoGerado&)>& AEntregar,
                       const std::function<bool()>& AInterromper = {});

} // namespace ombrix
