// Times bulk generation on one thread and on more (wall clock, the median of alternating rounds),
// prints the speed-up over one thread, and checks that every thread count made the same games.
//
//   ombrix_bench_massa [QUANTIDADE [TAMANHO [RONDAS]]]   200 games of 15 x 15 "Muito Difícil",
//                                                        3 rounds, by default
#include "bench/Percentil.h"
#include "logic/geracao/GeracaoEmMassa.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace ombrix {

namespace {

struct TVolta {
    double Segundos = 0;
    std::uint64_t Assinatura = 0; // of every game's numbers, in the order of k
    bool Completa = false;
};

// Makes the whole batch once on AFios threads. The seed is fixed at 1, so each thread count is
// asked for the same games and their signatures can be compared.
TVolta Gerar(std::int32_t ATamanho, std::int32_t AQuantidade, std::int32_t AFios) {
    TVolta volta;
    std::uint64_t assinatura = 1469598103934665603ULL;
    const auto inicio = std::chrono::steady_clock::now();
    // The callback changes assinatura without a lock and each value depends on the one before, so
    // the games must arrive one at a time and in order. Hashing them is part of the measured time.
    volta.Completa =
        GerarEmMassa(ATamanho, odMuitoDificil, 1, AQuantidade, AFios, [&](TJogoGerado& AJogo) {
            for (const TOmbrixCell& celula : AJogo.Board->Celulas())
                assinatura =
                    (assinatura ^ static_cast<std::uint64_t>(celula.Value)) * 1099511628211ULL;
            return true;
        }) == fmCompleta;
    volta.Segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    volta.Assinatura = assinatura;
    return volta;
}

} // namespace

} // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    const std::int32_t quantidade = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::int32_t tamanho = argc > 2 ? std::atoi(argv[2]) : 15;
    const int rondas = argc > 3 ? std::atoi(argv[3]) : 3;
    // hardware_concurrency may return 0 when the count is unknown; the minimum of 2 ensures there
    // is something to compare with one thread.
    const auto nucleos =
        std::max<std::int32_t>(2, static_cast<std::int32_t>(std::thread::hardware_concurrency()));
    std::vector<std::int32_t> fios;
    // Doubles from 1 and then adds the full count if the doubling missed it: 12 gives 1, 2, 4, 8,
    // 12, while 8 gives 1, 2, 4, 8.
    for (std::int32_t t = 1; t <= nucleos; t *= 2)
        fios.push_back(t);
    if (fios.back() != nucleos)
        fios.push_back(nucleos);

    std::vector<std::vector<double>> tempos(fios.size());
    std::vector<std::uint64_t> assinaturas(fios.size());
    bool completas = true;
    // The rounds are the outer loop, so a slow spell of the machine is spread over the thread
    // counts instead of falling on one of them.
    for (int ronda = 0; ronda < rondas; ++ronda)
        for (std::size_t i = 0; i < fios.size(); ++i) {
            const TVolta volta = Gerar(tamanho, quantidade, fios[i]);
            tempos[i].push_back(volta.Segundos);
            // Each round overwrites the signature, so the final comparison uses the last round;
            // completas, in contrast, gathers every round.
            assinaturas[i] = volta.Assinatura;
            completas = completas && volta.Completa;
        }

    std::printf("%d jogos %dx%d Muito Difícil, mediana de %d rondas (%d núcleos)\n", quantidade,
                tamanho, tamanho, rondas, static_cast<int>(std::thread::hardware_concurrency()));
    std::printf("%5s %10s %10s %9s\n", "fios", "segundos", "jogos/s", "x 1 fio");
    // The first entry of fios is 1, which makes tempos[0] the base of the last column. With 200
    // games, 8 s on one thread and 2 s on four, the row for four shows 100.0 games a second and
    // 4.00.
    const double umFio = Percentil(tempos[0], 0.5);
    for (std::size_t i = 0; i < fios.size(); ++i) {
        const double mediana = Percentil(tempos[i], 0.5);
        std::printf("%5d %10.3f %10.1f %9.2f\n", fios[i], mediana, quantidade / mediana,
                    umFio / mediana);
    }
    const bool iguais = std::all_of(assinaturas.begin(), assinaturas.end(),
                                    [&](std::uint64_t a) { return a == assinaturas[0]; });
    std::printf("mesmos jogos em todos: %s\n", iguais && completas ? "sim" : "NÃO");
    return iguais && completas ? 0 : 1;
}
