// Times the explained solution of every size and level over a fixed list of seeds: CPU
// milliseconds per puzzle explained (median, 95th percentile, worst), the share of steps settled
// by contradiction and of those with a nested assumption, and the walks that stopped short.
//
//   ombrix_bench_explicacao [PRIMEIRA ULTIMA]     seeds PRIMEIRA..ULTIMA, 1..100 by default
#include "bench/Percentil.h"
#include "logic/analise/Explicacao.h"
#include "logic/geracao/Gerador.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace ombrix {

namespace {

// Uses the process clock, so the work of any helper thread is counted too. For example, 2 s and
// 500000 ns give 2000.5 ms.
double MilissegundosCpu() {
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) * 1e3 + static_cast<double>(agora.tv_nsec) / 1e6;
}

} // namespace

} // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    std::uint64_t primeira = 1;
    std::uint64_t ultima = 100;
    if (argc == 3) {
        primeira = std::strtoull(argv[1], nullptr, 10);
        ultima = std::strtoull(argv[2], nullptr, 10);
    }
    std::printf("%-4s %-14s %7s %9s %9s %9s %9s %11s %11s\n", "tam", "nivel", "puzzles", "med ms",
                "p95 ms", "max ms", "passos", "contradicao", "encaixadas");
    // One generator serves the whole run; generating stays outside the timed stretch.
    TOmbrixGerador gerador;
    int incompletas = 0;
    for (const std::int32_t tamanho : TamanhosTabuleiro) {
        for (std::size_t nivel = 0; nivel < NumeroNiveis; ++nivel) {
            std::vector<double> tempos;
            TContagemPassos total;
            for (std::uint64_t semente = primeira; semente <= ultima; ++semente) {
                TOmbrixResultadoGeracao resultado;
                const auto board = gerador.GerarComDificuldade(
                    tamanho, static_cast<TOmbrixDificuldade>(nivel), semente, resultado);
                // A seed that gives no board adds neither a time nor steps, so the row's averages
                // divide by tempos.size(), the puzzles really explained, and not by the number of
                // seeds.
                if (!board)
                    continue;
                const double inicio = MilissegundosCpu();
                const TExplicacao explicacao = ExplicarSolucao(*board);
                // The time is taken before ContarPassos, so that counting the steps isn't charged
                // to explaining them.
                tempos.push_back(MilissegundosCpu() - inicio);
                const TContagemPassos contagem = ContarPassos(explicacao);
                total.Passos += contagem.Passos;
                total.PorContradicao += contagem.PorContradicao;
                total.Encaixadas += contagem.Encaixadas;
                // An incomplete explanation stays in the row's times and totals. Its message comes
                // out above the row it belongs to, because a row is printed only after its last
                // seed.
                if (!explicacao.Completa) {
                    ++incompletas;
                    std::printf("incompleta: %dx%d, nivel %zu, semente %llu\n", tamanho, tamanho,
                                nivel, static_cast<unsigned long long>(semente));
                }
            }
            // Percentil and max_element both need at least one value, so a level without puzzles
            // gets no row.
            if (tempos.empty())
                continue;
            // Both percentages are shares of all the steps in the row. With 200 steps, 30 by
            // contradiction and 6 nested, they read 15.00% and 3.00%. The floor of 1 avoids
            // dividing by zero when no step was counted.
            const double passos = std::max(1, total.Passos);
            std::printf("%-4d %-14zu %7zu %9.3f %9.3f %9.3f %9.1f %10.2f%% %10.2f%%\n", tamanho,
                        nivel, tempos.size(), Percentil(tempos, 0.5), Percentil(tempos, 0.95),
                        *std::max_element(tempos.begin(), tempos.end()),
                        total.Passos / static_cast<double>(tempos.size()),
                        100.0 * total.PorContradicao / passos, 100.0 * total.Encaixadas / passos);
            std::fflush(stdout);
        }
    }
    std::printf("incompletas %d\n", incompletas);
    // The exit code lets a script notice an explanation that stopped short without reading the
    // table.
    return incompletas == 0 ? 0 : 1;
}
