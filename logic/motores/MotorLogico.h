// The logic deduction engine: the simple rules in a fixed order, each move logged with its reason,
// the source of truth for hints and levels.
#pragma once

#include "logic/motores/CadeiasPretas.h"
#include "logic/motores/Fecho.h"
#include "logic/motores/NumerosIguais.h"
#include "logic/tabuleiro/Tabuleiro.h"
#include "logic/tabuleiro/Validador.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ombrix {

// Decides cells of a board in place by rules that need no guessing, until the board is solved,
// nothing more follows, or a contradiction is met. Reads Value, writes State only; cells already
// csWhite or csBlack are taken as fixed.
class TOmbrixMotorLogico {
public:
    TOmbrixMotorLogico() = default;
    TOmbrixMotorLogico(const TOmbrixMotorLogico&) = delete;
    TOmbrixMotorLogico& operator=(const TOmbrixMotorLogico&) = delete;

    // Clears the log and the counters, runs the rules (the pattern rules first when asked) and
    // returns the outcome. Nothing is rolled back, whatever the outcome.
    TResultadoLogico Aplicar(TOmbrixBoard& ABoard, bool AIncluirPadroes);

    std::int32_t GetContagem(TOmbrixMotivo AMotivo) const { return FContagem[AMotivo]; }
    std::int32_t TotalJogadas() const;
    const std::vector<TOmbrixJogada>& Jogadas() const { return FJogadas; }

    void SetRegistarJogadas(bool AValue) { FRegistarJogadas = AValue; }

private:
    bool DefinirCelula(std::int32_t ARow, std::int32_t ACol, TCellState AEstado,
                       TOmbrixMotivo AMotivo, std::int32_t ARelRow, std::int32_t ARelCol);
    // Whether blackening the non-black cell keeps the non-black cells, one region now, together,
    // as far as its surroundings and the loops of black cells show; false when only a flood
    // fill can tell.
    // AAbertas is the cell's ring of non-black cells.
    bool PretaNaoDivide(std::int32_t ARow, std::int32_t ACol, std::uint32_t AAbertas);
    void AplicarPadroes();
    bool AplicarRegrasBasicas();
    bool AplicarConectividade();
    TResultadoLogico Correr(bool AIncluirPadroes);
    TResultadoLogico Propagar();

    // A run lends its board to the engine until it ends, and starts a fresh log and counters.
    struct TCorrida {
        TOmbrixBoard*& Board;
        explicit TCorrida(TOmbrixBoard*& ABoard) : Board(ABoard) {}
        TCorrida(const TCorrida&) = delete;
        ~TCorrida() { Board = nullptr; }
    };
    [[nodiscard]] TCorrida Comecar(TOmbrixBoard& ABoard);

    void Preparar();
    // Debug check: the copy of the states matches the board.
    bool EspelhoCoerente() const;
    // Debug check: the Tarjan pass of the validator finds no undecided cut cell either.
    bool NenhumCorteIndeciso() const;

    TOmbrixBoard* FBoard = nullptr; // the board of the run in progress; not owned
    // The run reads states from this copy of the board and writes every decision to both.
    TEstadosGrelha FEstados;
    // The black cells joined through their corners and to the border, for the cut cells.
    TCadeiasPretas FCadeias;
    // The cells holding the same number as each cell along its row and its column: the duplicate
    // and pattern rules visit only the cells that matter.
    TNumerosIguais FIguais;
    // Each cell's row and column, read instead of divided out.
    std::array<std::int8_t, TamanhoMaximo * TamanhoMaximo> FLinhaDe{};
    std::array<std::int8_t, TamanhoMaximo * TamanhoMaximo> FColunaDe{};
    std::int32_t Linha(std::int32_t AIndice) const {
        return FLinhaDe[static_cast<std::size_t>(AIndice)];
    }
    std::int32_t Coluna(std::int32_t AIndice) const {
        return FColunaDe[static_cast<std::size_t>(AIndice)];
    }
    // Decided cells that the basic rules have not handled yet in this run. A handled cell has
    // already given all its partners (or neighbours) their state, so a later pass would only
    // repeat what is done; skipping it changes no decision and no order.
    TIndices FPorTratar;
    // The non-black cells, and so their connectivity and their cut cells, change only when a
    // cell turns black: connectivity is checked again only then, and the undecided cells below
    // FCortesVistos (row-major) are known not to be cut cells until then.
    bool FPretasNovas = true;
    // The non-black cells were one region at the last check, and every cell turned black since
    // showed by the cells around it alone that it split nothing: no flood fill is needed.
    bool FLigadas = false;
    std::int32_t FCortesVistos = 0;
    std::vector<TOmbrixJogada> FJogadas;
    std::array<std::int32_t, NumeroMotivos> FContagem{};
    bool FRegistarJogadas = true;
    bool FContradicao = false;
};

} // namespace ombrix
