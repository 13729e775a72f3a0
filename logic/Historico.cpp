/*
 * Keeps undo and redo as two stacks of whole shadings. Registar pushes onto the done stack;
 * Desfazer and Refazer move a step from one stack to the other and write its earlier or later
 * shading to the board. Each step overwrites the whole board, so a shading change that is not
 * recorded is lost at the next undo or redo.
 */
#include "logic/Historico.h"

#include "logic/Fachada.h"
#include "logic/Formatar.h"

#include <cassert>
#include <utility>

TSombreado SombreadoDe(const TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    TSombreado estados;
    estados.reserve(static_cast<std::size_t>(n * n));
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            estados.push_back(ABoard.GetState(r, c));
    return estados;
}

void TOmbrixHistorico::Limpar() {
    FFeitos.clear();
    FDesfeitos.clear();
}

std::string FraseHistorico(const TMudancaHistorico& AMudanca, const TOmbrixBoard& ABoard,
                           bool ARefeito) {
    if (AMudanca.Celulas.empty())
        return ARefeito ? "Não há jogadas para refazer." : "Não há jogadas para desfazer.";
    if (AMudanca.Tipo == tpLimpeza)
        return ARefeito ? "Limpeza refeita: todas as células voltaram a ser brancas."
                        : "Limpeza desfeita: as jogadas apagadas voltaram.";
    const std::int32_t n = ABoard.Size();
    const std::int32_t celula = AMudanca.Celulas.front();
    const std::string nome = NomeCelula(celula / n, celula % n);
    // The colour is read from the board, so the change must already have been applied to it.
    const char* cor = ABoard.GetState(celula / n, celula % n) == csBlack ? "preta" : "branca";
    return Formatar("%s %s: a célula da %s %s %s.", AMudanca.Tipo == tpDica ? "Dica" : "Jogada",
                    ARefeito ? "refeita" : "desfeita", nome.c_str(),
                    ARefeito ? "ficou" : "voltou a ser", cor);
}

void TOmbrixHistorico::Registar(TTipoPasso ATipo, TSombreado AAntes, TSombreado ADepois) {
    assert(AAntes.size() == ADepois.size());
    // Leaving here also keeps the redo stack: clearing a board that is already white does not cost
    // the player the undone steps.
    if (AAntes == ADepois)
        return;
    FFeitos.push_back({ATipo, std::move(AAntes), std::move(ADepois)});
    // Trimming here is enough: Mover only passes steps between the stacks, so both together never
    // exceed MaximoPassos.
    if (FFeitos.size() > MaximoPassos)
        FFeitos.pop_front();
    FDesfeitos.clear();
}

std::vector<std::int32_t> TOmbrixHistorico::Aplicar(TOmbrixBoard& ABoard,
                                                    const TSombreado& AEstados) {
    const std::int32_t n = ABoard.Size();
    std::vector<std::int32_t> mudadas;
    // A step recorded on another board (of another size) cannot apply; the window clears the
    // history whenever it adopts a board, so this is a broken invariant.
    assert(AEstados.size() == static_cast<std::size_t>(n * n));
    if (AEstados.size() != static_cast<std::size_t>(n * n))
        return mudadas;
    for (std::int32_t i = 0; i < n * n; ++i) {
        const TCellState estado = AEstados[static_cast<std::size_t>(i)];
        // Only cells that differ are written and listed, so the caller learns exactly which ones
        // changed.
        if (ABoard.GetState(i / n, i % n) != estado) {
            ABoard.SetState(i / n, i % n, estado);
            mudadas.push_back(i);
        }
    }
    return mudadas;
}

TMudancaHistorico TOmbrixHistorico::Mover(std::deque<TPasso>& ADe, std::deque<TPasso>& APara,
                                          TSombreado TPasso::*AEstados, TOmbrixBoard& ABoard) {
    // The default result has no cells, which FraseHistorico reports as nothing to undo or redo.
    if (ADe.empty())
        return {};
    TPasso passo = std::move(ADe.back());
    ADe.pop_back();
    // AEstados picks Antes or Depois of the step. The shading must be applied before the next line
    // moves the step away.
    TMudancaHistorico mudanca{passo.Tipo, Aplicar(ABoard, passo.*AEstados)};
    APara.push_back(std::move(passo));
    return mudanca;
}

TMudancaHistorico TOmbrixHistorico::Desfazer(TOmbrixBoard& ABoard) {
    return Mover(FFeitos, FDesfeitos, &TPasso::Antes, ABoard);
}

TMudancaHistorico TOmbrixHistorico::Refazer(TOmbrixBoard& ABoard) {
    return Mover(FDesfeitos, FFeitos, &TPasso::Depois, ABoard);
}
