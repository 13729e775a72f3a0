/*
 * Derives a solution step by step from the numbers and the known cells, and tells it in sentences
 * and boards. ExplicarDesde first has a search confirm that there is exactly one solution;
 * TCaminhante then alternates the rules with, where they stall, an assumption that ends in a
 * broken rule. Each assumption is walked on a clone by the same Caminhar with less nesting
 * allowed, so the result is a tree of steps holding assumptions holding steps. The functions for
 * text, counts and boards only read that tree.
 */
#include "logic/analise/Explicacao.h"

#include "logic/ficheiros/Importar.h"
#include "logic/motores/MotorLogico.h"
#include "logic/motores/Procura.h"
#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/FraseJogada.h"

#include <optional>

namespace ombrix {

namespace {

// What the rules did to a board: their steps in order, and how the run ended.
struct TCorridaRegras {
    std::vector<TPassoExplicado> Passos;
    TResultadoLogico Resultado = rlEstagnado;
};

TCorridaRegras CorrerRegras(TOmbrixMotorLogico& AMotor, TOmbrixBoard& ABoard,
                            bool AIncluirPadroes) {
    TCorridaRegras corrida;
    corrida.Resultado = AMotor.Aplicar(ABoard, AIncluirPadroes);
    // The sentences are written after Aplicar has returned, so ContarJogada sees the board as the
    // run left it and not as it stood at each move.
    for (const TOmbrixJogada& jogada : AMotor.Jogadas()) {
        const TJogadaContada contada = ContarJogada(ABoard, jogada);
        TPassoExplicado passo;
        passo.Celula = {jogada.Row, jogada.Col};
        passo.Cor = jogada.NovoEstado;
        // ConsequenciaDe in the tree compares this text with the same table to recognise a run, so
        // both must take it from FactosMotivos.
        passo.Regra = FactosMotivos[jogada.Motivo].Regra;
        passo.Frase = contada.Frase;
        passo.FraseSemCelula = contada.FraseSemCelula;
        passo.Relacionada = contada.Relacionada;
        passo.Outra = contada.Outra;
        corrida.Passos.push_back(std::move(passo));
    }
    return corrida;
}

// Gives a clause with no capital and no full stop, because the callers set it inside a longer
// sentence. ABoard is needed only for the repeated number.
std::string TextoViolacao(const TOmbrixBoard& ABoard, const TOmbrixResultadoValidacao& AErro) {
    const std::string a = NomeCelula(AErro.Celula.Row, AErro.Celula.Col);
    const std::string b = NomeCelula(AErro.Segunda.Row, AErro.Segunda.Col);
    switch (AErro.Erro) {
    case veDuplicadoBranco:
        return Formatar("as células da %s e da %s ficariam ambas brancas com o %d na mesma %s",
                        a.c_str(), b.c_str(), ABoard.GetValue(AErro.Celula.Row, AErro.Celula.Col),
                        AErro.Celula.Row == AErro.Segunda.Row ? "linha" : "coluna");
    case vePretoAdjacente:
        return Formatar("as células da %s e da %s ficariam ambas pretas, lado a lado", a.c_str(),
                        b.c_str());
    case veBrancoDesligado:
        return Formatar("a célula da %s ficaria separada das outras células que não são pretas",
                        a.c_str());
    case veNenhum:
        break;
    }
    return {};
}

class TCaminhante {
public:
    explicit TCaminhante(const TOmbrixCancelar& AParar) : FParar(AParar) {}

    // Runs the rules and the assumptions on ABoard, in place, until it is solved, a rule breaks,
    // or nothing more follows; AProfundidade assumptions may still be nested.
    struct TFim {
        std::vector<TPassoExplicado> Passos;
        TResultadoLogico Resultado = rlEstagnado;
    };

