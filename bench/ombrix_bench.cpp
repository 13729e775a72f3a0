// Times Gerar and GerarComDificuldade for every size and level over a fixed list of seeds and
// prints a table with a signature of every puzzle generated, which changes exactly when the
// generator's output changes.
//
//   ombrix_bench [PRIMEIRA ULTIMA]     seeds PRIMEIRA..ULTIMA, 1..20 by default
#include "bench/GeracaoMedida.h"
#include "bench/Percentil.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

namespace ombrix {

namespace {

// Pads with spaces to AColunas characters; printf's widths count bytes, and "Fácil" has six.
std::string AlinharEsquerda(const std::string& ATexto, std::size_t AColunas) {
    const auto caracteres =
        static_cast<std::size_t>(std::count_if(ATexto.begin(), ATexto.end(), [](char ch) {
            return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        }));
    return ATexto + std::string(AColunas > caracteres ? AColunas - caracteres : 0, ' ');
}

} // namespace

} // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    std::uint64_t primeira = 1;
    std::uint64_t ultima = 20;
    if (argc == 3) {
        primeira = std::strtoull(argv[1], nullptr, 10);
        ultima = std::strtoull(argv[2], nullptr, 10);
    }
    // CPU milliseconds per call; microseconds per candidate drawn and per search node.
    std::printf("%-6s %-28s %9s %9s %9s %9s %11s %7s %9s %9s\n", "tam", "chamada", "med ms",
                "p95 ms", "max ms", "puzzles", "nos", "falhas", "us/cand", "us/no");
    const std::uint64_t assinatura =
        CorrerGeracao(primeira, ultima, [](const TLinhaMedida& ALinha) {
            const double n = static_cast<double>(ALinha.TemposMs.size());
            const double total =
                std::accumulate(ALinha.TemposMs.begin(), ALinha.TemposMs.end(), 0.0);
            std::printf("%-6d %s %9.3f %9.3f %9.3f %9.1f %11.0f %7d %9.1f %9.1f\n", ALinha.Tamanho,
                        AlinharEsquerda(ALinha.Chamada, 28).c_str(),
                        Percentil(ALinha.TemposMs, 0.5), Percentil(ALinha.TemposMs, 0.95),
                        *std::max_element(ALinha.TemposMs.begin(), ALinha.TemposMs.end()),
                        ALinha.Puzzles / n, ALinha.Nos / n, ALinha.Falhas,
                        ALinha.Tentativas > 0 ? 1000.0 * total / ALinha.Tentativas : 0.0,
                        ALinha.Nos > 0 ? 1000.0 * total / ALinha.Nos : 0.0);
            std::fflush(stdout);
        });
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("assinatura %016llx\nmemoria maxima %.1f MB\n",
                static_cast<unsigned long long>(assinatura), uso.ru_maxrss / 1024.0);
}
