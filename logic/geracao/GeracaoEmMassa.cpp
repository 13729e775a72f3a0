#include "logic/geracao/GeracaoEmMassa.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace ombrix {

namespace {

// A game made, or the exception that its making raised.
struct TFeito {
    TJogoGerado Jogo;
    std::exception_ptr Erro;
};

// How often the calling thread, waiting for a game, asks whether to stop.
constexpr std::chrono::milliseconds IntervaloInterrupcao{50};

} // namespace

std::int32_t JogosEmEspera(std::int32_t ATamanho, std::int32_t AFios) {
    // A game waiting: its board's cells and the board, the game's record and its place in the
    // map of games waiting, counted twice over for what the allocator adds.
    const std::size_t celulas =
        static_cast<std::size_t>(ATamanho) * static_cast<std::size_t>(ATamanho);
    const std::size_t porJogo =
        2 * (celulas * sizeof(TOmbrixCell) + sizeof(TOmbrixBoard) + sizeof(TJogoGerado) + 64);
    return std::max(AFios, static_cast<std::int32_t>(MemoriaEmEspera / porJogo));
}

TFimMassa DistribuirJogos(std::int32_t AQuantidade, std::int32_t AFios, std::int32_t AEmEspera,
                          const std::function<TFazerJogo()>& ANovoFazedor,
                          const std::function<bool(TJogoGerado&)>& AEntregar,
                          const std::function<bool()>& AInterromper) {
    const std::int32_t fios = std::clamp(AFios, 1, std::max(AQuantidade, 1));
    const std::int32_t emEspera = std::max(AEmEspera, fios);
    std::atomic<bool> parar{false};
    const TOmbrixCancelar cancelar = [&parar] { return parar.load(); };
    std::mutex guarda;
    std::condition_variable pronto; // a game made, for the calling thread
    std::condition_variable vez;    // a game handed over, for the threads
    std::int32_t proximo = 1;       // the next game to start
    std::int32_t entregues = 0;
    std::map<std::int32_t, TFeito> feitos; // made, waiting for their turn

    auto trabalhar = [&] {
        TFazerJogo fazer;
        for (;;) {
            std::int32_t k = 0; // the game to make, once its place in the backlog is free
            {
                std::unique_lock bloqueio(guarda);
                vez.wait(bloqueio, [&] { return parar || proximo <= entregues + emEspera; });
                if (parar || proximo > AQuantidade)
                    return;
                k = proximo++;
            }
            TFeito feito;
            try {
                if (!fazer)
                    fazer = ANovoFazedor();
                feito.Jogo = fazer(k, cancelar);
            } catch (...) {
                feito.Erro = std::current_exception();
            }
            const std::lock_guard bloqueio(guarda);
            feitos.emplace(k, std::move(feito));
            pronto.notify_all();
        }
    };
    std::vector<std::thread> trabalhadores;
    for (std::int32_t i = 0; i < fios; ++i) {
        try {
            trabalhadores.emplace_back(trabalhar);
        } catch (const std::system_error&) {
            // Fewer threads than asked (no memory for another stack) make the same games.
            if (trabalhadores.empty())
                throw;
            break;
        }
    }

    auto interrompida = [&] { return AInterromper && AInterromper(); };
    TFimMassa fim = fmCompleta;
    std::exception_ptr erro;
    for (std::int32_t k = 1; k <= AQuantidade && fim == fmCompleta; ++k) {
        TFeito feito;
        {
            std::unique_lock bloqueio(guarda);
            while (!feitos.contains(k) && !interrompida())
                pronto.wait_for(bloqueio, IntervaloInterrupcao);
            if (interrompida()) {
                fim = fmInterrompida;
                break;
            }
            feito = std::move(feitos.at(k));
            feitos.erase(k);
        }
        if (feito.Erro) {
            erro = feito.Erro;
            break;
        }
        try {
            if (!feito.Jogo.Board)
                fim = fmSemPuzzle;
            else if (!AEntregar(feito.Jogo))
                fim = fmRecusado;
        } catch (...) {
            erro = std::current_exception();
            break;
        }
        const std::lock_guard bloqueio(guarda);
        entregues = k;
        vez.notify_all();
    }
    {
        const std::lock_guard bloqueio(guarda);
        parar = true;
        vez.notify_all();
    }
    for (std::thread& trabalhador : trabalhadores)
        trabalhador.join();
    if (erro)
        std::rethrow_exception(erro);
    return fim;
}

TFimMassa GerarEmMassa(std::int32_t ATamanho, std::optional<TOmbrixDificuldade> ANivel,
                       std::uint64_t ASemente, std::int32_t AQuantidade, std::int32_t AFios,
                       const std::function<bool(TJogoGerado&)>& AEntregar,
                       const std::function<bool()>& AInterromper) {
    auto novoFazedor = [&]() -> TFazerJogo {
        auto gerador = std::make_shared<TOmbrixGerador>();
        return [=](std::int32_t ANumero, const TOmbrixCancelar& AParar) {
            TJogoGerado jogo;
            jogo.Numero = ANumero;
            jogo.Semente = ASemente + static_cast<std::uint64_t>(ANumero - 1);
            jogo.Board = ANivel ? gerador->GerarComDificuldade(ATamanho, *ANivel, jogo.Semente,
                                                               jogo.Resultado, AParar)
                                : gerador->Gerar(ATamanho, jogo.Semente, jogo.Resultado, AParar);
            return jogo;
        };
    };
    return DistribuirJogos(AQuantidade, AFios, JogosEmEspera(ATamanho, AFios), novoFazedor,
                           AEntregar, AInterromper);
}

} // namespace ombrix
