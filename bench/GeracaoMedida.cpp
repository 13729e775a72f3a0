/*
 * Measures the generator by running it over every combination of board size, call and seed, and
 * folds each outcome into one running hash. CorrerGeracao fills one TLinhaMedida per size and call
 * and hands it over when its seeds are finished, while a single TAssinatura collects across all
 * lines. The order of the loops is therefore part of the signature: visiting the same puzzles in
 * another order gives another value.
 */
#include "bench/GeracaoMedida.h"

#include "logic/geracao/Gerador.h"

#include <ctime>

namespace ombrix {

namespace {

struct TAssinatura {
    std::uint64_t Valor = 0xcbf29ce484222325ULL;
    // Takes the value a byte at a time from the lowest, by shifting rather than reading memory, so
    // the result doesn't depend on the machine's byte order. All eight bytes count, even for a
    // bool.
    void Juntar(std::uint64_t AValor) {
        for (int i = 0; i < 8; ++i) {
            Valor ^= (AValor >> (8 * i)) & 0xFF;
            Valor *= 0x100000001b3ULL;
        }
    }
    void Juntar(const TOmbrixBoard* ABoard, const TOmbrixResultadoGeracao& AResultado) {
        Juntar(AResultado.Sucesso);
        Juntar(AResultado.Dificuldade);
        Juntar(static_cast<std::uint64_t>(AResultado.PuzzlesGerados));
        Juntar(static_cast<std::uint64_t>(AResultado.Tentativas));
        Juntar(static_cast<std::uint64_t>(AResultado.NosTotais));
        // A failed call has already contributed its counters, so it still shows in the signature.
        if (!ABoard)
            return;
        for (std::int32_t r = 0; r < ABoard->Size(); ++r)
            for (std::int32_t c = 0; c < ABoard->Size(); ++c) {
                Juntar(static_cast<std::uint64_t>(ABoard->GetValue(r, c)));
                Juntar(ABoard->GetSolution(r, c));
            }
    }
};

// This thread's CPU time: the machines are shared, and wall time counts the neighbours' work.
double TempoCpuMs() {
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) * 1e3 + static_cast<double>(agora.tv_nsec) / 1e6;
}

} // namespace

std::uint64_t CorrerGeracao(std::uint64_t APrimeira, std::uint64_t AUltima,
                            const std::function<void(const TLinhaMedida&)>& ALinha) {
    TOmbrixGerador gerador;
    TAssinatura total;
    for (const std::int32_t tamanho : TamanhosTabuleiro) {
        // Level -1 stands for plain Gerar; from 0 up, nivel is both the index of the name and the
        // difficulty asked for.
        for (int nivel = -1; nivel < static_cast<int>(NomesDificuldade.size()); ++nivel) {
            TLinhaMedida linha;
            linha.Tamanho = tamanho;
            linha.Chamada =
                nivel < 0 ? "Gerar"
                          : "ComDificuldade " + std::string(NomesDificuldade[std::size_t(nivel)]);
            for (std::uint64_t semente = APrimeira; semente <= AUltima; ++semente) {
                TOmbrixResultadoGeracao resultado;
                const double inicio = TempoCpuMs();
                auto board = nivel < 0
                                 ? gerador.Gerar(tamanho, semente, resultado)
                                 : gerador.GerarComDificuldade(tamanho, TOmbrixDificuldade(nivel),
                                                               semente, resultado);
                // The clock is read before the hashing below, which therefore stays out of the
                // time.
                linha.TemposMs.push_back(TempoCpuMs() - inicio);
                linha.Puzzles += resultado.PuzzlesGerados;
                linha.Tentativas += resultado.Tentativas;
                linha.Nos += static_cast<double>(resultado.NosTotais);
                linha.Falhas += board ? 0 : 1;
                total.Juntar(board.get(), resultado);
            }
            if (ALinha)
                ALinha(linha);
        }
    }
    return total.Valor;
}

} // namespace ombrix
