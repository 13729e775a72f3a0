/*
 * Counts a board's solutions up to a limit by closing it under the rules and then guessing
 * depth-first. Both public counting overloads meet in Contar, which resets the state of the
 * previous count, loads the closure and either records a solution, starts Procurar or stops at a
 * contradiction. Procurar recurses on the one shared closure, so each guess has to be undone
 * before the next. The results stay in members until the next count, which is why the accessors
 * describe only the last one. In debug builds, asserts compare each closure step with the logic
 * engine.
 */
#include "logic/motores/Procura.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <numeric>

namespace ombrix {

TOmbrixPropagacao TOmbrixPropagacao::De(TResultadoLogico AResultado,
                                        const TOmbrixMotorLogico& AMotor,
                                        const TOmbrixBoard& ABoard) {
    TOmbrixPropagacao propagacao;
    propagacao.Resultado = AResultado;
    // Copies the counters out by value, so the record stays valid when the engine runs again.
    for (std::size_t m = 0; m < NumeroMotivos; ++m)
        propagacao.Contagem[m] = AMotor.GetContagem(static_cast<TOmbrixMotivo>(m));
    const std::vector<TOmbrixCell>& celulas = ABoard.Celulas();
    propagacao.PorDecidir = static_cast<std::int32_t>(
        std::count_if(celulas.begin(), celulas.end(),
                      [](const TOmbrixCell& ACelula) { return ACelula.State == csUnset; }));
    return propagacao;
}

TOmbrixMotorProcura::TOmbrixMotorProcura() {
    FMotor.SetRegistarJogadas(false);
}

std::int32_t TOmbrixMotorProcura::ContarSolucoes(const TOmbrixBoard& ABoard, std::int32_t ALimite) {
    return Contar(ABoard, nullptr, ALimite);
}

std::int32_t TOmbrixMotorProcura::ContarSolucoes(const TOmbrixBoard& ABoard,
                                                 const TNumerosIguais& AIguais,
                                                 std::int32_t ALimite) {
    // The precondition is checked in debug builds only; in release the caller must guarantee an
    // undecided board that agrees with AIguais.
    assert(std::all_of(ABoard.Celulas().begin(), ABoard.Celulas().end(),
                       [](const TOmbrixCell& ACelula) { return ACelula.State == csUnset; }) &&
           AIguais.Coerentes(ABoard));
    return Contar(ABoard, &AIguais, ALimite);
}

std::int32_t TOmbrixMotorProcura::Contar(const TOmbrixBoard& ABoard, const TNumerosIguais* AIguais,
                                         std::int32_t ALimite) {
    using Relogio = std::chrono::steady_clock;
    const auto inicio = Relogio::now();
    // Everything the accessors report is cleared before any work, so a count that finds nothing
    // cannot show the previous solution. Clearing FPropagacaoPronta makes PropagacaoInicial run
    // the engine again for the new board.
    FStats = {};
    FDesistiu = false;
    FLimite = ALimite;
    FPretasDaSolucao = {};
    FTamanhoSolucao = 0;
    FInicial = ABoard;
    FPropagacaoPronta = false;

    if (AIguais != nullptr)
        FFecho.CarregarPorDecidir(*AIguais, ABoard.Size());
    else
        FFecho.Carregar(ABoard);
    ++FStats.Propagacoes;
    FResultadoInicial = FFecho.Fechar(true);
    assert(ComoOMotor(ABoard, true, FResultadoInicial));
    // Only a stalled closure needs guesses: a solved one is the single solution, and a
    // contradiction leaves the count at 0.
    switch (FResultadoInicial) {
    case rlResolvido:
        RegistarSolucao();
        break;
    case rlEstagnado:
        Procurar(1);
        break;
    case rlContradicao:
        break;
    }
    FStats.TempoMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
    return FStats.SolucoesEncontradas;
}

const TOmbrixPropagacao& TOmbrixMotorProcura::PropagacaoInicial() {
    // Runs the engine at most once per count; before the first count FInicial is empty and the
    // default record is returned.
    if (!FPropagacaoPronta && FInicial) {
        FPropagado = *FInicial; // reuses the last copy's cells
        const TResultadoLogico resultado = FMotor.Aplicar(*FPropagado, true);
        assert(resultado == FResultadoInicial);
        FPropagacaoInicial = TOmbrixPropagacao::De(resultado, FMotor, *FPropagado);
        FPropagacaoPronta = true;
    }
    return FPropagacaoInicial;
}

TOmbrixBoard TOmbrixMotorProcura::EstadosActuais() const {
    TOmbrixBoard board = *FInicial;
    for (std::int32_t r = 0; r < board.Size(); ++r)
        for (std::int32_t c = 0; c < board.Size(); ++c)
            board.SetState(r, c, FFecho.Estado(r, c));
    return board;
}

bool TOmbrixMotorProcura::ComoOMotor(TOmbrixBoard AAntes, bool AIncluirPadroes,
                                     TResultadoLogico AResultado) {
    // A local engine keeps the check from disturbing the counters that PropagacaoInicial reads
    // from FMotor.
    TOmbrixMotorLogico motor;
    if (motor.Aplicar(AAntes, AIncluirPadroes) != AResultado)
        return false;
    // After a contradiction only the outcomes are compared, not the cells.
    return AResultado == rlContradicao || AAntes.Celulas() == EstadosActuais().Celulas();
}

void TOmbrixMotorProcura::Procurar(std::int32_t AProfundidade) {
    // With the default limit of 100000, the 100001st node sets FDesistiu and the whole search
    // unwinds. The count returned is then only what was found so far, so callers need Desistiu to
    // tell it from a complete count.
    if (++FStats.NosVisitados > FLimiteNos) {
        FDesistiu = true;
        return;
    }
    if (FStats.ProfundidadeMaxima < AProfundidade)
        FStats.ProfundidadeMaxima = AProfundidade;
    std::int32_t r;
    std::int32_t c;
    if (!FFecho.EscolherCelula(r, c))
        return;
    // The closure as the parent's propagation left it, put back after each guess.
    const TOmbrixFecho::TInstantaneo antesDoPalpite = FFecho.Instantaneo();
    // The two colours exclude each other, so the two branches cannot reach the same solution and
    // nothing is counted twice.
    for (const TCellState valor : {csBlack, csWhite}) {
        ++FStats.Decisoes;
        ++FStats.Propagacoes;
#ifndef NDEBUG
        // Taken before Palpite changes the closure; it exists only in debug builds, where the
        // assert below uses it.
        TOmbrixBoard antes = EstadosActuais();
        antes.SetState(r, c, valor);
#endif
        const TResultadoLogico resultado = FFecho.Palpite(r, c, valor);
        assert(ComoOMotor(antes, false, resultado));
        switch (resultado) {
        case rlResolvido:
            RegistarSolucao();
            break;
        case rlEstagnado:
            Procurar(AProfundidade + 1);
            break;
        case rlContradicao:
            ++FStats.Recuos;
            break;
        }
        // Restored before the stop test, so the parent gets its closure back even when the loop
        // ends early.
        FFecho.Restaurar(antesDoPalpite);
        // With a limit of 2, the second solution ends the loop here and in each caller up the
        // recursion.
        if (FStats.SolucoesEncontradas >= FLimite || FDesistiu)
            break;
    }
}

void TOmbrixMotorProcura::RegistarSolucao() {
    // Later solutions are counted but not stored, so the first one found is kept.
    if (++FStats.SolucoesEncontradas != 1)
        return;
    FTamanhoSolucao = FFecho.Tamanho();
    FPretasDaSolucao = FFecho.Pretas();
}

TCellState TOmbrixMotorProcura::SolucaoEncontrada(std::int32_t ARow, std::int32_t ACol) const {
    // The size is 0 until a solution is recorded, so without one each coordinate falls outside and
    // gives csUnset.
    if (ARow < 0 || ARow >= FTamanhoSolucao || ACol < 0 || ACol >= FTamanhoSolucao)
        return csUnset;
    return FPretasDaSolucao.Tem(ARow, ACol) ? csBlack : csWhite;
}

bool TOmbrixMotorProcura::Resolver(TOmbrixBoard& ABoard) {
    // A zero also comes back when the search gave up before finding a solution; ABoard is then
    // left untouched.
    if (ContarSolucoes(ABoard, 1) == 0)
        return false;
    const std::int32_t n = ABoard.Size();
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            ABoard.SetSolution(r, c, SolucaoEncontrada(r, c));
    return true;
}

} // namespace ombrix