    TFim Caminhar(TOmbrixBoard& ABoard, std::int32_t AProfundidade) {
        TFim fim;
        for (;;) {
            TCorridaRegras regras = CorrerRegras(FMotor, ABoard, true);
            for (TPassoExplicado& passo : regras.Passos)
                fim.Passos.push_back(std::move(passo));
            fim.Resultado = regras.Resultado;
            // Cancelling is asked about once a round, after the rules have run, so the steps
            // returned still match the board and the result stays rlEstagnado. An empty FParar is
            // tested before the call and means no cancelling. Inside an assumption, a walk cut
            // short this way proves nothing, and Experimentar drops it.
            if (regras.Resultado != rlEstagnado || AProfundidade == 0 || (FParar && FParar()))
                return fim;
            std::optional<TPassoExplicado> passo = PassoPorContradicao(ABoard, AProfundidade);
            if (!passo)
                return fim;
            // The proven colour must be on the board before the next round: the rules go on from
            // it, and otherwise the same cell would be found again without end. Each round settles
            // a cell that was undecided, which bounds the loop.
            ABoard.SetState(passo->Celula.Row, passo->Celula.Col, passo->Cor);
            fim.Passos.push_back(std::move(*passo));
        }
    }

private:
    // The assumption with the shortest chain among the undecided cells, row by row, black
    // before white; the nested ones only where no single assumption settles a cell.
    std::optional<TPassoExplicado> PassoPorContradicao(const TOmbrixBoard& ABoard,
                                                       std::int32_t AProfundidade) {
        // Shallow levels first: with AProfundidade 2, all cells are tried with no nesting, and
        // only if none breaks a rule are they tried again with one level inside. A level that
        // finds something ends the search, even if a deeper one had a shorter chain.
        for (std::int32_t dentro = 0; dentro < AProfundidade; ++dentro) {
            std::shared_ptr<THipoteseExplicada> melhor;
            for (std::int32_t i = 0; i < ABoard.Size() * ABoard.Size(); ++i) {
                if (ABoard.Celulas()[static_cast<std::size_t>(i)].State != csUnset)
                    continue;
                for (const TCellState cor : {csBlack, csWhite}) {
                    auto hipotese =
                        Experimentar(ABoard, {i / ABoard.Size(), i % ABoard.Size()}, cor, dentro);
                    // Strictly shorter, so a tie keeps the earlier one: chains of 5, 3 and 3 leave
                    // the second. The length includes nested deductions.
                    if (hipotese &&
                        (!melhor || ComprimentoCadeia(*hipotese) < ComprimentoCadeia(*melhor)))
                        melhor = std::move(hipotese);
                }
            }
            if (melhor) {
                TPassoExplicado passo;
                passo.Celula = melhor->Celula;
                // Assuming melhor->Cor breaks a rule, so the cell must have the other colour.
                passo.Cor = Oposto(melhor->Cor);
                passo.Regra = RegraHipotese;
                passo.Frase = Formatar(
                    "Se a célula da %s fosse %s, ao fim de %d deduç%s %s. Por isso tem de ser %s.",
                    NomeCelula(passo.Celula.Row, passo.Celula.Col).c_str(), NomeCor(melhor->Cor),
                    ComprimentoCadeia(*melhor), ComprimentoCadeia(*melhor) == 1 ? "ão" : "ões",
                    melhor->Contradicao.c_str(), NomeCor(passo.Cor));
                // Moved only now, because the sentence above still reads melhor.
                passo.Hipotese = std::move(melhor);
                return passo;
            }
        }
        return std::nullopt;
    }

    // The chain of assuming ACor for the cell, with ANivel assumptions nested inside; nothing
    // when no rule breaks.
    std::shared_ptr<THipoteseExplicada> Experimentar(const TOmbrixBoard& ABoard, TCelula ACelula,
                                                     TCellState ACor, std::int32_t ANivel) {
        // The assumption goes on a copy, so that ABoard is the same for the next cell and colour
        // tried.
        auto suposto = ABoard.Clone();
        suposto->SetState(ACelula.Row, ACelula.Col, ACor);
        TFim fim = Caminhar(*suposto, ANivel);
        if (fim.Resultado != rlContradicao)
            return nullptr;
        // The pattern rules can see a contradiction before the board shows it; the basic rules
        // stop only at a broken rule, which the validator then names.
        TOmbrixResultadoValidacao violacao = ValidarTabuleiro(*suposto);
        if (violacao.Valido) {
            // The second run starts again from ABoard with the assumed cell alone, not from where
            // the first walk ended, so that its chain leads to the broken rule by itself.
            auto basico = ABoard.Clone();
            basico->SetState(ACelula.Row, ACelula.Col, ACor);
            TCorridaRegras regras = CorrerRegras(FMotor, *basico, false);
            violacao = ValidarTabuleiro(*basico);
            // Both the engine and the validator must see the contradiction. Otherwise the
            // assumption is given up, although the first walk did report one, since there would be
            // no broken rule to name.
            if (regras.Resultado != rlContradicao || violacao.Valido)
                return nullptr;
            // Steps and board are replaced together: Deducoes, Violacao and the text of the
            // contradiction must all come from the same run.
            fim.Passos = std::move(regras.Passos);
            suposto = std::move(basico);
        }
        auto hipotese = std::make_shared<THipoteseExplicada>();
        hipotese->Celula = ACelula;
        hipotese->Cor = ACor;
        hipotese->Deducoes = std::move(fim.Passos);
        hipotese->Violacao = violacao;
        hipotese->Contradicao = TextoViolacao(*suposto, violacao);
        return hipotese;
    }

