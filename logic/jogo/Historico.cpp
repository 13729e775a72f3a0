/*
 * Undo and redo for the board and its marks, kept as two stacks of steps, each step with the full
 * picture before and after it. Registar adds a step that has already been played; Desfazer and
 * Refazer pass the newest one from one stack to the other through Mover, and Aplicar brings the
 * board to the picture wanted. The cells that changed come back in a TMudancaHistorico, which
 * FraseHistorico puts into words for the player.
 */
#include "logic/jogo/Historico.h"

#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/FraseJogada.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cassert>
#include <utility>

namespace ombrix {

TSombreado SombreadoDe(const TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    TSombreado estados;
    estados.reserve(static_cast<std::size_t>(n * n));
    // Row by row, so cell (r, c) sits at r * n + c; Aplicar and FraseHistorico undo that same sum
    // with / and %.
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            estados.push_back(ABoard.GetState(r, c));
    return estados;
}

void TOmbrixHistorico::Limpar() {
    FFeitos.clear();
    FDesfeitos.clear();
}

// Call it after the step has been applied, with the same board and marks: the colour it names is
// read from them as they stand now.
std::string FraseHistorico(const TMudancaHistorico& AMudanca, const TOmbrixBoard& ABoard,
                           const TMarcas& AMarcas, bool ARefeito) {
    // Mover gives no cells when its stack is empty. This test must come first, as front() below
    // needs at least one cell.
    if (AMudanca.Celulas.empty())
        return ARefeito ? "Não há jogadas para refazer." : "Não há jogadas para desfazer.";
    if (AMudanca.Tipo == tpLimpeza)
        return ARefeito ? "Limpeza refeita: todas as células voltaram a ser brancas."
                        : "Limpeza desfeita: as jogadas apagadas voltaram.";
    const std::int32_t n = ABoard.Size();
    if (AMudanca.Tipo == tpPonto)
        return ARefeito
                   ? "Regresso ao ponto refeito: o tabuleiro voltou ao ponto marcado."
                   : Formatar("Regresso ao ponto desfeito: %s.",
                              Contagem(static_cast<long long>(AMudanca.Celulas.size()),
                                       "célula como estava antes", "células como estavam antes")
                                  .c_str());
    // A stroke of a single cell goes on to the sentence below, where it is told as an ordinary
    // move with the cell's name and colour.
    if (AMudanca.Tipo == tpTraco && AMudanca.Celulas.size() > 1)
        return Formatar("Traço %s: %zu células %s.", ARefeito ? "refeito" : "desfeito",
                        AMudanca.Celulas.size(),
                        ARefeito ? "pintadas outra vez" : "voltaram ao que eram");
    // On a board of side 8, index 19 is row 19 / 8 = 2 and column 19 % 8 = 3, both from 0.
    const std::int32_t celula = AMudanca.Celulas.front();
    const std::string nome = NomeCelula(celula / n, celula % n);
    const bool marcada = AMarcas[static_cast<std::size_t>(celula)];
    const char* cor = ABoard.GetState(celula / n, celula % n) == csBlack
                          ? "preta"
                          : (marcada ? "branca marcada" : "branca");
    const char* tipo = AMudanca.Tipo == tpDica    ? "Dica"
                       : AMudanca.Tipo == tpMarca ? "Marca"
                                                  : "Jogada";
    return Formatar("%s %s: a célula da %s %s %s.", tipo, ARefeito ? "refeita" : "desfeita",
                    nome.c_str(), ARefeito ? "ficou" : "voltou a ser", cor);
}

void TOmbrixHistorico::Registar(TTipoPasso ATipo, TQuadroJogo AAntes, TQuadroJogo ADepois) {
    assert(AAntes.Estados.size() == ADepois.Estados.size());
    // A step that changed nothing is not recorded, and leaves before the redo stack is cleared, so
    // the player can still redo.
    if (AAntes == ADepois)
        return;
    FFeitos.push_back({ATipo, std::move(AAntes), std::move(ADepois)});
    // Steps come in one at a time, so dropping the single oldest one is enough to hold the limit.
    if (FFeitos.size() > MaximoPassos)
        FFeitos.pop_front();
    // The undone steps started from a position that this new one has replaced. After A and B,
    // undoing B and playing C leaves A and C, with nothing to redo.
    FDesfeitos.clear();
}

std::vector<std::int32_t> TOmbrixHistorico::Aplicar(TOmbrixBoard& ABoard, TMarcas& AMarcas,
                                                    const TQuadroJogo& AQuadro) {
    const std::int32_t n = ABoard.Size();
    std::vector<std::int32_t> mudadas;
    // A step recorded on another board (of another size) cannot apply; the window clears the
    // history whenever it adopts a board, so this is a broken invariant.
    const auto celulas = static_cast<std::size_t>(n * n);
    assert(AQuadro.Estados.size() == celulas && AQuadro.Marcas.size() == celulas &&
           AMarcas.size() == celulas);
    // Tests again what the assert states, because asserts vanish when NDEBUG is defined; the board
    // is then left as it was and no cell is reported.
    if (AQuadro.Estados.size() != celulas || AQuadro.Marcas.size() != celulas ||
        AMarcas.size() != celulas)
        return mudadas;
    for (std::int32_t i = 0; i < n * n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const TCellState estado = AQuadro.Estados[k];
        // A difference in the mark alone counts as a change too. Cells already as wanted are
        // skipped, so the list holds just what changed, in ascending order.
        if (ABoard.GetState(i / n, i % n) != estado || AMarcas[k] != AQuadro.Marcas[k]) {
            ABoard.SetState(i / n, i % n, estado);
            AMarcas[k] = AQuadro.Marcas[k];
            mudadas.push_back(i);
        }
    }
    return mudadas;
}

// Serves both directions: AQuadro picks which picture of the step to restore, Antes to undo and
// Depois to redo.
TMudancaHistorico TOmbrixHistorico::Mover(std::deque<TPasso>& ADe, std::deque<TPasso>& APara,
                                          TQuadroJogo TPasso::*AQuadro, TOmbrixBoard& ABoard,
                                          TMarcas& AMarcas) {
    if (ADe.empty())
        return {};
    TPasso passo = std::move(ADe.back());
    ADe.pop_back();
    // Must run before the step is moved into APara, which would leave its pictures emptied. The
    // step keeps both of them, so it can go back and forth any number of times.
    TMudancaHistorico mudanca{passo.Tipo, Aplicar(ABoard, AMarcas, passo.*AQuadro)};
    // No limit is checked here: a step leaves one stack as it enters the other, so the total does
    // not grow.
    APara.push_back(std::move(passo));
    return mudanca;
}

TMudancaHistorico TOmbrixHistorico::Desfazer(TOmbrixBoard& ABoard, TMarcas& AMarcas) {
    return Mover(FFeitos, FDesfeitos, &TPasso::Antes, ABoard, AMarcas);
}

TMudancaHistorico TOmbrixHistorico::Refazer(TOmbrixBoard& ABoard, TMarcas& AMarcas) {
    return Mover(FDesfeitos, FFeitos, &TPasso::Depois, ABoard, AMarcas);
}

} // namespace ombrix
