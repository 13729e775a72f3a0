/*
 * Holds the parts of the generator that need not be inline: the range error, the shuffle and the
 * seed source.
 */
#include "logic/geracao/Aleatorio.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace ombrix {

void TOmbrixRandom::FalharIntervalo() {
    throw std::invalid_argument("NextInt: intervalo vazio");
}

void TOmbrixRandom::Baralhar(std::vector<std::int32_t>& AValores) {
    // The signed index lets an empty list start at -1 and skip the loop.
    for (auto i = static_cast<std::int32_t>(AValores.size()) - 1; i >= 1; --i) {
        const std::int32_t j = NextInt(0, i);
        std::swap(AValores[static_cast<std::size_t>(i)], AValores[static_cast<std::size_t>(j)]);
    }
}

std::uint64_t TOmbrixRandom::SementeAleatoria() {
    static std::atomic<std::uint64_t> chamadas{0};
    // The atomic counter gives two calls at the same clock reading different seeds, even across
    // threads.
    const std::uint64_t contador = ++chamadas;
    const auto instante =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    TOmbrixRandom temporario(instante ^ (contador * 0xBF58476D1CE4E5B9ULL));
    return temporario.NextUInt();
}

} // namespace ombrix
