/*
 * Turns a logged deduction into Portuguese text by filling the sentence templates of its rule in
 * FactosMotivos. ContarJogada first works out the second justifying cell from the move's geometry,
 * then passes one list of texts to Preencher for both sentences.
 */
#include "logic/tabuleiro/FraseJogada.h"

#include "logic/sistema/Formatar.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace ombrix {

namespace {

// The sentence with each {name} replaced by its text.
std::string Preencher(std::string AFrase,
                      std::initializer_list<std::pair<std::string_view, std::string>> ATextos) {
    // The search resumes after the inserted text, so a name that occurs twice, as {numero} does,
    // is filled each time and the loop ends.
    for (const auto& [nome, texto] : ATextos)
        for (std::size_t i = AFrase.find(nome); i != std::string::npos;
             i = AFrase.find(nome, i + texto.size()))
            AFrase.replace(i, nome.size(), texto);
    return AFrase;
}

} // namespace

std::string NomeCelula(std::int32_t ARow, std::int32_t ACol) {
    return Formatar("linha %d, coluna %d", ARow + 1, ACol + 1);
}

TJogadaContada ContarJogada(const TOmbrixBoard& ANumeros, const TOmbrixJogada& AJogada) {
    TJogadaContada contada;
    const TFactosMotivo& motivo = FactosMotivos[AJogada.Motivo];
    contada.Relacionada = {AJogada.RelacionadaRow, AJogada.RelacionadaCol};
    const bool temRelacionada = contada.Relacionada.Row >= 0;
    // Without a related cell this falls back to true, and {relacionada} becomes "linha 0, coluna
    // 0", which the mzConectividade sentence never uses.
    const bool mesmaLinha = temRelacionada ? AJogada.Row == AJogada.RelacionadaRow : true;
    if (motivo.Par) // the pair starts at the related cell and goes on along the line
        contada.Outra = {AJogada.RelacionadaRow + (mesmaLinha ? 0 : 1),
                         AJogada.RelacionadaCol + (mesmaLinha ? 1 : 0)};
    else if (AJogada.Motivo == mzSanduiche) // the related cell on one side, its twin on the other
        contada.Outra = {2 * AJogada.Row - AJogada.RelacionadaRow,
                         2 * AJogada.Col - AJogada.RelacionadaCol};
    const std::initializer_list<std::pair<std::string_view, std::string>> textos = {
        {"{celula}", NomeCelula(AJogada.Row, AJogada.Col)},
        {"{relacionada}", NomeCelula(AJogada.RelacionadaRow, AJogada.RelacionadaCol)},
        {"{outra}", NomeCelula(contada.Outra.Row, contada.Outra.Col)},
        {"{numero}", std::to_string(ANumeros.GetValue(AJogada.Row, AJogada.Col))},
        {"{linha}", mesmaLinha ? "linha" : "coluna"}};
    contada.Frase = Preencher(motivo.Frase, textos);
    contada.FraseSemCelula = Preencher(motivo.FraseSemCelula, textos);
    return contada;
}

} // namespace ombrix
