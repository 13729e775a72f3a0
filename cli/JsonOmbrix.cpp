#include "cli/JsonOmbrix.h"

void to_json(TJson& AJson, const TOmbrixSolverStats& AValor) {
    AJson = {{"NosVisitados", AValor.NosVisitados},
             {"Decisoes", AValor.Decisoes},
             {"Recuos", AValor.Recuos},
             {"Propagacoes", AValor.Propagacoes},
             {"ProfundidadeMaxima", AValor.ProfundidadeMaxima},
             {"SolucoesEncontradas", AValor.SolucoesEncontradas},
             {"TempoMs", AValor.TempoMs}};
}

void to_json(TJson& AJson, const TOmbrixMedidasDificuldade& AValor) {
    AJson = {{"ResolvidoPorLogica", AValor.ResolvidoPorLogica},
             {"JogadasLogica", AValor.JogadasLogica},
             {"JogadasPadroes", AValor.JogadasPadroes},
             {"JogadasConectividade", AValor.JogadasConectividade},
             {"FraccaoConectividade", AValor.FraccaoConectividade},
             {"FraccaoPorDecidir", AValor.FraccaoPorDecidir},
             {"NosProcura", AValor.NosProcura},
             {"Decisoes", AValor.Decisoes},
             {"Recuos", AValor.Recuos},
             {"ProfundidadeProcura", AValor.ProfundidadeProcura}};
}

void to_json(TJson& AJson, const TOmbrixResultadoGeracao& AValor) {
    AJson = {{"Sucesso", AValor.Sucesso},
             {"Semente", AValor.Semente},
             {"Dificuldade", static_cast<int>(AValor.Dificuldade)},
             {"DificuldadePedida", static_cast<int>(AValor.DificuldadePedida)},
             {"Recurso", AValor.Recurso},
             {"Medidas", AValor.Medidas},
             {"PuzzlesGerados", AValor.PuzzlesGerados},
             {"Tentativas", AValor.Tentativas},
             {"TentativasPadrao", AValor.TentativasPadrao},
             {"Pretas", AValor.Pretas},
             {"Densidade", AValor.Densidade},
             {"NosTotais", AValor.NosTotais},
             {"TempoMs", AValor.TempoMs},
             {"EstatisticasSolver", AValor.EstatisticasSolver}};
}

void to_json(TJson& AJson, const TOmbrixDica& AValor) {
    AJson = {{"Encontrada", AValor.Encontrada},
             {"Explicada", AValor.Explicada},
             {"Row", AValor.Celula.Row},
             {"Col", AValor.Celula.Col},
             {"RelacionadaRow", AValor.Relacionada.Row},
             {"RelacionadaCol", AValor.Relacionada.Col},
             {"OutraRow", AValor.Outra.Row},
             {"OutraCol", AValor.Outra.Col},
             {"Frase", AValor.Frase}};
}

void to_json(TJson& AJson, const TOmbrixResultadoVerificacao& AValor) {
    AJson = {{"PretasErradas", AValor.PretasErradas}, {"Resolvido", AValor.Resolvido}};
}
