/*
 * Sorts the player's board into cells that can be taken as known and cells that are wrong, by
 * comparing it with the stored solution. PartidaDoJogador walks the board once, row by row, and
 * PartidaDoJogador's two error routes are ExplicarPretaErrada for a wrong black cell and
 * MarcaErrada for a wrong mark. Cells neither black nor marked stay csUnset and raise no error.
 */
#include "logic/analise/ExplicacaoDoJogador.h"

#include "logic/analise/Dica.h"
#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/FraseJogada.h"

namespace ombrix {

namespace {

bool Marcada(const TOmbrixBoard& ABoard, const TMarcas& AMarcas, std::int32_t ARow,
             std::int32_t ACol) {
    // An empty vector stands for no marks, so it is tested before indexing; any other must hold
    // Size() * Size() entries, row-major.
    return !AMarcas.empty() && AMarcas[static_cast<std::size_t>(ARow * ABoard.Size() + ACol)];
}

// A mark on a cell that is black in the solution; the rule it breaks when another marked cell of
// its row or column holds the same number (white for every rule, as marks are).
TErroJogador MarcaErrada(const TOmbrixBoard& ABoard, const TMarcas& AMarcas, TCelula ACelula) {
    TErroJogador erro;
    erro.Celula = ACelula;
    erro.Cor = csWhite;
    erro.Frase = Formatar("A célula da %s não devia estar marcada como branca: na solução é preta.",
                          NomeCelula(ACelula.Row, ACelula.Col).c_str());
    const std::int32_t valor = ABoard.GetValue(ACelula.Row, ACelula.Col);
    // Each k tries one cell of the row and one of the column: for cell (2, 3), k = 0 tries (2, 0),
    // then (0, 3). The break leaves only the inner loop; the test on erro.Outra.Row ends the outer
    // one, so one repeat at most is named.
    for (std::int32_t k = 0; k < ABoard.Size() && erro.Outra.Row < 0; ++k) {
        for (const TCelula outra : {TCelula{ACelula.Row, k}, TCelula{k, ACelula.Col}}) {
            if (outra == ACelula || !Marcada(ABoard, AMarcas, outra.Row, outra.Col) ||
                ABoard.GetValue(outra.Row, outra.Col) != valor)
                continue;
            erro.Frase += Formatar(" E repete o %d da célula marcada da %s, o que a regra não "
                                   "deixa.",
                                   valor, NomeCelula(outra.Row, outra.Col).c_str());
            erro.Outra = outra;
            break;
        }
    }
    return erro;
}

} // namespace

TPartidaJogador PartidaDoJogador(const TOmbrixBoard& ABoard, const TMarcas& AMarcas) {
    const std::int32_t n = ABoard.Size();
    TPartidaJogador partida;
    partida.Conhecidas.assign(static_cast<std::size_t>(n * n), csUnset);
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            const TCellState solucao = ABoard.GetSolution(r, c);
            TCellState& conhecida = partida.Conhecidas[static_cast<std::size_t>(r * n + c)];
            // Black is tested before the mark, so a cell that is both is judged as black alone.
            if (ABoard.GetState(r, c) == csBlack) {
                if (solucao == csBlack) {
                    conhecida = csBlack;
                    continue;
                }
                TPretaErrada preta = ExplicarPretaErrada(ABoard, {r, c});
                partida.Erros.push_back({{r, c}, csBlack, preta.Tocada, std::move(preta.Frase)});
            } else if (Marcada(ABoard, AMarcas, r, c)) {
                if (solucao == csWhite)
                    conhecida = csWhite;
                else
                    partida.Erros.push_back(MarcaErrada(ABoard, AMarcas, {r, c}));
            }
        }
    }
    return partida;
}

} // namespace ombrix
