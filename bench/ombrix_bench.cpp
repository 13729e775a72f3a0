// Times Gerar and GerarComDificuldade for every size and level over a fixed list of seeds and
// prints a table with a signature of every puzzle generated, which changes exactly when the
// generator's output changes.
//
//   ombrix_bench [PRIMEIRA ULTIMA]     seeds PRIMEIRA..ULTIMA, 1..20 by default
#include "UnitOmbrixGerador.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// FNV-1a over the numbers and the solution of every board, and the counters of every result.
struct TAssinatura {
    std::uint64_t Valor = 0xcbf29ce484222325ULL;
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
        if (!ABoard)
            return;
        for (std::int32_t r = 0; r < ABoard->Size(); ++r)
            for (std::int32_t c = 0; c < ABoard->Size(); ++c) {
                Juntar(static_cast<std::uint64_t>(ABoard->GetValue(r, c)));
                Juntar(ABoard->GetSolution(r, c));
            }
    }
};

double Percentil(std::vector<double> AValores, double AFraccao) {
    std::sort(AValores.begin(), AValores.end());
    const auto i =
        static_cast<std::size_t>(AFraccao * static_cast<double>(AValores.size() - 1) + 0.5);
    return AValores[std::min(i, AValores.size() - 1)];
}

// Pads with spaces to AColunas characters; printf's widths count bytes, and "Fácil" has six.
std::string AlinharEsquerda(const std::string& ATexto, std::size_t AColunas) {
    const auto caracteres =
        static_cast<std::size_t>(std::count_if(ATexto.begin(), ATexto.end(), [](char ch) {
            return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        }));
    return ATexto + std::string(AColunas > caracteres ? AColunas - caracteres : 0, ' ');
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t primeira = 1;
    std::uint64_t ultima = 20;
    if (argc == 3) {
        primeira = std::strtoull(argv[1], nullptr, 10);
        ultima = std::strtoull(argv[2], nullptr, 10);
    }
    TOmbrixGerador gerador;
    TAssinatura total;
    std::printf("%-6s %-28s %9s %9s %9s %9s %11s %7s\n", "tam", "chamada", "med ms", "p95 ms",
                "max ms", "puzzles", "nos", "falhas");
    for (const std::int32_t tamanho : TamanhosTabuleiro) {
        for (int nivel = -1; nivel < 4; ++nivel) {
            std::vector<double> tempos;
            double puzzles = 0;
            double nos = 0;
            int falhas = 0;
            for (std::uint64_t semente = primeira; semente <= ultima; ++semente) {
                TOmbrixResultadoGeracao resultado;
                const auto inicio = std::chrono::steady_clock::now();
                auto board = nivel < 0
                                 ? gerador.Gerar(tamanho, semente, resultado)
                                 : gerador.GerarComDificuldade(tamanho, TOmbrixDificuldade(nivel),
                                                               semente, resultado);
                tempos.push_back(std::chrono::duration<double, std::milli>(
                                     std::chrono::steady_clock::now() - inicio)
                                     .count());
                puzzles += resultado.PuzzlesGerados;
                nos += static_cast<double>(resultado.NosTotais);
                falhas += board ? 0 : 1;
                total.Juntar(board.get(), resultado);
            }
            const std::string chamada =
                nivel < 0 ? "Gerar"
                          : "ComDificuldade " + std::string(NomesDificuldade[std::size_t(nivel)]);
            const double n = static_cast<double>(tempos.size());
            std::printf("%-6d %s %9.2f %9.2f %9.2f %9.1f %11.0f %7d\n", tamanho,
                        AlinharEsquerda(chamada, 28).c_str(), Percentil(tempos, 0.5),
                        Percentil(tempos, 0.95), *std::max_element(tempos.begin(), tempos.end()),
                        puzzles / n, nos / n, falhas);
            std::fflush(stdout);
        }
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("assinatura %016llx\nmemoria maxima %.1f MB\n",
                static_cast<unsigned long long>(total.Valor), uso.ru_maxrss / 1024.0);
}
