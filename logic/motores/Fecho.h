// The closure of the deduction rules on bit masks: the cells that a run of the logic engine
// decides, and whether it ends solved, stuck or in a contradiction, found a whole set of cells at
// a time, without the log or the counters. Every rule only adds decisions that all solutions of
// the cells decided so far share, and a rule that applies keeps applying as more cells are
// decided: the order changes which rule decides a cell, never which cells end decided nor whether
// a contradiction is met. The search runs on this; the engine's own order is for the hints and
// the difficulty measures.
#pragma once

#include "logic/motores/CadeiasPretas.h"
#include "logic/motores/NumerosIguais.h"
#include "logic/tabuleiro/Mascara.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>

namespace ombrix {

class TOmbrixFecho {
public:
    // The numbers and the decided cells of a board, before any rule runs.
    void Carregar(const TOmbrixBoard& ABoard);
    // The numbers as tables already built, on an N x N grid with no cell decided.
    void CarregarPorDecidir(const TNumerosIguais& AIguais, std::int32_t AN);
    // Runs the rules, the pattern rules too when asked, from the cells loaded.
    TResultadoLogico Fechar(bool AIncluirPadroes);
    // After a run that ended stuck: the undecided cell takes AEstado and the rules run from it.
    TResultadoLogico Palpite(std::int32_t ARow, std::int32_t ACol, TCellState AEstado);

    // What a guess changes, kept by the search to put back afterwards.
    struct TInstantaneo {
        TMascara Brancas;
        TMascara Pretas;
        TCadeiasPretas::TMarca Cadeias;
    };
    TInstantaneo Instantaneo() { return {FBrancas, FPretas, FCadeias.Marcar()}; }
    void Restaurar(const TInstantaneo& AInstantaneo);

    std::int32_t Tamanho() const { return FN; }
    TCellState Estado(std::int32_t ARow, std::int32_t ACol) const {
        return FPretas.Tem(ARow, ACol) ? csBlack : FBrancas.Tem(ARow, ACol) ? csWhite : csUnset;
    }
    const TMascara& Pretas() const { return FPretas; }
    // The search's next guess: the undecided cell with the most non-black cells of its number in
    // its row and column, the first in row-major order among equals; false when none is left.
    bool EscolherCelula(std::int32_t& ARow, std::int32_t& ACol) const;

private:
    // An N x N grid with no cell decided and no chain, the numbers aside.
    void Reiniciar(std::int32_t AN);
    // The rules from the new white cells and the black cells not handled yet; ACortesPorVer
    // when cut cells may be undecided before any new black cell.
    TResultadoLogico Propagar(TMascara ABrancasNovas, bool ACortesPorVer);
    // The cells holding the number of a cell of ABrancas in its row or column turn black.
    void PretasDasBrancas(const TMascara& ABrancas);
    // The black cells not joined yet join the chains one by one; false when one of them splits
    // the non-black cells.
    bool JuntarPretas();
    // The undecided cells whose blackening would split the non-black cells.
    TMascara Cortes();
    // The pattern rules' cells: the middle of two equal numbers white, and beside two equal
    // neighbours every other cell of that number in the line black.
    void Padroes(TMascara& ABrancas, TMascara& APretas) const;
    // Along each row (each column when ACodigos are the codes by column), calls AMeio(line, places)
    // with the places between two equal codes, and APar(line, places) with the places whose code
    // equals the next one when there are any, as bits.
    template <typename FMeio, typename FPar>
    void Vizinhancas(const TNumerosIguais::TCodigos& ACodigos, FMeio&& AMeio, FPar&& APar) const;
    bool Coerente(TResultadoLogico AResultado) const;

    std::int32_t FN = 0;
    TMascara FGrelha;
    TMascara FBorda; // the cells on the grid's edge
    TNumerosIguais FIguais;

    TMascara FBrancas;
    TMascara FPretas;
    // The black cells whose neighbours are white already, and those joined in FCadeias; both are
    // every black cell when a run ends without contradiction.
    TMascara FPretasTratadas;
    TMascara FPretasJuntas;
    TCadeiasPretas FCadeias;
    // The black cells and the chains' unions when cut cells were last looked for (-1: never).
    TMascara FPretasNaBusca;
    std::int32_t FUnioesNaBusca = -1;
};

} // namespace ombrix
