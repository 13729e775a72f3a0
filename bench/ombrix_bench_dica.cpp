// Times a hint on 15 × 15 "Muito Difícil" puzzles where the rules stall, so that the hint comes
// from the explained solution: computed for the hint itself, as every hint once did, and taken
// from the explanation the game works out once a puzzle in the background. CPU milliseconds of
// the thread that asks (median, 95th percentile, worst), and whether both gave the same hint.
//
//   ombrix_bench_dica [PRIMEIRA ULTIMA]     seeds PRIMEIRA..ULTIMA, 1..10 by default
#include "bench/Percentil.h"
#include "logic/analise/ExplicacaoEmFundo.h"
#include "logic/jogo/Fachada.h"
#include "logic/motores/MotorLogico.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double MilissegundosCpuDoFio() {
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) * 1e3 + static_cast<double>(agora.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    using namespace ombrix;
    std::uint64_t primeira = 1;
    std::uint64_t ultima = 10;
    if (argc == 3) {
        primeira = std::strtoull(argv[1], nullptr, 10);
        ultima = std::strtoull(argv[2], nullptr, 10);
    }
    TOmbrixEngine engine;
    TOmbrixMotorLogico motor;
    motor.SetRegistarJogadas(true);
    std::vector<double> antes;
    std::vector<double> depois;
    int diferentes = 0;
    for (std::uint64_t semente = primeira; semente <= ultima; ++semente) {
        TOmbrixResultadoGeracao resultado;
        auto board = engine.Gerador().GerarComDificuldade(15, odMuitoDificil, semente, resultado);
        if (!board)
            continue;
        // The player has every black cell the rules find: the next one needs the explanation.
        const auto deducao = board->Clone();
        deducao->LimparParaMotor();
        motor.Aplicar(*deducao, true);
        board->LimparJogada();
        for (const TOmbrixJogada& jogada : motor.Jogadas())
            if (jogada.NovoEstado == csBlack)
                board->SetState(jogada.Row, jogada.Col, csBlack);

        double inicio = MilissegundosCpuDoFio();
        const TOmbrixDica semGuardada = engine.Dica(*board);
        antes.push_back(MilissegundosCpuDoFio() - inicio);

        const TExplicacaoEmFundo emFundo(*board);
        emFundo.Obter(); // ready, as it is by the time a player asks
        inicio = MilissegundosCpuDoFio();
        const TOmbrixDica comGuardada = engine.Dica(*board, [&] { return emFundo.Obter(); });
        depois.push_back(MilissegundosCpuDoFio() - inicio);
        diferentes +=
            !(semGuardada.Celula == comGuardada.Celula) || semGuardada.Frase != comGuardada.Frase;
    }
    if (antes.empty())
        return 1;
    std::printf("%-30s %7s %9s %9s %9s\n", "dica 15x15 Muito Difícil", "puzzles", "med ms",
                "p95 ms", "max ms");
    std::printf("%-30s %7zu %9.3f %9.3f %9.3f\n", "explicação calculada na dica", antes.size(),
                Percentil(antes, 0.5), Percentil(antes, 0.95),
                *std::max_element(antes.begin(), antes.end()));
    std::printf("%-30s %7zu %9.3f %9.3f %9.3f\n", "explicação já calculada", depois.size(),
                Percentil(depois, 0.5), Percentil(depois, 0.95),
                *std::max_element(depois.begin(), depois.end()));
    std::printf("dicas diferentes %d\n", diferentes);
    return diferentes == 0 ? 0 : 1;
}
