/*
 * Runs a glyph through one hidden layer and a softmax, then takes the likeliest digit from the
 * probabilities. The weights are compiled in from the include, which sits in the unnamed namespace
 * and so stays private to this file.
 */
#include "foto/Classificador.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

#include "foto/Pesos.inc"

} // namespace

TAtivacoes Avaliar(const TRedeDigitos& ARede, const TGlifo& AGlifo) {
    TAtivacoes a;
    for (int h = 0; h < NeuroniosOcultos; ++h) {
        const float* w = &ARede.Oculta[static_cast<std::size_t>(h) * EntradasRede];
        float soma = ARede.ViesOculta[h];
        for (int i = 0; i < EntradasRede; ++i)
            soma += w[i] * AGlifo[i];
        a.Oculta[h] = std::max(0.0f, soma);
    }
    float maior = -INFINITY;
    for (int d = 0; d < ClassesRede; ++d) {
        const float* w = &ARede.Saida[static_cast<std::size_t>(d) * NeuroniosOcultos];
        float soma = ARede.ViesSaida[d];
        for (int h = 0; h < NeuroniosOcultos; ++h)
            soma += w[h] * a.Oculta[h];
        a.Probabilidades[d] = soma;
        maior = std::max(maior, soma);
    }
    float total = 0;
    // With the largest score subtracted no exponent is above zero, so exp cannot overflow and the
    // total is at least 1. Scores 1000 and 999 give 1 and 0.37, then about 0.73 and 0.27.
    for (float& p : a.Probabilidades)
        total += (p = std::exp(p - maior));
    for (float& p : a.Probabilidades)
        p /= total;
    return a;
}

TDigitoLido ClassificarGlifo(const TGlifo& AGlifo) {
    const TAtivacoes a = Avaliar(RedeTreinada, AGlifo);
    // "No digit" is never the answer: its probability lowers the digits', and the reader is told
    // when it outweighs them all.
    const auto melhor =
        std::max_element(a.Probabilidades.begin(), a.Probabilidades.begin() + ClasseNenhumDigito);
    // With 0.40 for 7 and 0.45 for no digit, the result is 7, 0.40 and true.
    return {static_cast<std::int32_t>(melhor - a.Probabilidades.begin()), *melhor,
            a.Probabilidades[ClasseNenhumDigito] > *melhor};
}

} // namespace ombrix
