// Hints: the earliest black cell of the logic engine's deduction that the player lacks.
#include "logic/Fachada.h"

#include "logic/Formatar.h"

// Runs the deduction on a clone, so ABoard is only read here; TJogo::Dica is what shades the cell
// found.
TOmbrixDica TOmbrixEngine::Dica(const TOmbrixBoard& ABoard) {
    TOmbrixDica dica;
    const auto clone = ABoard.Clone();
    clone->LimparParaMotor(); // the player's shading plays no part in the deduction
    FMotorLogico->Aplicar(*clone, true);

    // The log is walked in its own order and compared with the player's board, not the clone, so a
    // black the player already has is passed over and the next one missing is offered.
    for (const TOmbrixJogada& jogada : FMotorLogico->Jogadas()) {
        if (jogada.NovoEstado != csBlack || ABoard.GetState(jogada.Row, jogada.Col) == csBlack)
            continue;
        const TJogadaContada contada = ContarJogada(ABoard, jogada);
        dica.Encontrada = true;
        dica.Explicada = true;
        dica.Celula = {jogada.Row, jogada.Col};
        dica.Relacionada = contada.Relacionada;
        dica.Outra = contada.Outra;
        dica.Frase = contada.Frase;
        return dica;
    }

    // With no missing black in the log, the stored solution supplies the first one in row-major
    // order. Explicada stays false, since no rule justifies it.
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
    // Here every black of the solution is already shaded, and Encontrada stays false, so the
    // caller changes nothing.
    dica.Frase = "Não há pretas em falta. Se o puzzle ainda não estiver resolvido, há pretas mal "
                 "colocadas — use Verificar.";
    return dica;
}
