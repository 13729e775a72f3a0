// Makes puzzles with exactly one solution from a seed, measures how hard they are, and keeps
// generating until one of a requested level turns up or the budget runs out.
#pragma once

#include "logic/geracao/Aleatorio.h"
#include "logic/motores/NumerosIguais.h"
#include "logic/motores/Procura.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace ombrix {

// Polled between attempts; returning true stops the generation. Empty when absent.
using TOmbrixCancelar = std::function<bool()>;

class EOmbrixGerador : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TOmbrixMedidasDificuldade {
    bool ResolvidoPorLogica = false;
    std::int32_t JogadasLogica = 0;
    std::int32_t JogadasPadroes = 0;
    std::int32_t JogadasConectividade = 0;
    double FraccaoConectividade = 0.0;
    double FraccaoPorDecidir = 0.0;
    std::int64_t NosProcura = 0;
    std::int64_t Decisoes = 0;
    std::int64_t Recuos = 0;
    std::int32_t ProfundidadeProcura = 0;

    friend bool operator==(const TOmbrixMedidasDificuldade&,
                           const TOmbrixMedidasDificuldade&) = default;
};

struct TOmbrixResultadoGeracao {
    bool Sucesso = false;
    std::uint64_t Semente = 0;
    TOmbrixDificuldade Dificuldade = odFacil;
    TOmbrixDificuldade DificuldadePedida = odFacil;
    bool Recurso = false;
    TOmbrixMedidasDificuldade Medidas;
    std::int32_t PuzzlesGerados = 0;
    std::int32_t Tentativas = 0;
    std::int32_t TentativasPadrao = 0;
    std::int32_t Pretas = 0;
    double Densidade = 0.0;
    std::int64_t NosTotais = 0;
    std::int64_t TempoMs = 0;
    TOmbrixSolverStats EstatisticasSolver;

    friend bool operator==(const TOmbrixResultadoGeracao&,
                           const TOmbrixResultadoGeracao&) = default;
};

class TOmbrixGerador {
public:
    static constexpr std::int32_t TentativasPadraoPorChamada = 100;
    static constexpr std::int32_t NumeracoesPorPadrao = 5;
    static constexpr double DensidadeAlvo = 1.0;
    static constexpr std::int32_t LimiteSolucoes = 2;
    static constexpr std::int32_t MaximoPuzzles = 5000;
    static constexpr std::int64_t OrcamentoMs = 60000;

    TOmbrixGerador();
    TOmbrixGerador(const TOmbrixGerador&) = delete;
    TOmbrixGerador& operator=(const TOmbrixGerador&) = delete;

    // One unique puzzle of whatever level, or nothing when 100 patterns fail or the callback
    // cancels. AResultado is zeroed first.
    std::unique_ptr<TOmbrixBoard> Gerar(std::int32_t ATamanho, std::uint64_t ASemente,
                                        TOmbrixResultadoGeracao& AResultado,
                                        const TOmbrixCancelar& AShouldCancel = {});
    std::unique_ptr<TOmbrixBoard> Gerar(std::int32_t ATamanho, TOmbrixResultadoGeracao& AResultado,
                                        const TOmbrixCancelar& AShouldCancel = {});

    // Unique puzzles until one measures at ADificuldade, within 5000 puzzles and 60 s (tested
    // between attempts).
    std::unique_ptr<TOmbrixBoard> GerarComDificuldade(std::int32_t ATamanho,
                                                      TOmbrixDificuldade ADificuldade,
                                                      std::uint64_t ASemente,
                                                      TOmbrixResultadoGeracao& AResultado,
                                                      const TOmbrixCancelar& AShouldCancel = {});
    std::unique_ptr<TOmbrixBoard> GerarComDificuldade(std::int32_t ATamanho,
                                                      TOmbrixDificuldade ADificuldade,
                                                      TOmbrixResultadoGeracao& AResultado,
                                                      const TOmbrixCancelar& AShouldCancel = {});

    // How far the rules and the search get on the numbers of ABoard, which is not changed.
    TOmbrixMedidasDificuldade Medir(const TOmbrixBoard& ABoard);

    // The measures from what the rules and the search left: the same figures as Medir.
    static TOmbrixMedidasDificuldade Medidas(const TOmbrixPropagacao& APropagacao,
                                             const TOmbrixSolverStats& AProcura,
                                             std::int32_t ATamanho);

    static TOmbrixDificuldade Classificar(const TOmbrixMedidasDificuldade& AMedidas,
                                          std::int32_t ATamanho);
    // The threshold of the nearest offered size; a tie goes to the smaller size.
    static double LimiarConectividade(std::int32_t ATamanho);

    // Why no puzzle of the level exists at the size, for the user; empty when some does. A 1 x 1
    // grid has no puzzle (its one cell is white), every 2 x 2 puzzle takes the search once
    // ("Difícil"), and from 3 x 3 up every level has puzzles.
    static std::string NivelImpossivel(std::int32_t ATamanho, TOmbrixDificuldade ANivel);

private:
    std::unique_ptr<TOmbrixBoard> TentarGerar(std::int32_t ATamanho,
                                              TOmbrixResultadoGeracao& AResultado,
                                              const TOmbrixCancelar& AShouldCancel);
    // Medir for the puzzle that TentarGerar has just accepted: its uniqueness check ran the very
    // same propagation and search on the same bare numbers, so their figures are reused.
    TOmbrixMedidasDificuldade MedirAceite(std::int32_t ATamanho) const;
    // Whether that puzzle has the level AAlvo (Classificar). Solved by the rules alone, it is
    // "Fácil" or "Médio", told apart by the counters of the logic engine's own run, which takes a
    // run of its own: made only when one of these two is wanted.
    bool TemNivel(TOmbrixDificuldade AAlvo, std::int32_t ATamanho) const;
    // The level of a puzzle that the rules alone do not solve.
    static TOmbrixDificuldade NivelComProcura(std::int64_t ANos);
    void ConstruirPadrao(TOmbrixBoard& ABoard, double ADensidade, std::int32_t& APretas);
    void PreencherNumeros(TOmbrixBoard& ABoard);
    // Once a pattern: each black cell's candidate numbers, the white numbers of its row and
    // column, as places in those lines; and the equal-number tables of the white cells.
    void CandidatasDasPretas(std::int32_t ATamanho);
    // Draws each black cell's number from its candidates, into the board and the tables.
    void NumerarPretas(TOmbrixBoard& ABoard);

    std::unique_ptr<TOmbrixRandom> FRandom;
    std::unique_ptr<TOmbrixMotorProcura> FProcura;
    std::unique_ptr<TOmbrixMotorLogico> FMotorLogico;
    // Scratch lists reused by every attempt, so that patterns and numberings allocate nothing.
    std::vector<std::int32_t> FOrdem;
    std::vector<std::int32_t> FLinhas;
    std::vector<std::int32_t> FColunas;
    std::vector<std::int32_t> FSimbolos;
    // The latin square of the last pattern, row-major: the numbers of its white cells.
    std::vector<std::int32_t> FLatinos;
    struct TPretaANumerar {
        std::int32_t Linha;
        std::int32_t Coluna;
        // Place 2k is cell (Linha, k), place 2k + 1 cell (k, Coluna).
        std::uint32_t Candidatas;
        std::int32_t Total;
    };
    std::vector<TPretaANumerar> FPretasANumerar;
    // The equal-number tables of the last pattern's white cells, and those of the last numbering.
    TNumerosIguais FIguaisDoPadrao;
    TNumerosIguais FIguais;
    // The black cells of the last pattern built.
    TMascara FPadrao;
};

} // namespace ombrix
