// Many games at once: the k-th (counted from 1) made with seed ASemente + k - 1, exactly as one
// generation with that seed makes it, whatever the number of threads the work is spread over.
#pragma once

#include "logic/geracao/Gerador.h"

#include <cstddef>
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

// The memory that games made and not yet handed over may take: the threads wait beyond it, so
// that memory stays bounded however much faster they make games than the caller takes them, while
// one slow game leaves the others room to go on (a bound of a few games stalled every thread).
inline constexpr std::size_t MemoriaEmEspera = 4 * 1024 * 1024;

// How many games of side ATamanho fit in MemoriaEmEspera, and never fewer than AFios.
std::int32_t JogosEmEspera(std::int32_t ATamanho, std::int32_t AFios);

// Makes games 1..AQuantidade over AFios threads (at least one), each thread with its own maker from
// ANovoFazedor, and hands each to AEntregar on the calling thread, in the order of k; at most
// AEmEspera games (at least one a thread) are made ahead of the one handed over. Stops at the
// first game without a puzzle, when AEntregar returns false, or when AInterromper (asked between
// games and while waiting) says so; no later game is handed over. An exception in a thread stops
// the run too: the games before its game are handed over, then it is raised here, as is one that
// AEntregar raises, once the threads have ended.
TFimMassa DistribuirJogos(std::int32_t AQuantidade, std::int32_t AFios, std::int32_t AEmEspera,
                          const std::function<TFazerJogo()>& ANovoFazedor,
                          const std::function<bool(TJogoGerado&)>& AEntregar,
                          const std::function<bool()>& AInterromper = {});

// The games of a size (and a level, when given) from consecutive seeds, as above.
TFimMassa GerarEmMassa(std::int32_t ATamanho, std::optional<TOmbrixDificuldade> ANivel,
                       std::uint64_t ASemente, std::int32_t AQuantidade, std::int32_t AFios,
                       const std::function<bool(TJogoGerado&)>& AEntregar,
                       const std::function<bool()>& AInterromper = {});

} // namespace ombrix
