// Hints: the earliest black cell of the logic engine's deduction that the player lacks; where the
// rules stall, the earliest one of the explained solution, settled by contradiction as it is there.
#include "logic/analise/Dica.h"

#include "logic/analise/Explicacao.h"
#include "logic/motores/MotorLogico.h"
#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/Validador.h"

namespace ombrix {

namespace {

void JuntarEncaixadas(const THipoteseExplicada& AHipotese, std::vector<TCelula>& ACelulas) {
    for (const TPassoExplicado& deducao : AHipotese.Deducoes) {
        if (const THipoteseExplicada* dentro = deducao.Hipotese.get()) {
            ACelulas.insert(ACelulas.end(),
                            {dentro->Celula, dentro->Violacao.Celula, dentro->Violacao.Segunda});
            JuntarEncaixadas(*dentro, ACelulas);
        }
    }
}

// The step that settled ACelula, when it was settled by contradiction.
const TPassoExplicado* PorContradicao(const TExplicacao& AExplicacao, TCelula ACelula) {
    for (const TPassoExplicado& passo : AExplicacao.Passos)
        if (passo.Celula == ACelula)
            return passo.Hipotese ? &passo : nullptr;
    return nullptr;
}

// The player's board read only for its black cells; the numbers alone are explained.
bool DicaDaExplicacao(const TOmbrixBoard& ABoard, const TExplicacao& explicacao,
                      TOmbrixDica& ADica) {
    for (const TPassoExplicado& passo : explicacao.Passos) {
        if (passo.Cor != csBlack || ABoard.GetState(passo.Celula.Row, passo.Celula.Col) == csBlack)
            continue;
        ADica.Encontrada = true;
        ADica.Explicada = true;
        ADica.Celula = passo.Celula;
        if (const THipoteseExplicada* hipotese = passo.Hipotese.get()) {
            ADica.Relacionada = hipotese->Violacao.Celula;
            ADica.Outra = hipotese->Violacao.Segunda;
            JuntarEncaixadas(*hipotese, ADica.Encaixadas);
            ADica.Frase = ResumoContradicao(passo);
            ADica.FraseSemCelula = "Aqui as regras simples não chegam: há na zona indicada uma "
                                   "célula que, suposta branca, leva as regras a uma contradição "
                                   "nas células contornadas.";
        } else {
            ADica.Relacionada = passo.Relacionada;
            ADica.Outra = passo.Outra;
            ADica.Frase = passo.Frase;
            ADica.FraseSemCelula = passo.FraseSemCelula;
            // The rule leans on cells the player cannot see settled: say why they are so.
            for (const TCelula apoio : {passo.Relacionada, passo.Outra})
                if (const TPassoExplicado* razao = PorContradicao(explicacao, apoio)) {
                    ADica.Frase += ' ';
                    ADica.Frase += ResumoContradicao(*razao);
                    ADica.Encaixadas.insert(
                        ADica.Encaixadas.end(),
                        {razao->Hipotese->Violacao.Celula, razao->Hipotese->Violacao.Segunda});
                    JuntarEncaixadas(*razao->Hipotese, ADica.Encaixadas);
                }
        }
        return true;
    }
    return false;
}

} // namespace

TOmbrixDica DarDica(const TOmbrixBoard& ABoard, TOmbrixMotorLogico& AMotor,
                    const TFonteExplicacao& AExplicacao) {
    TOmbrixDica dica;
    const auto clone = ABoard.Clone();
    clone->LimparParaMotor(); // the player's shading plays no part in the deduction
    AMotor.Aplicar(*clone, true);

    for (const TOmbrixJogada& jogada : AMotor.Jogadas()) {
        if (jogada.NovoEstado != csBlack || ABoard.GetState(jogada.Row, jogada.Col) == csBlack)
            continue;
        const TJogadaContada contada = ContarJogada(ABoard, jogada);
        dica.Encontrada = true;
        dica.Explicada = true;
        dica.Celula = {jogada.Row, jogada.Col};
        dica.Relacionada = contada.Relacionada;
        dica.Outra = contada.Outra;
        dica.Frase = contada.Frase;
        dica.FraseSemCelula = contada.FraseSemCelula;
        return dica;
    }
    // Only where the rules stall is the whole explanation wanted: the game keeps one a puzzle.
    const std::shared_ptr<const TExplicacao> explicacao =
        AExplicacao ? AExplicacao() : std::make_shared<const TExplicacao>(ExplicarSolucao(ABoard));
    if (explicacao && DicaDaExplicacao(ABoard, *explicacao, dica))
        return dica;

    // Where the explanation stops short too (or the numbers have no single solution).
    for (std::int32_t r = 0; r < ABoard.Size(); ++r) {
        for (std::int32_t c = 0; c < ABoard.Size(); ++c) {
            if (ABoard.GetSolution(r, c) == csBlack && ABoard.GetState(r, c) != csBlack) {
                dica.Encontrada = true;
                dica.Celula = {r, c};
                dica.Frase = Formatar("A célula da %s tem de ser preta — mas isto não se deduz só "
                                      "com as regras simples: é preciso experimentar hipóteses.",
                                      NomeCelula(r, c).c_str());
                dica.FraseSemCelula = "Aqui as regras simples não chegam: há na zona indicada uma "
                                      "célula preta que só se encontra experimentando hipóteses.";
                return dica;
            }
        }
    }
    dica.Frase = "Não há pretas em falta. Se o puzzle ainda não estiver resolvido, há pretas mal "
                 "colocadas — use Verificar.";
    return dica;
}

TPretaErrada ExplicarPretaErrada(const TOmbrixBoard& ABoard, TCelula ACelula) {
    TPretaErrada erro;
    erro.Frase = Formatar("A célula da %s não devia ser preta: na solução é branca.",
                          NomeCelula(ACelula.Row, ACelula.Col).c_str());
    // The rule it breaks as the board stands, when it touches another black cell.
    for (std::size_t k = 0; k < DeslocamentoLinha.size(); ++k) {
        const TCelula outra{ACelula.Row + DeslocamentoLinha[k],
                            ACelula.Col + DeslocamentoColuna[k]};
        if (!ABoard.IsValidCoordinate(outra.Row, outra.Col) ||
            ABoard.GetState(outra.Row, outra.Col) != csBlack)
            continue;
        erro.Frase += Formatar(" E toca na preta da %s, o que a regra não deixa.",
                               NomeCelula(outra.Row, outra.Col).c_str());
        erro.Tocada = outra;
        break;
    }
    return erro;
}

} // namespace ombrix
