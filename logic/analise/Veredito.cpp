/*
 * Works out the verdict's figures and then its paragraph. VereditoPuzzle measures the numbers with
 * TOmbrixGerador, counts the explanation's steps and picks the hardest step by contradiction.
 * FrasePassos and FraseMedidas read the TVeredito it has filled, so the text has to be composed
 * last.
 */
#include "logic/analise/Veredito.h"

#include "logic/sistema/Formatar.h"

#include <algorithm>

namespace ombrix {

namespace {

// Counts the assumption itself as 1 and adds the deepest one found among its deductions: with none
// nested the result is 1, with one inside it is 2.
std::int32_t Profundidade(const THipoteseExplicada& AHipotese) {
    std::int32_t dentro = 0;
    for (const TPassoExplicado& deducao : AHipotese.Deducoes)
        if (deducao.Hipotese)
            dentro = std::max(dentro, Profundidade(*deducao.Hipotese));
    return 1 + dentro;
}

// A share as Portuguese writes it: a decimal comma.
std::string Percentagem(double AFraccao, int ACasas) {
    // AFraccao is a fraction of one: 0.125 with one decimal gives "12.5%", then "12,5%".
    std::string texto = Formatar("%.*f%%", ACasas, AFraccao * 100.0);
    std::replace(texto.begin(), texto.end(), '.', ',');
    return texto;
}

// Only 1 takes the singular; 0 takes the plural, as in "0 nós".
std::string Plural(std::int64_t AQuantos, const char* ASingular, const char* APlural) {
    return Formatar("%lld %s", static_cast<long long>(AQuantos),
                    AQuantos == 1 ? ASingular : APlural);
}

std::string FrasePassos(const TVeredito& AVeredito) {
    const TContagemPassos& c = AVeredito.Contagem;
    std::string frase = Formatar("A solução leva %s", Plural(c.Passos, "passo", "passos").c_str());
    if (c.PorContradicao == 0)
        return frase + ", nenhum deles por hipótese.";
    // "deles": the steps of which these are a part, plural even for one.
    frase += Formatar(", %d deles por hipótese", c.PorContradicao);
    if (c.Encaixadas > 0)
        frase += Formatar(" (%d com uma hipótese dentro de outra)", c.Encaixadas);
    // PassoMaisDificil counts from 0 and the reader's steps from 1, so index 4 is told as step 5.
    // It must already be set when the count of steps by contradiction is above zero.
    return frase + Formatar(". O passo mais difícil é o %d: %s, cuja cadeia leva %s até uma regra "
                            "se quebrar.",
                            AVeredito.PassoMaisDificil + 1,
                            AVeredito.Profundidade > 1 ? "uma hipótese com outra dentro"
                                                       : "uma hipótese simples",
                            Plural(AVeredito.Cadeia, "dedução", "deduções").c_str());
}

// When the rules stall, the sentence gives the undecided share and the nodes searched; when they
// solve the puzzle, it gives the connectivity share against the threshold for this size.
std::string FraseMedidas(const TVeredito& AVeredito, std::int32_t ATamanho) {
    const TOmbrixMedidasDificuldade& m = AVeredito.Medidas;
    const std::string nivel(NomesDificuldade[AVeredito.Nivel]);
    if (!m.ResolvidoPorLogica)
        return Formatar("Medidas do nível: as regras sozinhas param com %s das células por "
                        "decidir, e a procura de uma segunda solução visita %s (%s: %s).",
                        Percentagem(m.FraccaoPorDecidir, 0).c_str(),
                        Plural(m.NosProcura, "nó", "nós").c_str(),
                        m.NosProcura > 1 ? "mais de um" : "um só", nivel.c_str());
    // Above or not above is read from the level rather than compared again, so the sentence
    // follows what Classificar decided.
    return Formatar("Medidas do nível: as regras sozinhas resolvem o puzzle em %s, %s delas de "
                    "conectividade — %s do limiar de %s deste tamanho: %s.",
                    Plural(m.JogadasLogica, "dedução", "deduções").c_str(),
                    Percentagem(m.FraccaoConectividade, 1).c_str(),
                    AVeredito.Nivel == odMedio ? "acima" : "não acima",
                    Percentagem(TOmbrixGerador::LimiarConectividade(ATamanho), 1).c_str(),
                    nivel.c_str());
}

} // namespace

TVeredito VereditoPuzzle(const TOmbrixBoard& ANumeros, const TExplicacao& AExplicacao) {
    TVeredito veredito;
    // With a reason and no steps the defaults are returned: empty Texto and PassoMaisDificil at
    // -1. The measuring below is skipped.
    if (!AExplicacao.Motivo.empty() && AExplicacao.Passos.empty())
        return veredito;
    TOmbrixGerador gerador;
    veredito.Medidas = gerador.Medir(ANumeros);
    veredito.Nivel = TOmbrixGerador::Classificar(veredito.Medidas, ANumeros.Size());
    veredito.Contagem = ContarPassos(AExplicacao);
    for (std::size_t i = 0; i < AExplicacao.Passos.size(); ++i) {
        const THipoteseExplicada* hipotese = AExplicacao.Passos[i].Hipotese.get();
        if (!hipotese)
            continue;
        const std::int32_t profundidade = Profundidade(*hipotese);
        const std::int32_t cadeia = ComprimentoCadeia(*hipotese);
        // The first assumption found is taken as it is. After that, pairs compare depth first and
        // chain length second, and <= keeps the earlier step on a tie: with (1, 9) held, (2, 3)
        // replaces it but another (1, 9) does not.
        if (veredito.PassoMaisDificil >= 0 &&
            std::make_pair(profundidade, cadeia) <=
                std::make_pair(veredito.Profundidade, veredito.Cadeia))
            continue;
        veredito.PassoMaisDificil = static_cast<std::int32_t>(i);
        veredito.Profundidade = profundidade;
        veredito.Cadeia = cadeia;
    }
    veredito.Texto =
        Formatar("Nível: %s. ", std::string(NomesDificuldade[veredito.Nivel]).c_str()) +
        FrasePassos(veredito) + " " + FraseMedidas(veredito, ANumeros.Size());
    return veredito;
}

} // namespace ombrix
