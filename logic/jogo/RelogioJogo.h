// The clock of the game in play: milliseconds played, which run only while the session says the
// player can play. It reads a monotonic clock of its own unless another is given (the tests').
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace ombrix {

class TRelogioJogo {
public:
    // Monotonic milliseconds.
    using TAgora = std::function<std::int64_t()>;

    explicit TRelogioJogo(TAgora AAgora = {});

    // Starts over from AMilissegundos, stopped.
    void Recomecar(std::int64_t AMilissegundos);
    void Correr(bool ALigar);
    bool ACorrer() const { return FDesde.has_value(); }
    // Never past TempoMaximoJogo, so that a time read from a file cannot overflow as it runs.
    std::int64_t Milissegundos() const;

private:
    TAgora FAgora;
    std::int64_t FBase = 0;
    std::optional<std::int64_t> FDesde; // while running: when it last started
};

} // namespace ombrix
