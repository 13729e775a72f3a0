// The closure of the rules on bit masks decides exactly what the logic engine decides, and ends
// as it does, on boards of every kind: any numbers, cells decided beforehand, contradictions,
// and guesses taken back.
#include "TabuleiroTeste.h"
#include "logic/geracao/Aleatorio.h"
#include "logic/geracao/Gerador.h"
#include "logic/motores/Fecho.h"
#include "logic/motores/Procura.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace ombrix;

namespace {

// A board of ANumeros different numbers at random, some of them far outside 1..15 when
// AGrandes, with about one cell in ADecididas decided at random (none when 0).
std::unique_ptr<TOmbrixBoard> TabuleiroAoAcaso(TOmbrixRandom& ARandom, std::int32_t AN,
                                               std::int32_t ANumeros, bool AGrandes,
                                               std::int32_t ADecididas) {
    auto board = std::make_unique<TOmbrixBoard>(AN);
    for (std::int32_t r = 0; r < AN; ++r)
        for (std::int32_t c = 0; c < AN; ++c) {
            const std::int32_t numero = ARandom.NextInt(1, ANumeros);
            board->SetValue(r, c, AGrandes && numero % 3 == 0 ? -1000 * numero : numero);
            if (ADecididas > 0 && ARandom.NextInt(1, ADecididas) == 1)
                board->SetState(r, c, ARandom.NextInt(0, 1) == 0 ? csWhite : csBlack);
        }
    return board;
}

std::string EstadosDoFecho(const TOmbrixFecho& AFecho, const TOmbrixBoard& ABoard) {
    auto copia = ABoard.Clone();
    for (std::int32_t r = 0; r < ABoard.Size(); ++r)
        for (std::int32_t c = 0; c < ABoard.Size(); ++c)
            copia->SetState(r, c, AFecho.Estado(r, c));
    return EstadosDe(*copia);
}

} // namespace

TEST(Closure, DecidesWhatTheLogicEngineDecidesAndUndoesItsGuesses) {
    TOmbrixRandom random(2026);
    TOmbrixFecho fecho;
    TOmbrixMotorLogico motor;
    TOmbrixGerador gerador;
    std::array<std::int32_t, 3> finais{};
    std::int32_t palpites = 0;
    for (std::int32_t caso = 0; caso < 2000; ++caso) {
        const std::int32_t n = 1 + caso % 12;
        const std::int32_t numeros = 1 + caso / 12 % (n + 2);
        const bool grandes = caso % 5 == 0;
        const std::int32_t decididas = std::array{0, 0, 6, 20}[static_cast<std::size_t>(caso % 4)];
        const bool padroes = caso % 3 != 0;
        // One case in four a generated puzzle's bare numbers, which the rules often solve.
        TOmbrixResultadoGeracao geracao;
        const auto board = caso % 4 == 1
                               ? gerador.Gerar(n, static_cast<std::uint64_t>(caso), geracao)
                               : TabuleiroAoAcaso(random, n, numeros, grandes, decididas);
        ASSERT_TRUE(board) << caso;
        if (caso % 4 == 1)
            board->LimparParaMotor();
        const std::string nome = "caso " + std::to_string(caso);

        fecho.Carregar(*board);
        const TResultadoLogico fechado = fecho.Fechar(padroes);
        auto decidido = board->Clone();
        ASSERT_EQ(fechado, motor.Aplicar(*decidido, padroes)) << nome;
        ++finais[fechado];
        if (decididas == 0 && !grandes) {
            // The same run from equal-number tables built cell by cell, as the generator builds
            // them once for many boards.
            const TNumerosIguais iguais = IguaisCelulaACelula(*board);
            ASSERT_TRUE(iguais.Coerentes(*board)) << nome;
            TOmbrixFecho porTabelas;
            porTabelas.CarregarPorDecidir(iguais, n);
            ASSERT_EQ(porTabelas.Fechar(padroes), fechado) << nome;
            if (fechado != rlContradicao) {
                EXPECT_EQ(EstadosDoFecho(porTabelas, *board), EstadosDoFecho(fecho, *board))
                    << nome;
            }
        }
        if (fechado == rlContradicao)
            continue;
        ASSERT_EQ(EstadosDoFecho(fecho, *board), EstadosDe(*decidido)) << nome;
        std::int32_t r;
        std::int32_t c;
        if (!fecho.EscolherCelula(r, c))
            continue;
        // Each guess as the engine runs it on the decided board, then taken back.
        const TOmbrixFecho::TInstantaneo antes = fecho.Instantaneo();
        for (const TCellState palpite : {csBlack, csWhite}) {
            auto comPalpite = decidido->Clone();
            comPalpite->SetState(r, c, palpite);
            const TResultadoLogico esperado = motor.Aplicar(*comPalpite, false);
            ASSERT_EQ(fecho.Palpite(r, c, palpite), esperado) << nome;
            if (esperado != rlContradicao) {
                EXPECT_EQ(EstadosDoFecho(fecho, *board), EstadosDe(*comPalpite)) << nome;
            }
            fecho.Restaurar(antes);
            EXPECT_EQ(EstadosDoFecho(fecho, *board), EstadosDe(*decidido)) << nome;
            ++palpites;
        }
    }
    // Every ending was met, and guesses were made.
    EXPECT_GT(finais[rlResolvido], 100);
    EXPECT_GT(finais[rlEstagnado], 100);
    EXPECT_GT(finais[rlContradicao], 100);
    EXPECT_GT(palpites, 200);
}
