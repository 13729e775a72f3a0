// Which digit a glyph is, and how sure: a small neural network (one hidden layer, softmax) whose
// weights ship in foto/Pesos.inc, trained by tests/foto/treinar_digitos on pictures drawn in many
// fonts, weights and conditions. Besides the ten digits it knows an eleventh class, "no digit"
// (what a blot of ink leaves of a digit), so that a shape unlike any digit is never sure.
#pragma once

#include "foto/Glifos.h"
#include "foto/LerFoto.h"

#include <array>
#include <cstdint>

namespace ombrix {

inline constexpr int NeuroniosOcultos = 64;
inline constexpr int EntradasRede = LadoGlifo * LadoGlifo;
inline constexpr int ClassesRede = 11;
inline constexpr int ClasseNenhumDigito = 10;

struct TRedeDigitos {
    std::array<float, NeuroniosOcultos * EntradasRede> Oculta; // row-major, a row a neuron
    std::array<float, NeuroniosOcultos> ViesOculta;
    std::array<float, ClassesRede * NeuroniosOcultos> Saida;
    std::array<float, ClassesRede> ViesSaida;
};

// The hidden layer's activations (ReLU) and each class's probability.
struct TAtivacoes {
    std::array<float, NeuroniosOcultos> Oculta;
    std::array<float, ClassesRede> Probabilidades;
};
TAtivacoes Avaliar(const TRedeDigitos& ARede, const TGlifo& AGlifo);

// By the shipped network.
TDigitoLido ClassificarGlifo(const TGlifo& AGlifo);

} // namespace ombrix
