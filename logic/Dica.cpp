// Hints: the earliest black cell of the logic engine's deduction that the player lacks.
#include "logic/Fachada.h"

#include "logic/Formatar.h"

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
        dica.Row = jogada.Row;
        dica.Col = jogada.Col;
        dica.RelacionadaRow = jogada.RelacionadaRow;
        dica.RelacionadaCol = jogada.RelacionadaCol;
        const std::int32_t v = ABoard.GetValue(jogada.Row, jogada.Col);
        const bool mesmaLinha = jogada.Row == jogada.RelacionadaRow;
        const char* palavra = mesmaLinha ? "linha" : "coluna";
        const std::string celula = NomeCelula(jogada.Row, jogada.Col);
        const std::string relacionada = NomeCelula(jogada.RelacionadaRow, jogada.RelacionadaCol);
        if (jogada.Motivo == mzParAdjacente) {
            dica.OutraRow = jogada.RelacionadaRow + (mesmaLinha ? 0 : 1);
            dica.OutraCol = jogada.RelacionadaCol + (mesmaLinha ? 1 : 0);
            dica.Frase =
                Formatar("A célula da %s tem de ser preta: as da %s e da %s são vizinhas "
                         "e têm ambas o %d — uma delas é o %d branco desta %s, por isso "
                         "qualquer outro %d aí tem de ser preto.",
                         celula.c_str(), relacionada.c_str(),
                         NomeCelula(dica.OutraRow, dica.OutraCol).c_str(), v, v, palavra, v);
        } else {
            dica.Frase =
                Formatar("A célula da %s tem de ser preta: a da %s tem o mesmo número (%d) "
                         "e tem de ficar branca, e não pode haver dois %d brancos na "
                         "mesma %s.",
                         celula.c_str(), relacionada.c_str(), v, v, palavra);
        }
        return dica;
    }

    for (std::int32_t r = 0; r < ABoard.Size(); ++r) {
        for (std::int32_t c = 0; c < ABoard.Size(); ++c) {
            if (ABoard.GetSolution(r, c) == csBlack && ABoard.GetState(r, c) != csBlack) {
                dica.Encontrada = true;
                dica.Row = r;
                dica.Col = c;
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
