// The seedable SplitMix64 generator: the only source of randomness of the puzzle logic, so that a
// puzzle is a function of its seed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ombrix {

// x % d without a hardware division, for the small bounds the generator draws from. First the
// high half is folded in: x = h * 2^32 + l has the remainder of y = h * (2^32 % d) + l, and
// y < 2^40. Then, with d's 64-bit reciprocal M = floor((2^64 - 1) / d) + 1, the remainder of y is
// ((M * y mod 2^64) * d) >> 64, exact for every y below 2^(64 - 8) when d <= 2^8 (Lemire, Kaser
// and Kurz, "Faster remainder by direct computation").
__extension__ using TUint128 = unsigned __int128;
inline constexpr std::uint32_t MaiorDivisorReciproco = 256;
struct TDivisorReciproco {
    std::uint64_t Reciproco = 0;   // wraps to 0 for d = 1, whose remainder is 0
    std::uint64_t Dois32Resto = 0; // 2^32 % d
};
inline constexpr auto Reciprocos = [] {
    std::array<TDivisorReciproco, MaiorDivisorReciproco + 1> reciprocos{};
    for (std::uint64_t d = 1; d <= MaiorDivisorReciproco; ++d)
        reciprocos[d] = {~std::uint64_t{0} / d + 1, (std::uint64_t{1} << 32) % d};
    return reciprocos;
}();

// 1 <= AD <= MaiorDivisorReciproco.
inline std::uint64_t RestoPorReciproco(std::uint64_t AX, std::uint32_t AD) noexcept {
    const TDivisorReciproco& divisor = Reciprocos[AD];
    const std::uint64_t dobrado = (AX >> 32) * divisor.Dois32Resto + (AX & 0xFFFFFFFFU);
    const std::uint64_t fraccao = divisor.Reciproco * dobrado;
    return static_cast<std::uint64_t>((static_cast<TUint128>(fraccao) * AD) >> 64);
}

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
        const std::uint64_t sorteio = NextUInt();
        const std::uint64_t resto =
            intervalo <= MaiorDivisorReciproco
                ? RestoPorReciproco(sorteio, static_cast<std::uint32_t>(intervalo))
                : sorteio % intervalo;
        return static_cast<std::int32_t>(AMin + static_cast<std::int64_t>(resto));
    }

    // Fisher-Yates from the top down: n - 1 draws for n elements.
    void Baralhar(std::vector<std::int32_t>& AValores);

    // A fresh seed from the monotonic clock and a process-wide call counter.
    static std::uint64_t SementeAleatoria();

private:
    [[noreturn]] static void FalharIntervalo();

    std::uint64_t FState;
};

} // namespace ombrix
