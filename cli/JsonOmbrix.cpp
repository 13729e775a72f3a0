/*
 * Turns the program's results into JSON for output. The JSON library finds each to_json by the
 * type of its argument, so a structure held inside another is converted through its own overload
 * just by being listed. Rows, columns and step numbers count from 0 in the program and from 1 in
 * the output, and most of the code beyond plain copying deals with that shift and with values that
 * may be absent. Explanations are trees, and two helpers that call each other follow them down.
 */
#include "cli/JsonOmbrix.h"

namespace ombrix {

void to_json(TJson& AJson, const TOmbrixSolverStats& AValor) {
    // A braced list of pairs that each begin with a string becomes a JSON object; an entry of
    // another shape would turn the whole list into an array.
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

// Both difficulties are written as the numbers of the enumeration, not as names, so renumbering it
// would change the output. Medidas and EstatisticasSolver become nested objects. GerarNaPasta
// prints this object as the line for each game.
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

namespace {

// A row or column as the user counts it, from 1; null for a missing cell.
TJson ContadaDeUm(std::int32_t AIndice) {
    // Index 0 gives 1 and -1 gives null. Both branches are spelled as TJson because the
    // conditional operator needs a common type.
    return AIndice < 0 ? TJson(nullptr) : TJson(AIndice + 1);
}

} // namespace

void to_json(TJson& AJson, const TOmbrixDica& AValor) {
    // Starting from array() makes a hint without nested cells show [] rather than null.
    TJson encaixadas = TJson::array();
    // A missing cell is left out here, whereas the single cells below keep their keys with null,
    // so the array's length is the number of cells present.
    for (const TCelula celula : AValor.Encaixadas)
        if (celula.Row >= 0)
            encaixadas.push_back({{"Linha", celula.Row + 1}, {"Coluna", celula.Col + 1}});
    AJson = {{"Encontrada", AValor.Encontrada},
             {"Explicada", AValor.Explicada},
             {"Linha", ContadaDeUm(AValor.Celula.Row)},
             {"Coluna", ContadaDeUm(AValor.Celula.Col)},
             {"RelacionadaLinha", ContadaDeUm(AValor.Relacionada.Row)},
             {"RelacionadaColuna", ContadaDeUm(AValor.Relacionada.Col)},
             {"OutraLinha", ContadaDeUm(AValor.Outra.Row)},
             {"OutraColuna", ContadaDeUm(AValor.Outra.Col)},
             {"Frase", AValor.Frase},
             {"Encaixadas", std::move(encaixadas)}};
}

void to_json(TJson& AJson, const TOmbrixResultadoVerificacao& AValor) {
    AJson = {{"PretasErradas", AValor.PretasErradas}, {"Resolvido", AValor.Resolvido}};
}

namespace {

// Declared ahead because Deducao and Hipotese call each other.
TJson Hipotese(const std::shared_ptr<const THipoteseExplicada>& AHipotese);

// The cell must be a real one: the 1 is added without a test, so a row of -1 would come out as 0.
// Unlike the top-level steps of an explanation, a nested deduction carries no Regra.
TJson Deducao(const TPassoExplicado& APasso) {
    return {{"Linha", APasso.Celula.Row + 1},
            {"Coluna", APasso.Celula.Col + 1},
            {"Cor", NomeCor(APasso.Cor)},
            {"Frase", APasso.Frase},
            {"Hipotese", Hipotese(APasso.Hipotese)}};
}

// A null pointer becomes JSON null and ends the recursion. Otherwise each deduction is converted
// with any assumption of its own inside it, so the JSON nests as deeply as the reasoning does.
TJson Hipotese(const std::shared_ptr<const THipoteseExplicada>& AHipotese) {
    if (!AHipotese)
        return nullptr;
    TJson deducoes = TJson::array();
    for (const TPassoExplicado& passo : AHipotese->Deducoes)
        deducoes.push_back(Deducao(passo));
    return {{"Linha", AHipotese->Celula.Row + 1},
            {"Coluna", AHipotese->Celula.Col + 1},
            {"Cor", NomeCor(AHipotese->Cor)},
            {"Deducoes", std::move(deducoes)},
            {"Contradicao", AHipotese->Contradicao}};
}

} // namespace

void to_json(TJson& AJson, const TExplicacao& AValor) {
    TJson passos = TJson::array();
    // Steps keep their order, and their position in the array matters to a reader, since a later
    // step may rest on earlier ones.
    for (const TPassoExplicado& passo : AValor.Passos)
        passos.push_back({{"Linha", passo.Celula.Row + 1},
                          {"Coluna", passo.Celula.Col + 1},
                          {"Cor", NomeCor(passo.Cor)},
                          {"Regra", passo.Regra},
                          {"Frase", passo.Frase},
                          {"Hipotese", Hipotese(passo.Hipotese)}});
    AJson = {{"Tamanho", AValor.Tamanho},
             {"Passos", std::move(passos)},
             {"Completa", AValor.Completa},
             {"Motivo", AValor.Motivo.empty() ? TJson(nullptr) : TJson(AValor.Motivo)}};
}

// The counts of Contagem are laid flat beside the other fields, and PorContradicao appears under
// the key PorHipotese.
void to_json(TJson& AJson, const TVeredito& AValor) {
    AJson = {{"Texto", AValor.Texto},
             {"Nivel", AValor.Nivel},
             {"Passos", AValor.Contagem.Passos},
             {"PorHipotese", AValor.Contagem.PorContradicao},
             {"Encaixadas", AValor.Contagem.Encaixadas},
             {"PassoMaisDificil",
              AValor.PassoMaisDificil < 0 ? TJson(nullptr) : TJson(AValor.PassoMaisDificil + 1)},
             {"Profundidade", AValor.Profundidade},
             {"Cadeia", AValor.Cadeia},
             {"Medidas", AValor.Medidas}};
}

} // namespace ombrix
