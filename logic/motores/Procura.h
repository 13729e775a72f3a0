// The search that counts solutions up to a limit: the closure of the rules, then depth-first
// guesses.
#pragma once

#include "logic/motores/MotorLogico.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ombrix {

struct TOmbrixSolverStats {
    std::int64_t NosVisitados = 0;
    std::int64_t Decisoes = 0;
    std::int64_t Recuos = 0;
    std::int64_t Propagacoes = 0;
    std::int32_t ProfundidadeMaxima = 0;
    std::int32_t SolucoesEncontradas = 0;
    std::int64_t TempoMs = 0;

    friend bool operator==(const TOmbrixSolverStats&, const TOmbrixSolverStats&) = default;
};

// What the logic engine's run with the pattern rules left: its outcome, its counters and the
// cells still undecided.
struct TOmbrixPropagacao {
    TResultadoLogico Resultado = rlEstagnado;
    std::array<std::int32_t, NumeroMotivos> Contagem{};
    std::int32_t PorDecidir = 0;

    static TOmbrixPropagacao De(TResultadoLogico AResultado, const TOmbrixMotorLogico& AMotor,
                                const TOmbrixBoard& ABoard);
};

// Counts the solutions of a board up to a limit: the closure of the rules with the pattern rules,
// then depth-first guesses (black before white), each closed and then put back.
class TOmbrixMotorProcura {
public:
    static constexpr std::int64_t LimiteNosPadrao = 100000;

    TOmbrixMotorProcura();
    TOmbrixMotorProcura(const TOmbrixMotorProcura&) = delete;
    TOmbrixMotorProcura& operator=(const TOmbrixMotorProcura&) = delete;

    // The number of solutions found, at most ALimite (>= 1). The caller's board is not changed;
    // its decided cells are taken as fixed.
    std::int32_t ContarSolucoes(const TOmbrixBoard& ABoard, std::int32_t ALimite);
    // The same count for a board with no cell decided whose numbers AIguais holds already.
    std::int32_t ContarSolucoes(const TOmbrixBoard& ABoard, const TNumerosIguais& AIguais,
                                std::int32_t ALimite);

    // The cell's state in the first solution of the last count; csUnset when that count found
    // none or the coordinate lies outside it.
    TCellState SolucaoEncontrada(std::int32_t ARow, std::int32_t ACol) const;
    // The black cells of the first solution of the last count; none when that count found none.
    const TMascara& PretasDaSolucao() const { return FPretasDaSolucao; }

    // Counts with a limit of 1 and, when a solution exists, copies it into Solution.
    bool Resolver(TOmbrixBoard& ABoard);

    // How the first propagation of the last count, before any guess, ended.
    TResultadoLogico ResultadoInicial() const { return FResultadoInicial; }
    // That propagation as the logic engine runs it, with its counters: the engine runs on the
    // last count's board at the first call after the count.
    const TOmbrixPropagacao& PropagacaoInicial();
    bool Desistiu() const { return FDesistiu; }
    const TOmbrixSolverStats& Estatisticas() const { return FStats; }
    std::int64_t LimiteNos() const { return FLimiteNos; }
    void SetLimiteNos(std::int64_t AValue) { FLimiteNos = AValue; }

private:
    // The count, with the closure loaded from the board, or from AIguais when given.
    std::int32_t Contar(const TOmbrixBoard& ABoard, const TNumerosIguais* AIguais,
                        std::int32_t ALimite);
    void RegistarSolucao();
    void Procurar(std::int32_t AProfundidade);
    // Debug check: the logic engine, run on AAntes, ends as the closure did.
    bool ComoOMotor(TOmbrixBoard AAntes, bool AIncluirPadroes, TResultadoLogico AResultado);
    // The closure's states written on a copy of the last count's board.
    TOmbrixBoard EstadosActuais() const;

    TOmbrixFecho FFecho;
    TOmbrixMotorLogico FMotor;
    // The last count's board, and a copy that the logic engine decides.
    std::optional<TOmbrixBoard> FInicial;
    std::optional<TOmbrixBoard> FPropagado;
    TResultadoLogico FResultadoInicial = rlContradicao;
    bool FPropagacaoPronta = false;
    std::int32_t FLimite = 0;
    std::int64_t FLimiteNos = LimiteNosPadrao;
    bool FDesistiu = false;
    TOmbrixSolverStats FStats;
    TOmbrixPropagacao FPropagacaoInicial;
    TMascara FPretasDaSolucao;
    std::int32_t FTamanhoSolucao = 0;
};

} // namespace ombrix
