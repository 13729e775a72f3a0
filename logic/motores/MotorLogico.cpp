#include "logic/motores/MotorLogico.h"

#include "logic/tabuleiro/Validador.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <numeric>

namespace ombrix {

// ---------------------------------------------------------------- logic engine

std::int32_t TOmbrixMotorLogico::TotalJogadas() const {
    return std::accumulate(FContagem.begin(), FContagem.end(), 0);
}

void TOmbrixMotorLogico::Preparar() {
    const std::int32_t n = FBoard->Size();
    if (n != FEstados.N) {
        for (std::int32_t i = 0; i < n * n; ++i) {
            FLinhaDe[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(i / n);
            FColunaDe[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(i % n);
        }
    }
    // Every cell undecided, then the board's decided ones set.
    FEstados = TEstadosGrelha(n, csUnset);
    FCadeias.Reiniciar(n);
    FPorTratar.Limpar();
    // The black cells are joined one by one, each seeing only those joined before it.
    TMascara semJuntas = TMascara::Grelha(n);
    const std::vector<TOmbrixCell>& celulas = FBoard->Celulas();
    for (std::int32_t i = 0; i < n * n; ++i) {
        const TCellState estado = celulas[static_cast<std::size_t>(i)].State;
        if (estado != csUnset) {
            FEstados.Definir(i, estado);
            FPorTratar.Ligar(i);
        }
        if (estado == csBlack) {
            FCadeias.Juntar(Linha(i), Coluna(i), semJuntas.Anel(Linha(i), Coluna(i)));
            semJuntas.Desligar(Linha(i), Coluna(i));
        }
    }
    FPretasNovas = true;
    FLigadas = false;
    FCortesVistos = 0;
    FIguais.Carregar(*FBoard);
}

bool TOmbrixMotorLogico::EspelhoCoerente() const {
    return FBoard && TEstadosGrelha(*FBoard) == FEstados;
}

bool TOmbrixMotorLogico::NenhumCorteIndeciso() const {
    const TMapaCelulas cortes = CelulasDeCorte(FEstados);
    for (std::int32_t i = 0; i < FEstados.N * FEstados.N; ++i)
        if (FEstados[i] == csUnset && cortes[static_cast<std::size_t>(i)])
            return false;
    return true;
}

bool TOmbrixMotorLogico::DefinirCelula(std::int32_t ARow, std::int32_t ACol, TCellState AEstado,
                                       TOmbrixMotivo AMotivo, std::int32_t ARelRow,
                                       std::int32_t ARelCol) {
    const std::int32_t n = FEstados.N;
    const TCellState actual = FEstados[ARow * n + ACol];
    if (actual == AEstado)
        return false;
    if (actual == Oposto(AEstado)) {
        FContradicao = true;
        return false;
    }
    if (AEstado == csBlack) {
        // Asked before the cell turns black, while the region is known to be whole.
        const std::uint32_t abertas = FEstados.NaoPretas().Anel(ARow, ACol);
        FLigadas = FLigadas && PretaNaoDivide(ARow, ACol, abertas);
        FPretasNovas = true;
        FCortesVistos = 0;
        FCadeias.Juntar(ARow, ACol, abertas);
    }
    FEstados.Definir(ARow, ACol, AEstado);
    FPorTratar.Ligar(ARow * n + ACol);
    FBoard->SetStateAt(ARow * n + ACol, AEstado);
    ++FContagem[AMotivo];
    if (FRegistarJogadas)
        FJogadas.push_back({ARow, ACol, AEstado, AMotivo, ARelRow, ARelCol});
    return true;
}

bool TOmbrixMotorLogico::PretaNaoDivide(std::int32_t ARow, std::int32_t ACol,
                                        std::uint32_t AAbertas) {
    if (AnelAbertoLigado(AAbertas))
        return true;
    // Beside a black cell the loop test does not hold; the rules will refuse the cell anyway.
    const std::int32_t n = FEstados.N;
    for (std::size_t d = 0; d < 4; ++d) {
        const std::int32_t nr = ARow + DeslocamentoLinha[d];
        const std::int32_t nc = ACol + DeslocamentoColuna[d];
        if (nr >= 0 && nr < n && nc >= 0 && nc < n && FEstados[nr * n + nc] == csBlack)
            return false;
    }
    return !FCadeias.FechaCiclo(ARow, ACol, AAbertas);
}

void TOmbrixMotorLogico::AplicarPadroes() {
    const std::int32_t n = FEstados.N;
    // Lines are rows 0..N-1, then columns 0..N-1; position p of a line is cell inicio + p * passo.
    for (std::int32_t linha = 0; linha < 2 * n; ++linha) {
        const bool eLinha = linha < n;
        const std::int32_t inicio = eLinha ? linha * n : linha - n;
        const std::int32_t passo = eLinha ? 1 : n;
        // The positions holding the number of position p.
        auto posicoes = [&](std::int32_t p) -> std::uint32_t {
            const std::int32_t i = inicio + p * passo;
            return eLinha ? FIguais.NaLinha(Linha(i), Coluna(i))
                          : FIguais.NaColuna(Linha(i), Coluna(i));
        };
        auto definir = [&](std::int32_t p, TCellState AEstado, TOmbrixMotivo AMotivo,
                           std::int32_t ARelacionada) {
            const std::int32_t i = inicio + p * passo;
            const std::int32_t j = inicio + ARelacionada * passo;
            DefinirCelula(Linha(i), Coluna(i), AEstado, AMotivo, Linha(j), Coluna(j));
            return !FContradicao;
        };

        for (std::int32_t p = 1; p <= n - 2; ++p)
            if (((posicoes(p - 1) >> (p + 1)) & 1U) && !definir(p, csWhite, mzSanduiche, p - 1))
                return;
        for (std::int32_t p = 0; p <= n - 2; ++p) {
            const std::uint32_t iguaisAoPar = posicoes(p);
            if (!((iguaisAoPar >> (p + 1)) & 1U))
                continue;
            for (std::uint32_t resto = iguaisAoPar & ~(3U << p); resto != 0; resto &= resto - 1)
                if (!definir(std::countr_zero(resto), csBlack, mzParAdjacente, p))
                    return;
        }
    }
}

bool TOmbrixMotorLogico::AplicarRegrasBasicas() {
    const std::int32_t n = FEstados.N;
    bool mudou = false;
    // Rising indices; a cell decided behind the walk waits for the next pass.
    for (std::int32_t i = FPorTratar.Seguinte(0); i >= 0; i = FPorTratar.Seguinte(i + 1)) {
        FPorTratar.Desligar(i);
        const std::int32_t r = Linha(i);
        const std::int32_t c = Coluna(i);
        const TCellState estado = FEstados[i];
        if (estado == csWhite) {
            // The cells of the row and of the column holding the same number, k by k, the row's
            // before the column's at the same k.
            const std::uint32_t naLinha = FIguais.NaLinha(r, c) & ~(1U << c);
            const std::uint32_t naColuna = FIguais.NaColuna(r, c) & ~(1U << r);
            for (std::uint32_t resto = naLinha | naColuna; resto != 0; resto &= resto - 1) {
                const std::int32_t k = std::countr_zero(resto);
                // A partner already black needs no call: it would change nothing.
                if (((naLinha >> k) & 1U) && FEstados[r * n + k] != csBlack) {
                    mudou |= DefinirCelula(r, k, csBlack, mzDuplicado, r, c);
                    if (FContradicao)
                        return mudou;
                }
                if (((naColuna >> k) & 1U) && FEstados[k * n + c] != csBlack) {
                    mudou |= DefinirCelula(k, c, csBlack, mzDuplicado, r, c);
                    if (FContradicao)
                        return mudou;
                }
            }
        } else if (estado == csBlack) {
            for (std::size_t d = 0; d < 4; ++d) {
                const std::int32_t nr = r + DeslocamentoLinha[d];
                const std::int32_t nc = c + DeslocamentoColuna[d];
                if (nr < 0 || nr >= n || nc < 0 || nc >= n || FEstados[nr * n + nc] == csWhite)
                    continue;
                mudou |= DefinirCelula(nr, nc, csWhite, mzVizinhoPreto, r, c);
                if (FContradicao)
                    return mudou;
            }
        }
    }
    return mudou;
}

bool TOmbrixMotorLogico::AplicarConectividade() {
    // One cell per call: the first undecided cell whose blackening would split the region.
    // Called only while the non-black cells form one region and the basic rules have nothing
    // left to do, so no black cell touches another or an undecided one: a cell splits the
    // region exactly when it would close a loop of black cells. White decisions move no cut
    // cell, so the scan goes on from where the last one stopped until a cell turns black.
    const std::int32_t n = FEstados.N;
    const TIndices& indecisas = FEstados.Indecisas();
    for (std::int32_t i = indecisas.Seguinte(FCortesVistos); i >= 0;
         i = indecisas.Seguinte(i + 1)) {
        const std::int32_t r = Linha(i);
        const std::int32_t c = Coluna(i);
        const std::uint32_t abertas = FEstados.NaoPretas().Anel(r, c);
        if (AnelAbertoLigado(abertas) || !FCadeias.FechaCiclo(r, c, abertas))
            continue;
        assert(CelulasDeCorte(FEstados)[static_cast<std::size_t>(i)]);
        FCortesVistos = i + 1;
        return DefinirCelula(r, c, csWhite, mzConectividade, -1, -1);
    }
    FCortesVistos = n * n;
    assert(NenhumCorteIndeciso());
    return false;
}

TResultadoLogico TOmbrixMotorLogico::Correr(bool AIncluirPadroes) {
    Preparar();
    if (AIncluirPadroes) {
        AplicarPadroes();
        if (FContradicao)
            return rlContradicao;
    }
    return Propagar();
}

TResultadoLogico TOmbrixMotorLogico::Propagar() {
    for (;;) {
        bool mudou = AplicarRegrasBasicas();
        if (FContradicao)
            return rlContradicao;
        if (FPretasNovas) {
            assert(!FLigadas || BrancasLigadas(FEstados));
            if (!FLigadas && !BrancasLigadas(FEstados))
                return rlContradicao;
            FLigadas = true;
            FPretasNovas = false;
        }
        if (!mudou)
            mudou = AplicarConectividade();
        if (!mudou)
            break;
    }
    return FEstados.Indecisas().Vazio() ? rlResolvido : rlEstagnado;
}

TOmbrixMotorLogico::TCorrida TOmbrixMotorLogico::Comecar(TOmbrixBoard& ABoard) {
    FBoard = &ABoard;
    FJogadas.clear();
    FContagem.fill(0);
    FContradicao = false;
    return TCorrida{FBoard};
}

TResultadoLogico TOmbrixMotorLogico::Aplicar(TOmbrixBoard& ABoard, bool AIncluirPadroes) {
    const TCorrida corrida = Comecar(ABoard);
    const TResultadoLogico resultado = Correr(AIncluirPadroes);
    assert(EspelhoCoerente());
    return resultado;
}

} // namespace ombrix
