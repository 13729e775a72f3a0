// Reading puzzles from pictures: the reading rate on pictures drawn in fonts and conditions that
// neither the digit network nor the tests used (the set the reader's design was checked against,
// the set first read once it was finished, and the set kept back in font families nothing else
// uses), each also turned a quarter, a half and three quarters; a script font the network never
// saw; the wrong numbers taken as sure and the games they would make (there must be none); and
// the time to read a 15 × 15 picture of 2 megapixels on one thread.
//   build/bench/ombrix_bench_foto [ROUNDS]
#include "EstilosFoto.h"
#include "FotoSintetica.h"
#include "Percentil.h"
#include "foto/LerFoto.h"
#include "logic/ficheiros/Importar.h"
#include "logic/geracao/Gerador.h"

#include <QGuiApplication>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace ombrix {

namespace {

double MilissegundosCpu(const std::function<void()>& AObra) {
    timespec antes{}, depois{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &antes);
    AObra();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &depois);
    return static_cast<double>(depois.tv_sec - antes.tv_sec) * 1e3 +
           static_cast<double>(depois.tv_nsec - antes.tv_nsec) / 1e6;
}

// Each style draws a puzzle of its own size (5 to 15 in turn) and seed, turned AVolta degrees
// more than the style has it.
void MedirConjunto(const char* ANome, const std::vector<TEstiloFoto>& AEstilos,
                   std::uint64_t ASemente, int AVolta) {
    TOmbrixGerador gerador;
    int certas = 0, inseguras = 0, erradasSeguras = 0, jogosErrados = 0, semGrelha = 0;
    std::vector<double> tempos;
    std::printf(AVolta ? "%s, virados %d°:\n" : "%s:\n", ANome, AVolta);
    for (std::size_t i = 0; i < AEstilos.size(); ++i) {
        TEstiloFoto estilo = AEstilos[i];
        estilo.Rotacao += AVolta;
        const std::int32_t tamanho = 5 + static_cast<std::int32_t>(i % 11);
        TOmbrixResultadoGeracao resultado;
        const auto board = gerador.Gerar(tamanho, ASemente + i, resultado);
        const std::string bytes = DesenharFoto(*board, estilo);
        TFotoLida lida;
        tempos.push_back(MilissegundosCpu([&] { lida = LerFoto(bytes); }));
        const std::string fonte = estilo.Fonte.toStdString() + (estilo.Negrito ? " negrito" : "") +
                                  (estilo.Italico ? " itálico" : "");
        if (!lida.Lida() || lida.Tamanho != tamanho) {
            ++semGrelha;
            std::printf("  %-26s %2d × %-2d: %s (lido %d)\n", fonte.c_str(), tamanho, tamanho,
                        lida.Motivo.c_str(), lida.Tamanho);
            continue;
        }
        int erradas = 0, naoSeguras = 0;
        for (std::int32_t k = 0; k < tamanho * tamanho; ++k) {
            if (!lida.Celulas[k].Segura)
                ++naoSeguras;
            else if (lida.Celulas[k].Valor != board->Celulas()[k].Value)
                ++erradas;
        }
        certas += naoSeguras == 0 && erradas == 0;
        inseguras += naoSeguras > 0;
        erradasSeguras += erradas;
        // A wrong number that every cell's sureness let through becomes a game only when the
        // numbers read have exactly one solution.
        if (naoSeguras == 0 && erradas > 0 && Importar(*lida.Numeros()).Unica())
            ++jogosErrados;
        if (naoSeguras || erradas)
            std::printf("  %-26s %2d × %-2d: %d casas inseguras, %d números errados dados como "
                        "seguros\n",
                        fonte.c_str(), tamanho, tamanho, naoSeguras, erradas);
    }
    const double total = static_cast<double>(AEstilos.size());
    std::printf("  %zu imagens: lidas com todos os números certos %d (%.1f %%), com casas "
                "inseguras %d, sem grelha %d; números errados dados como seguros %d, jogos com um "
                "número errado %d\n",
                AEstilos.size(), certas, 100.0 * certas / total, inseguras, semGrelha,
                erradasSeguras, jogosErrados);
    std::printf("  tempo por imagem (CPU, uma thread): mediana %.1f ms, máximo %.1f ms\n",
                Percentil(tempos, 0.5), Percentil(tempos, 1.0));
}

} // namespace

} // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    const int rondas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    MedirConjunto("Como os telemóveis as tiram", EstilosTelemovel(), 18000, 0);
    MedirConjunto("Como os telemóveis as tiram, reservadas", EstilosTelemovelReservados(), 21000,
                  0);
    MedirConjunto("Letra cursiva, que a rede nunca viu", EstilosCursivos(), 30000, 0);
    // Each set the right way up, then turned as a picture taken sideways or upside down is.
    for (const int volta : {0, 90, 180, 270}) {
        MedirConjunto("Estilos com que o leitor foi afinado", EstilosValidacao(), 9000, volta);
        MedirConjunto("Estilos novos (lidos só com o leitor acabado)", EstilosNovos(), 12000,
                      volta);
        MedirConjunto("Estilos reservados (famílias de letra que nada mais usa)",
                      EstilosReservados(), 15000, volta);
    }

    // 15 × 15 at about 2 megapixels, as a phone takes it.
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    const auto board = gerador.Gerar(15, 77, resultado);
    TEstiloFoto grande = EstilosNovos().front();
    grande.LadoCelula = 68;
    const std::string bytes = DesenharFoto(*board, grande);
    std::vector<double> tempos;
    TFotoLida lida;
    for (int r = 0; r < rondas; ++r)
        tempos.push_back(MilissegundosCpu([&] { lida = LerFoto(bytes); }));
    std::printf("15 × 15 de %d × %d píxeis (%.1f Mpx), %d rondas: mediana %.1f ms, máximo %.1f "
                "ms (CPU, uma thread)\n",
                lida.Largura, lida.Altura, lida.Largura * lida.Altura / 1e6, rondas,
                Percentil(tempos, 0.5), Percentil(tempos, 1.0));
    return 0;
}