    // One engine serves every depth. CorrerRegras has copied the moves into its own steps before a
    // nested walk runs the engine again.
    TOmbrixMotorLogico FMotor;
    // Held by reference, so the callable given to the constructor must outlive the walker.
    const TOmbrixCancelar& FParar;
};

} // namespace

// Feminine, to agree with "célula". Whatever is not csBlack reads as white, csUnset included, so
// callers pass a decided colour.
const char* NomeCor(TCellState ACor) {
    return ACor == csBlack ? "preta" : "branca";
}

// A deduction counts as one, plus the whole chain of the assumption beneath it: three deductions,
// the second resting on a nested chain of two, make 5. An assumption that breaks a rule at once
// has length 0.
std::int32_t ComprimentoCadeia(const THipoteseExplicada& AHipotese) {
    std::int32_t comprimento = 0;
    for (const TPassoExplicado& passo : AHipotese.Deducoes)
        comprimento += 1 + (passo.Hipotese ? ComprimentoCadeia(*passo.Hipotese) : 0);
    return comprimento;
}

TExplicacao ExplicarSolucao(const TOmbrixBoard& ANumeros, const TOmbrixCancelar& AParar) {
    // Nothing known: the walk from the numbers alone.
    return ExplicarDesde(ANumeros,
                         std::vector<TCellState>(
                             static_cast<std::size_t>(ANumeros.Size() * ANumeros.Size()), csUnset),
                         AParar);
}

namespace {

// One level is enough to look at, since deeper nesting can only hang from an assumption found
// here.
bool TemEncaixada(const THipoteseExplicada& AHipotese) {
    for (const TPassoExplicado& passo : AHipotese.Deducoes)
        if (passo.Hipotese)
            return true;
    return false;
}

// Writes a deduction's sentence before the lines of its own assumption, with the margin three
// spaces wider at each depth.
void EscreverDeducoes(const THipoteseExplicada& AHipotese, const std::string& AMargem,
                      std::vector<std::string>& ALinhas) {
    for (const TPassoExplicado& passo : AHipotese.Deducoes) {
        ALinhas.push_back(AMargem + "- " + passo.Frase);
        if (passo.Hipotese)
            EscreverDeducoes(*passo.Hipotese, AMargem + "   ", ALinhas);
    }
}

} // namespace

namespace {

// How many of an assumption's black deductions a hint names before it counts the rest.
constexpr std::size_t PretasResumidas = 3;

// Declared ahead because SeFosse and Deducao call each other, one round for each level of nesting;
// the recursion ends at deductions that hold no assumption.
std::string SeFosse(const THipoteseExplicada& AHipotese);

std::string Deducao(const TPassoExplicado& APasso) {
    std::string texto =
        Formatar("a da %s ficaria %s", NomeCelula(APasso.Celula.Row, APasso.Celula.Col).c_str(),
                 NomeCor(APasso.Cor));
    if (const THipoteseExplicada* dentro = APasso.Hipotese.get())
        texto += Formatar(" (por sua vez por contradição: %s)", SeFosse(*dentro).c_str());
    return texto;
}

// "se fosse branca, a da … ficaria preta, … e mais 4 deduções, e <the broken rule>": the black
// deductions and the nested assumptions named, the white ones (mostly a black cell's neighbours)
// only counted.
std::string SeFosse(const THipoteseExplicada& AHipotese) {
    std::vector<std::string> partes;
    std::size_t pretas = 0;
    std::size_t outras = 0;
    for (const TPassoExplicado& passo : AHipotese.Deducoes) {
        // The order of the test matters: pretas goes up only for a black deduction without an
        // assumption, so nested ones are named without using up the limit. Five such black
        // deductions and two white ones name 3 and leave outras at 4.
        if (passo.Hipotese || (passo.Cor == csBlack && pretas++ < PretasResumidas))
            partes.push_back(Deducao(passo));
        else
            ++outras;
    }
    std::string texto = Formatar("se fosse %s, ", NomeCor(AHipotese.Cor));
    // With nothing to name, the count alone leads into the contradiction; with no deductions at
    // all, the contradiction follows "se fosse" directly.
    if (partes.empty() && outras > 0)
        texto += Formatar("ao fim de %zu deduç%s ", outras, outras == 1 ? "ão" : "ões");
    for (std::size_t i = 0; i < partes.size(); ++i)
        texto += (i == 0 ? "" : i + 1 == partes.size() && outras == 0 ? " e " : ", ") + partes[i];
    if (!partes.empty() && outras > 0)
        texto += Formatar(" e mais %zu deduç%s", outras, outras == 1 ? "ão" : "ões");
    return texto + (partes.empty() ? "" : ", e ") + AHipotese.Contradicao;
}

} // namespace

// APasso must be a step by contradiction, as its Hipotese is read without a test.
std::string ResumoContradicao(const TPassoExplicado& APasso) {
    return Formatar("A célula da %s tem de ser %s: %s.",
                    NomeCelula(APasso.Celula.Row, APasso.Celula.Col).c_str(), NomeCor(APasso.Cor),
                    SeFosse(*APasso.Hipotese).c_str());
}

TContagemPassos ContarPassos(const TExplicacao& AExplicacao) {
    TContagemPassos contagem;
    contagem.Passos = static_cast<std::int32_t>(AExplicacao.Passos.size());
    for (const TPassoExplicado& passo : AExplicacao.Passos) {
        if (!passo.Hipotese)
            continue;
        ++contagem.PorContradicao;
        // The bool adds 0 or 1, so this counts the steps that have nesting, not how many
        // assumptions are nested in them.
        contagem.Encaixadas += TemEncaixada(*passo.Hipotese);
    }
    return contagem;
}

std::vector<std::string> LinhasExplicacao(const TExplicacao& AExplicacao) {
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i < AExplicacao.Passos.size(); ++i) {
        const TPassoExplicado& passo = AExplicacao.Passos[i];
        linhas.push_back(Formatar("%zu. %s", i + 1, passo.Frase.c_str()));
        if (passo.Hipotese)
            EscreverDeducoes(*passo.Hipotese, "   ", linhas);
    }
    const TContagemPassos contagem = ContarPassos(AExplicacao);
    const std::string porContradicao =
        contagem.Encaixadas > 0
            ? Formatar("%d por contradição, %d delas com uma hipótese dentro de outra",
                       contagem.PorContradicao, contagem.Encaixadas)
            : Formatar("%d por contradição", contagem.PorContradicao);
    // When the walk never began, the reason is the whole text. A 1 × 1 puzzle has no steps either,
    // but its Motivo is left alone by ExplicarDesde, and it goes on to the closing sentence.
    if (!AExplicacao.Motivo.empty() && AExplicacao.Passos.empty()) {
        linhas.push_back(AExplicacao.Motivo);
        return linhas;
    }
    linhas.push_back(AExplicacao.Completa
                         ? Formatar("Solução completa em %d passos (%s).", contagem.Passos,
                                    porContradicao.c_str())
                         : Formatar("A explicação pára ao fim de %d passos (%s): nem as regras nem "
                                    "as hipóteses decidem mais nenhuma célula.",
                                    contagem.Passos, porContradicao.c_str()));
    return linhas;
}

