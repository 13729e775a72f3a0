/*
 * Turns an explained solution into the items a reader goes through, and rebuilds the board that
 * belongs to any one of them. Nos and NoDoPasso call each other: the first scans a list of steps
 * and folds runs, the second wraps one step and hands an assumption's deductions back to the
 * first. An item keeps a path of indices and no pointer into the explanation, so it must be shown
 * with the same TExplicacao it was built from. QuadroDoNo chooses by the kind of item and replays
 * the steps from the known cells, keeping nothing between calls.
 */
#include "logic/analise/ArvoreExplicacao.h"

#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/FraseJogada.h"

#include <stdexcept>
#include <string_view>

namespace ombrix {

namespace {

// The rules whose deduction follows from one cell alone: the neighbours of a black cell, and the
// cells with a white cell's number in its row and its column.
constexpr TOmbrixMotivo Consequencias[] = {mzVizinhoPreto, mzDuplicado};

// The rule of a step that follows from one cell alone, or nothing.
const TOmbrixMotivo* ConsequenciaDe(const TPassoExplicado& APasso) {
    // A step by contradiction stays on its own, and a negative row means there is no cell to
    // gather a run under.
    if (APasso.Hipotese || APasso.Relacionada.Row < 0)
        return nullptr;
    // The step carries its rule as text, so the match is by content. The pointer returned leads
    // into Consequencias: two steps of the same rule give the same pointer, and Nos compares those
    // pointers.
    for (const TOmbrixMotivo& motivo : Consequencias)
        if (APasso.Regra == std::string_view(FactosMotivos[motivo].Regra))
            return &motivo;
    return nullptr;
}

std::string Legenda(TOmbrixMotivo AMotivo, TCelula ACelula, std::size_t APassos) {
    const std::string celula = NomeCelula(ACelula.Row, ACelula.Col);
    const int passos = static_cast<int>(APassos);
    if (AMotivo == mzVizinhoPreto)
        return Formatar("As vizinhas da célula da %s ficam brancas (%d passos).", celula.c_str(),
                        passos);
    return Formatar("As células com o número da célula da %s, na sua linha e na sua coluna, "
                    "ficam pretas (%d passos).",
                    celula.c_str(), passos);
}

TNoExplicacao NoDoPasso(const TPassoExplicado& APasso, TLugarPasso ALugar);

// The items of the steps APassos, whose places are ALugar with the last index counted from 0 (or
// the top-level index when ADentro is false).
std::vector<TNoExplicacao> Nos(const std::vector<TPassoExplicado>& APassos,
                               const TLugarPasso& ABase, bool ADentro) {
    // With ADentro the index goes one level deeper: base {4, {2}} and index 1 give {4, {2, 1}}.
    // Without it the index replaces Passo.
    const auto lugar = [&](std::size_t AIndice) {
        TLugarPasso resultado = ABase;
        if (ADentro)
            resultado.Deducoes.push_back(AIndice);
        else
            resultado.Passo = AIndice;
        return resultado;
    };
    std::vector<TNoExplicacao> nos;
    for (std::size_t i = 0; i < APassos.size();) {
        const TOmbrixMotivo* consequencia = ConsequenciaDe(APassos[i]);
        std::size_t fim = i + 1;
        // A run needs the same rule and the same cell. If steps 3, 4 and 5 are neighbours of one
        // black cell, i is 3 and fim stops at 6; a null consequencia leaves fim at i + 1.
        while (consequencia && fim < APassos.size() &&
               ConsequenciaDe(APassos[fim]) == consequencia &&
               APassos[fim].Relacionada == APassos[i].Relacionada)
            ++fim;
        if (fim - i < 2) {
            nos.push_back(NoDoPasso(APassos[i], lugar(i)));
            i = fim;
            continue;
        }
        TNoExplicacao grupo;
        grupo.Tipo = tnConsequencias;
        grupo.Celula = APassos[i].Relacionada;
        // The first step's colour stands for the whole run, since each of the two rules gives a
        // single colour.
        grupo.Cor = APassos[i].Cor;
        grupo.Lugar = lugar(fim - 1);
        grupo.Frase = Legenda(*consequencia, grupo.Celula, fim - i);
        // This loop leaves i at fim, which is why the outer loop has no increment of its own.
        for (; i < fim; ++i)
            grupo.Filhos.push_back(NoDoPasso(APassos[i], lugar(i)));
        nos.push_back(std::move(grupo));
    }
    return nos;
}

TNoExplicacao NoDoPasso(const TPassoExplicado& APasso, TLugarPasso ALugar) {
    TNoExplicacao no;
    no.Frase = APasso.Frase;
    no.Celula = APasso.Celula;
    no.Cor = APasso.Cor;
    no.Lugar = std::move(ALugar);
    // ALugar has been moved from by now, so the base for the deductions is read from no.Lugar.
    if (APasso.Hipotese)
        no.Filhos = Nos(APasso.Hipotese->Deducoes, no.Lugar, true);
    return no;
}

// Row by row: in a board of size 5, row 2 and column 3 give 13. There is no range test here, so
// Existe has to come first.
std::size_t Indice(std::int32_t ATamanho, TCelula ACelula) {
    return static_cast<std::size_t>(ACelula.Row * ATamanho + ACelula.Col);
}

// Also turns away the -1, -1 that stands for no cell, which lets Marcar and Pintar take optional
// cells.
bool Existe(std::int32_t ATamanho, TCelula ACelula) {
    return ACelula.Row >= 0 && ACelula.Col >= 0 && ACelula.Row < ATamanho && ACelula.Col < ATamanho;
}

void Marcar(TQuadroPasso& AQuadro, std::int32_t ATamanho, TCelula ACelula,
            TAspectoCelula AAspecto) {
    if (Existe(ATamanho, ACelula))
        AQuadro.Aspectos[Indice(ATamanho, ACelula)] = AAspecto;
}

void Pintar(TQuadroPasso& AQuadro, std::int32_t ATamanho, TCelula ACelula, TCellState ACor) {
    if (Existe(ATamanho, ACelula))
        AQuadro.Estados[Indice(ATamanho, ACelula)] = ACor;
}

// The known cells and nothing marked: the board before the first step.
TQuadroPasso QuadroInicial(const TExplicacao& AExplicacao) {
    const auto celulas = static_cast<std::size_t>(AExplicacao.Tamanho * AExplicacao.Tamanho);
    TQuadroPasso quadro;
    quadro.Estados = AExplicacao.Conhecidas;
    // An empty Conhecidas becomes a whole board of undecided cells here.
    quadro.Estados.resize(celulas, csUnset);
    quadro.Aspectos.assign(celulas, acNormal);
    return quadro;
}

// The assumption's board as far as the deduction at ALugar: a deduction settled by a nested
// assumption puts only its own cell on the board it sits in, as the walk does.
TQuadroPasso QuadroDaDeducao(const TExplicacao& AExplicacao, const TLugarPasso& ALugar) {
    // For the place {4, {2, 1}}: steps 0 to 3 are painted, then step 4's assumption with its
    // deductions 0 and 1, then the assumption inside deduction 2 with its deduction 0, and last
    // its deduction 1 as the hint.
    const std::int32_t n = AExplicacao.Tamanho;
    TQuadroPasso quadro = QuadroInicial(AExplicacao);
    for (std::size_t i = 0; i < ALugar.Passo; ++i)
        Pintar(quadro, n, AExplicacao.Passos[i].Celula, AExplicacao.Passos[i].Cor);
    const THipoteseExplicada* hipotese = AExplicacao.Passos.at(ALugar.Passo).Hipotese.get();
    for (std::size_t nivel = 0; nivel < ALugar.Deducoes.size(); ++nivel) {
        if (!hipotese)
            throw std::out_of_range("QuadroDoNo: no assumption at that place");
        Pintar(quadro, n, hipotese->Celula, hipotese->Cor);
        Marcar(quadro, n, hipotese->Celula, acDica);
        const std::size_t escolhida = ALugar.Deducoes[nivel];
        for (std::size_t j = 0; j < escolhida; ++j) {
            const TPassoExplicado& deducao = hipotese->Deducoes.at(j);
            Pintar(quadro, n, deducao.Celula, deducao.Cor);
            Marcar(quadro, n, deducao.Celula, acRelacionada);
        }
        const TPassoExplicado& deducao = hipotese->Deducoes.at(escolhida);
        // On the way down the chosen deduction is not painted: its colour is what the nested
        // assumption has yet to prove, and the next round paints the assumed colour on that cell.
        if (nivel + 1 < ALugar.Deducoes.size()) {
            hipotese = deducao.Hipotese.get();
            continue;
        }
        Pintar(quadro, n, deducao.Celula, deducao.Cor);
        Marcar(quadro, n, deducao.Celula, acDica);
        // The broken rule shows only once the whole chain is on the board. These marks come last,
        // so they replace a hint or a related mark on the same cell.
        if (escolhida + 1 == hipotese->Deducoes.size()) {
            Marcar(quadro, n, hipotese->Violacao.Celula, acErrada);
            Marcar(quadro, n, hipotese->Violacao.Segunda, acErrada);
        }
    }
    return quadro;
}

} // namespace

std::vector<TNoExplicacao> ArvoreExplicacao(const TExplicacao& AExplicacao,
                                            const std::vector<TErroJogador>& AErros) {
    std::vector<TNoExplicacao> nos;
    for (const TErroJogador& erro : AErros) {
        TNoExplicacao no;
        // Lugar stays at its default, which looks like step 0; QuadroDoNo must therefore look at
        // Tipo before it uses the place.
        no.Tipo = tnErro;
        no.Frase = erro.Frase;
        no.Celula = erro.Celula;
        no.Cor = erro.Cor;
        no.Outra = erro.Outra;
        nos.push_back(std::move(no));
    }
    for (TNoExplicacao& no : Nos(AExplicacao.Passos, {}, false))
        nos.push_back(std::move(no));
    return nos;
}

const TPassoExplicado& PassoEm(const TExplicacao& AExplicacao, const TLugarPasso& ALugar) {
    const TPassoExplicado* passo = &AExplicacao.Passos.at(ALugar.Passo);
    // Each index needs an assumption on the step reached so far. An index past the end throws
    // std::out_of_range too, through at().
    for (const std::size_t indice : ALugar.Deducoes) {
        if (!passo->Hipotese)
            throw std::out_of_range("PassoEm: no assumption at that place");
        passo = &passo->Hipotese->Deducoes.at(indice);
    }
    return *passo;
}

TQuadroPasso QuadroDoNo(const TExplicacao& AExplicacao, const TNoExplicacao& ANo) {
    const std::int32_t n = AExplicacao.Tamanho;
    switch (ANo.Tipo) {
    case tnErro: {
        TQuadroPasso quadro = QuadroInicial(AExplicacao);
        for (const TCelula celula : {ANo.Celula, ANo.Outra}) {
            // Both cells take the mistake's colour, over whatever Conhecidas holds for them; an
            // Outra of -1, -1 is skipped.
            Pintar(quadro, n, celula, ANo.Cor);
            Marcar(quadro, n, celula, acErrada);
        }
        return quadro;
    }
    case tnConsequencias: {
        // A run has at least two children, so back() exists, and they come from NoDoPasso, so this
        // call goes no deeper than one level. The marks below are laid over that board.
        TQuadroPasso quadro = QuadroDoNo(AExplicacao, ANo.Filhos.back());
        for (const TNoExplicacao& filho : ANo.Filhos)
            Marcar(quadro, n, filho.Celula, acDica);
        Marcar(quadro, n, ANo.Celula, acRelacionada);
        return quadro;
    }
    case tnPasso:
        break;
    }
    if (ANo.Lugar.Deducoes.empty()) {
        // QuadroDoPasso takes an index past the end as the finished board and does not throw, so
        // the place is checked here.
        if (ANo.Lugar.Passo >= AExplicacao.Passos.size())
            throw std::out_of_range("QuadroDoNo: no step at that place");
        return QuadroDoPasso(AExplicacao, ANo.Lugar.Passo);
    }
    return QuadroDaDeducao(AExplicacao, ANo.Lugar);
}

} // namespace ombrix
