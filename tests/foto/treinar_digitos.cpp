// Makes foto/Pesos.inc: puzzles drawn in the training fonts and conditions are read by the
// reader's own geometry and glyph finder, every glyph is labelled with the digit drawn there, and
// the digit network is trained on them by stochastic gradient descent (fixed seeds: the same
// weights every run). Run by hand after changing the glyph finder:
//   cmake --build build --target ombrix_treinar_digitos
//   build/tests/foto/ombrix_treinar_digitos foto/Pesos.inc
// The benchmark's pictures use other fonts, or other weights and slants of them, so that its
// reading rate is measured on styles the network never saw; its last set shares not even a family.
#include "EstilosFoto.h"
#include "FotoSintetica.h"
#include "foto/Classificador.h"
#include "foto/Geometria.h"
#include "foto/Glifos.h"
#include "logic/geracao/Gerador.h"

#include <QGuiApplication>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace ombrix {

namespace {

struct TExemplo {
    TGlifo Glifo;
    int Digito;
};

std::vector<TExemplo> Exemplos() {
    std::vector<TExemplo> exemplos;
    TOmbrixGerador gerador;
    const auto estilos = EstilosTreino();
    for (std::size_t e = 0; e < estilos.size(); ++e)
        for (const std::int32_t tamanho : {7, 10, 12, 15}) {
            TOmbrixResultadoGeracao resultado;
            const auto board = gerador.Gerar(tamanho, 100 + e * 7 + tamanho, resultado);
            // One cell blotted a picture: what is left of it is no digit.
            TEstiloFoto estilo = estilos[e];
            estilo.Mancha = static_cast<std::int32_t>((e * 13 + tamanho * 5) % (tamanho * tamanho));
            const std::string bytes = DesenharFoto(*board, estilo);
            const cv::Mat cinza = cv::imdecode(
                cv::Mat(1, static_cast<int>(bytes.size()), CV_8U, const_cast<char*>(bytes.data())),
                cv::IMREAD_GRAYSCALE);
            const auto grelha = EncontrarGrelha(cinza, 5, 15);
            if (!grelha || grelha->Tamanho != tamanho) {
                std::cerr << estilos[e].Fonte.toStdString() << ", " << tamanho
                          << ": grelha não encontrada\n";
                continue;
            }
            for (std::int32_t r = 0; r < tamanho; ++r)
                for (std::int32_t c = 0; c < tamanho; ++c) {
                    const std::string numero = std::to_string(board->GetValue(r, c));
                    const auto glifos = GlifosDaCelula(CelulaDe(*grelha, r, c));
                    if (r * tamanho + c == estilo.Mancha) {
                        for (const TGlifo& g : glifos)
                            exemplos.push_back({g, ClasseNenhumDigito});
                        continue;
                    }
                    if (glifos.size() == numero.size())
                        for (std::size_t i = 0; i < glifos.size(); ++i)
                            exemplos.push_back({glifos[i], numero[i] - '0'});
                }
        }
    return exemplos;
}

// Cross-entropy descent, one example at a time, the rate falling by epoch.
void Treinar(TRedeDigitos& ARede, std::vector<TExemplo>& AExemplos) {
    std::mt19937 aleatorio(35);
    auto iniciar = [&](auto& APesos, int AEntradas) {
        std::uniform_real_distribution<float> d(-std::sqrt(6.0f / AEntradas),
                                                std::sqrt(6.0f / AEntradas));
        for (float& w : APesos)
            w = d(aleatorio);
    };
    iniciar(ARede.Oculta, EntradasRede);
    iniciar(ARede.Saida, NeuroniosOcultos);
    constexpr int Epocas = 25;
    for (int epoca = 0; epoca < Epocas; ++epoca) {
        std::shuffle(AExemplos.begin(), AExemplos.end(), aleatorio);
        const float taxa = 0.02f * (1.0f - static_cast<float>(epoca) / Epocas) + 0.001f;
        int erros = 0;
        for (const TExemplo& ex : AExemplos) {
            const TAtivacoes a = Avaliar(ARede, ex.Glifo);
            erros += std::max_element(a.Probabilidades.begin(), a.Probabilidades.end()) -
                         a.Probabilidades.begin() !=
                     ex.Digito;
            std::array<float, ClassesRede> gradSaida;
            for (int d = 0; d < ClassesRede; ++d)
                gradSaida[d] = a.Probabilidades[d] - (d == ex.Digito ? 1.0f : 0.0f);
            std::array<float, NeuroniosOcultos> gradOculta{};
            for (int d = 0; d < ClassesRede; ++d)
                for (int h = 0; h < NeuroniosOcultos; ++h) {
                    float& w = ARede.Saida[d * NeuroniosOcultos + h];
                    gradOculta[h] += gradSaida[d] * w;
                    w -= taxa * gradSaida[d] * a.Oculta[h];
                }
            for (int d = 0; d < ClassesRede; ++d)
                ARede.ViesSaida[d] -= taxa * gradSaida[d];
            for (int h = 0; h < NeuroniosOcultos; ++h) {
                if (a.Oculta[h] <= 0)
                    continue;
                float* w = &ARede.Oculta[static_cast<std::size_t>(h) * EntradasRede];
                for (int i = 0; i < EntradasRede; ++i)
                    w[i] -= taxa * gradOculta[h] * ex.Glifo[i];
                ARede.ViesOculta[h] -= taxa * gradOculta[h];
            }
        }
        std::cout << "época " << epoca + 1 << ": " << erros << " erros em " << AExemplos.size()
                  << '\n';
    }
}

template <typename Pesos> void Escrever(std::ofstream& ASaida, const Pesos& APesos) {
    ASaida << "{";
    char numero[32];
    for (std::size_t i = 0; i < APesos.size(); ++i) {
        std::snprintf(numero, sizeof numero, "%.6gf", APesos[i]);
        ASaida << (i ? "," : "") << (i % 8 == 0 ? "\n" : "") << numero;
    }
    ASaida << "}";
}

} // namespace

} // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    if (argc != 2) {
        std::cerr << "utilização: ombrix_treinar_digitos foto/Pesos.inc\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);

    std::vector<TExemplo> exemplos = Exemplos();
    auto rede = std::make_unique<TRedeDigitos>();
    Treinar(*rede, exemplos);

    std::ofstream saida(argv[1]);
    saida << "// Generated by tests/foto/treinar_digitos.cpp from " << exemplos.size()
          << " glyphs.\n// clang-format off\nconstexpr TRedeDigitos RedeTreinada{";
    Escrever(saida, rede->Oculta);
    saida << ",\n";
    Escrever(saida, rede->ViesOculta);
    saida << ",\n";
    Escrever(saida, rede->Saida);
    saida << ",\n";
    Escrever(saida, rede->ViesSaida);
    saida << "};\n// clang-format on\n";
    return saida ? 0 : 1;
}
