// The seedable SplitMix64 generator: the only source of randomness of the puzzle logic, so that a
// puzzle is a function of its seed.
#pragma once

#include <cstdint>
#include <vector>

class TOmbrixRandom {
public:
    explicit TOmbrixRandom(std::uint64_t ASeed) noexcept : FState(ASeed) {}

    std::uint64_t NextUInt() noexcept {
        FState += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = FState;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number in [AMin, AMax], both included, from exactly one NextUInt (no rejection step).
    // Raises std::invalid_argument when AMin > AMax.
    std::int32_t NextInt(std::int32_t AMin, std::int32_t AMax) {
        if (AMin > AMax)
            FalharIntervalo();
        // Widened before the subtraction, so that the full 32-bit range cannot overflow.
        const auto intervalo =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(AMax) - AMin + 1);
        return static_cast<std::int32_t>(AMin + static_cast<std::int64_t>(NextUInt() % intervalo));
    }

    // Fisher-Yates from the top down: n - 1 draws for n elements.
    void Baralhar(std::vector<std::int32_t>& AValores);

    // A fresh seed from the monotonic clock and a process-wide call counter.
    static std::uint64_t SementeAleatoria();

private:
    [[noreturn]] static void FalharIntervalo();

    std::uint64_t FState;
};
