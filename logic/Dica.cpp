// Hints: the earliest black cell of the logic engine's deduction that the player lacks.
#include "logic/Fachada.h"

#include "logic/Formatar.h"

#include <cassert>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// The sentence with each {name} replaced by its text.
std::string Preencher(std::string AFrase,
                      std::initializer_list<std::pair<std::string_view, std::string>> ATextos) {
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

TOmbrixDica TOmbrixEngine::Dica(const TOmbrixBoard& ABoard) {
    TOmbrixDica dica;
    const auto clone = ABoard.Clone();
    clone->LimparParaMotor(); // the player's shading plays no part in the deduction
    FMotorLogico->Aplicar(*clone, true);

    for (const TOmbrixJogada& jogada : FMotorLogico->Jogadas()) {
        if (jogada.NovoEstado != csBlack || ABoard.GetState(jogada.Row, jogada.Col) == csBlack)
            continue;
        dica.Encontrada = true;
        dica.Explicada = true;
        dica.Celula = {jogada.Row, jogada.Col};
        dica.Relacionada = {jogada.RelacionadaRow, jogada.RelacionadaCol};
        const TFactosMotivo& motivo = FactosMotivos[jogada.Motivo];
        assert(motivo.FraseDica); // every rule that blackens says why
        const bool mesmaLinha = jogada.Row == jogada.RelacionadaRow;
        if (motivo.Par) {
            dica.Outra = {jogada.RelacionadaRow + (mesmaLinha ? 0 : 1),
                          jogada.RelacionadaCol + (mesmaLinha ? 1 : 0)};
        }
        dica.Frase =
            Preencher(motivo.FraseDica,
                      {{"{celula}", NomeCelula(jogada.Row, jogada.Col)},
                       {"{relacionada}", NomeCelula(jogada.RelacionadaRow, jogada.RelacionadaCol)},
                       {"{outra}", NomeCelula(dica.Outra.Row, dica.Outra.Col)},
                       {"{numero}", std::to_string(ABoard.GetValue(jogada.Row, jogada.Col))},
                       {"{linha}", mesmaLinha ? "linha" : "coluna"}});
        return dica;
    }

    for (std::int32_t r = 0; r < ABoard.Size(); ++r) {
        for (std::int32_t c = 0; c < ABoard.Size(); ++c) {
            if (ABoard.GetSolution(r, c) == csBlack && ABoard.GetState(r, c) != csBlack) {
                dica.Encontrada = true;
                dica.Celula = {r, c};
                dica.Frase = Formatar("A célula da %s tem de ser preta — mas isto não se deduz só "
                                      "com as regras simples: é preciso experimentar hipóteses.",
                                      NomeCelula(r, c).c_str());
                return dica;
            }
        }
    }
    dica.Frase = "Não há pretas em falta. Se o puzzle ainda não estiver resolvido, há pretas mal "
                 "colocadas — use Verificar.";
    return dica;
}