namespace {

// Cells off the board are skipped, so a rule's missing second cell, -1, -1, can be passed as it
// is.
void Marcar(TQuadroPasso& AQuadro, std::int32_t ATamanho, TCelula ACelula,
            TAspectoCelula AAspecto) {
    if (ACelula.Row >= 0 && ACelula.Col >= 0 && ACelula.Row < ATamanho && ACelula.Col < ATamanho)
        AQuadro.Aspectos[static_cast<std::size_t>(ACelula.Row * ATamanho + ACelula.Col)] = AAspecto;
}

// Without the range test of Marcar: it is given only the cells of steps and assumptions, which lie
// on the board. Cells that may be absent, such as Relacionada, Outra and Segunda, go to Marcar
// alone.
void Pintar(TQuadroPasso& AQuadro, std::int32_t ATamanho, TCelula ACelula, TCellState ACor) {
    AQuadro.Estados[static_cast<std::size_t>(ACelula.Row * ATamanho + ACelula.Col)] = ACor;
}

// The deductions under an assumption, nested ones included, painted and marked as related.
void PintarDeducoes(TQuadroPasso& AQuadro, std::int32_t ATamanho,
                    const THipoteseExplicada& AHipotese) {
    // A nested assumption's own cell keeps the colour it was proven to have, and the assumed one
    // is not shown. Painting follows the order of the chain, so a later outer deduction has the
    // last word on a cell that a nested chain had coloured.
    for (const TPassoExplicado& deducao : AHipotese.Deducoes) {
        Pintar(AQuadro, ATamanho, deducao.Celula, deducao.Cor);
        Marcar(AQuadro, ATamanho, deducao.Celula, acRelacionada);
        if (deducao.Hipotese)
            PintarDeducoes(AQuadro, ATamanho, *deducao.Hipotese);
    }
}

} // namespace

