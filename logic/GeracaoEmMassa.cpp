/*
 * Spreads the generation over worker threads while the calling thread delivers in order. Workers
 * draw numbers from a shared counter and park finished games in a map under a mutex; the caller
 * waits for each number in turn. The seed comes from the number, so thread timing cannot change a
 * game.
 */
#include "logic/GeracaoEmMassa.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

bool GerarEmMassa(std::int32_t ATamanho, std::optional<TOmbrixDificuldade> ANivel,
                  std::uint64_t ASemente, std::int32_t AQuantidade, std::int32_t AFios,
                  const std::function<bool(TJogoGerado&)>& AEntregar) {
    std::atomic<std::int32_t> proximo{1};
    std::atomic<bool> parar{false};
    std::mutex guarda;
    std::condition_variable pronto;
    std::map<std::int32_t, TJogoGerado> feitos; // made, waiting for their turn

    auto trabalhar = [&] {
        TOmbrixGerador gerador;
        for (std::int32_t k = proximo++; k <= AQuantidade && !parar; k = proximo++) {
            TJogoGerado jogo;
            jogo.Numero = k;
            jogo.Semente = ASemente + static_cast<std::uint64_t>(k - 1);
            jogo.Board = ANivel ? gerador.GerarComDificuldade(ATamanho, *ANivel, jogo.Semente,
                                                              jogo.Resultado)
                                : gerador.Gerar(ATamanho, jogo.Semente, jogo.Resultado);
            const std::lock_guard bloqueio(guarda);
            feitos.emplace(k, std::move(jogo));
            pronto.notify_all();
        }
    };
    std::vector<std::thread> fios;
    // No more threads than games: 8 threads asked for 3 games start 3.
    for (std::int32_t i = 0; i < std::clamp(AFios, 1, AQuantidade); ++i)
        fios.emplace_back(trabalhar);

    bool completo = true;
    for (std::int32_t k = 1; k <= AQuantidade; ++k) {
        std::unique_lock bloqueio(guarda);
        pronto.wait(bloqueio, [&] { return feitos.count(k) > 0; });
        TJogoGerado jogo = std::move(feitos.at(k));
        feitos.erase(k);
        // Unlocked before the delivery, so a slow AEntregar does not keep workers from storing
        // their games.
        bloqueio.unlock();
        if (!jogo.Board || !AEntregar(jogo)) {
            completo = false;
            break;
        }
    }
    // A worker busy with a game still finishes and stores it, so the joins must come before the
    // locals it holds by reference disappear.
    parar = true;
    for (std::thread& fio : fios)
        fio.join();
    return completo;
}
