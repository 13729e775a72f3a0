// JSON forms of the logic's result records: keys are the field names, enumerations their
// ordinals.
#pragma once

#include "logic/analise/Explicacao.h"
#include "logic/analise/Veredito.h"
#include "logic/jogo/Fachada.h"

#include <nlohmann/json.hpp>

namespace ombrix {

// Keys keep the order of the fields.
using TJson = nlohmann::ordered_json;

void to_json(TJson& AJson, const TOmbrixSolverStats& AValor);
void to_json(TJson& AJson, const TOmbrixMedidasDificuldade& AValor);
void to_json(TJson& AJson, const TOmbrixResultadoGeracao& AValor);
void to_json(TJson& AJson, const TOmbrixDica& AValor);
void to_json(TJson& AJson, const TOmbrixResultadoVerificacao& AValor);
// Rows and columns counted from 1, colours in words, as the explanation's text gives them.
void to_json(TJson& AJson, const TExplicacao& AValor);
// The step counted from 1, null when no step needs an assumption.
void to_json(TJson& AJson, const TVeredito& AValor);

} // namespace ombrix