TQuadroPasso QuadroDoPasso(const TExplicacao& AExplicacao, std::size_t AIndice) {
    const std::int32_t n = AExplicacao.Tamanho;
    TQuadroPasso quadro;
    quadro.Estados.assign(static_cast<std::size_t>(n * n), csUnset);
    // Taken whole, so it must hold one state for each cell, as ExplicarDesde makes sure; empty
    // means that nothing was known.
    if (!AExplicacao.Conhecidas.empty())
        quadro.Estados = AExplicacao.Conhecidas;
    quadro.Aspectos.assign(static_cast<std::size_t>(n * n), acNormal);
    for (std::size_t i = 0; i < AIndice && i < AExplicacao.Passos.size(); ++i)
        Pintar(quadro, n, AExplicacao.Passos[i].Celula, AExplicacao.Passos[i].Cor);
    // An index equal to the number of steps is allowed and shows the board after the last one:
    // with 12 steps, index 12 paints them all, while index 3 paints 0 to 2 and goes on to show
    // step 3.
    if (AIndice >= AExplicacao.Passos.size())
        return quadro;
    const TPassoExplicado& passo = AExplicacao.Passos[AIndice];
    if (passo.Hipotese) {
        const THipoteseExplicada& hipotese = *passo.Hipotese;
        Pintar(quadro, n, hipotese.Celula, hipotese.Cor);
        PintarDeducoes(quadro, n, hipotese);
        // The order decides which mark stays: the assumed cell goes over the related ones, and the
        // broken rule's cells over both, so an assumed cell that takes part in the broken rule
        // shows as wrong.
        Marcar(quadro, n, hipotese.Celula, acDica);
        Marcar(quadro, n, hipotese.Violacao.Celula, acErrada);
        Marcar(quadro, n, hipotese.Violacao.Segunda, acErrada);
    } else {
        Pintar(quadro, n, passo.Celula, passo.Cor);
        Marcar(quadro, n, passo.Celula, acDica);
        Marcar(quadro, n, passo.Relacionada, acRelacionada);
        Marcar(quadro, n, passo.Outra, acRelacionada);
    }
    return quadro;
}

TExplicacao ExplicarDesde(const TOmbrixBoard& ANumeros, const std::vector<TCellState>& AConhecidas,
                          const TOmbrixCancelar& AParar) {
    const std::int32_t n = ANumeros.Size();
    // The loop below reads one state for each cell, row by row, so another size would run past the
    // end or leave cells out.
    if (AConhecidas.size() != static_cast<std::size_t>(n * n))
        throw std::out_of_range("ExplicarDesde: one known state a cell");
    TExplicacao explicacao;
    explicacao.Tamanho = n;
    explicacao.Conhecidas = AConhecidas;
    // A lone cell stays white, as in every 1 × 1 game: solved as it stands, as verificar says,
    // though the search would count a black lone cell as a second solution.
    if (n == 1) {
        explicacao.Completa = true;
        return explicacao;
    }
    const auto board = ANumeros.Clone();
    // The shading is cleared on the copy before the search, and the known cells are put on only
    // afterwards, so the number of solutions depends on the numbers alone.
    board->LimparParaMotor();
    TOmbrixMotorProcura procura;
    const std::int32_t solucoes = procura.ContarSolucoes(*board, 2);
    explicacao.Motivo = MotivoSemJogo(solucoes, procura.Desistiu());
    // Without exactly one solution there is no walk, and the caller gets Motivo and no steps.
    if (solucoes != 1)
        return explicacao;
    // The walk takes these colours as given: cells already decided are passed over when an
    // assumption is looked for.
    for (std::int32_t i = 0; i < n * n; ++i)
        if (const TCellState estado = AConhecidas[static_cast<std::size_t>(i)]; estado != csUnset)
            board->SetState(i / n, i % n, estado);
    TCaminhante caminhante(AParar);
    TCaminhante::TFim fim = caminhante.Caminhar(*board, ProfundidadeHipoteses);
    explicacao.Passos = std::move(fim.Passos);
    // A walk that stalls, is cancelled or meets a contradiction still hands over the steps found
    // so far, with Completa false.
    explicacao.Completa = fim.Resultado == rlResolvido;
    return explicacao;
}

} // namespace ombrix
