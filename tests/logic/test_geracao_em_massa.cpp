// Bulk generation's scheduling: order, a bounded backlog, and every way a run can stop.
#include "logic/geracao/GeracaoEmMassa.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <vector>

using namespace ombrix;

namespace {

// A game that takes no time: a board of one cell, or none.
TJogoGerado JogoInstantaneo(std::int32_t ANumero, bool AComPuzzle = true) {
    TJogoGerado jogo;
    jogo.Numero = ANumero;
    if (AComPuzzle)
        jogo.Board = std::make_unique<TOmbrixBoard>(1);
    return jogo;
}

// Threads that make games far faster than they are taken wait for their turn: the games made and
// not yet handed over never exceed the bound, so memory stays flat over a million games. The
// bound of a real run leaves a megabyte or few of games, hundreds of them.
TEST(GeracaoEmMassa, ThreadsWaitRatherThanPileUpGamesNotYetTaken) {
    constexpr std::int32_t fios = 2;
    constexpr std::int32_t limite = 8;
    std::atomic<std::int32_t> comecados{0};
    std::mutex guarda;
    std::condition_variable mais;
    auto novoFazedor = [&]() -> TFazerJogo {
        return [&](std::int32_t ANumero, const TOmbrixCancelar&) {
            ++comecados;
            mais.notify_all();
            return JogoInstantaneo(ANumero);
        };
    };
    std::vector<std::int32_t> entregues;
    const TFimMassa fim = DistribuirJogos(2000, fios, limite, novoFazedor, [&](TJogoGerado& AJogo) {
        if (AJogo.Numero == 1) {
            // Held back here, the threads have every chance to run ahead of the bound.
            std::unique_lock bloqueio(guarda);
            mais.wait_for(bloqueio, std::chrono::milliseconds(300),
                          [&] { return comecados > limite; });
        }
        EXPECT_LE(comecados.load(), AJogo.Numero - 1 + limite) << AJogo.Numero;
        entregues.push_back(AJogo.Numero);
        return true;
    });
    EXPECT_EQ(fim, fmCompleta);
    ASSERT_EQ(entregues.size(), 2000u);
    for (std::size_t i = 0; i < entregues.size(); ++i)
        ASSERT_EQ(entregues[i], static_cast<std::int32_t>(i) + 1);
}

// However a run stops at game 4, games 1 to 3 were handed over and nothing after them.
TEST(GeracaoEmMassa, ARunStopsAtItsFourthGameWhateverStopsIt) {
    enum TParagem { pSemPuzzle, pRecusa, pInterrupcao, pExcepcaoNoJogo, pExcepcaoNoFazedor };
    struct Caso {
        const char* Nome;
        TParagem Paragem;
        std::int32_t Fios;
        TFimMassa Fim;
        bool Excepcao;
    };
    const Caso casos[] = {
        {"a game without a puzzle", pSemPuzzle, 3, fmSemPuzzle, false},
        {"the caller refuses it", pRecusa, 3, fmRecusado, false},
        {"the caller interrupts", pInterrupcao, 3, fmInterrompida, false},
        {"memory runs out making it, one thread", pExcepcaoNoJogo, 1, fmCompleta, true},
        {"memory runs out making it, three threads", pExcepcaoNoJogo, 3, fmCompleta, true},
        {"no thread can make a maker", pExcepcaoNoFazedor, 2, fmCompleta, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto novoFazedor = [&]() -> TFazerJogo {
            if (caso.Paragem == pExcepcaoNoFazedor)
                throw std::bad_alloc();
            return [&](std::int32_t ANumero, const TOmbrixCancelar&) {
                if (caso.Paragem == pExcepcaoNoJogo && ANumero == 4)
                    throw std::bad_alloc();
                return JogoInstantaneo(ANumero, caso.Paragem != pSemPuzzle || ANumero != 4);
            };
        };
        std::vector<std::int32_t> entregues;
        auto entregar = [&](TJogoGerado& AJogo) {
            entregues.push_back(AJogo.Numero);
            return caso.Paragem != pRecusa || AJogo.Numero != 4;
        };
        auto interromper = [&] { return caso.Paragem == pInterrupcao && entregues.size() == 3; };
        const std::vector<std::int32_t> esperados =
            caso.Paragem == pRecusa              ? std::vector<std::int32_t>{1, 2, 3, 4}
            : caso.Paragem == pExcepcaoNoFazedor ? std::vector<std::int32_t>{}
                                                 : std::vector<std::int32_t>{1, 2, 3};
        if (caso.Excepcao) {
            EXPECT_THROW(DistribuirJogos(10, caso.Fios, 4, novoFazedor, entregar, interromper),
                         std::bad_alloc);
        } else {
            EXPECT_EQ(DistribuirJogos(10, caso.Fios, 4, novoFazedor, entregar, interromper),
                      caso.Fim);
        }
        EXPECT_EQ(entregues, esperados);
    }
}

// The games held ahead are bounded by memory, not by a count: hundreds of games of any size, so
// that one slow game does not stall the other threads, fewer as the boards grow, never fewer than
// one a thread.
TEST(GeracaoEmMassa, TheGamesHeldAheadAreTheManyThatFitInAFewMegabytes) {
    std::int32_t anterior = JogosEmEspera(TamanhoMinimo, 2);
    for (const std::int32_t tamanho : TamanhosTabuleiro) {
        const std::int32_t jogos = JogosEmEspera(tamanho, 2);
        EXPECT_GE(jogos, 100) << tamanho;
        EXPECT_LE(static_cast<std::size_t>(jogos) * tamanho * tamanho * sizeof(TOmbrixCell),
                  MemoriaEmEspera)
            << tamanho;
        EXPECT_LE(jogos, anterior) << tamanho;
        anterior = jogos;
    }
    EXPECT_EQ(JogosEmEspera(15, 100000), 100000);
}

} // namespace
