// ombrix-cli's subcommands once their arguments are read: what each does, what it prints, and
// its exit code.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ombrix {

class TOmbrixEngine;

// Exit codes: 0 done, 1 no puzzle, an unreadable file or a failed write, 2 a usage error.
constexpr int SaidaFalhou = 1;
constexpr int SaidaUtilizacao = 2;

// The level's ordinal, its ASCII word, or its name in lower case with hyphens ("muito-difícil").
// The names are UTF-8 whatever the locale: only ASCII letters are lowered, never by the C library,
// which in a single-byte locale would change the bytes of "í".
std::optional<TOmbrixDificuldade> NivelDe(const std::string& ATexto);

// Plain decimal digits only (no sign, no base prefix, no blanks) within the range.
template <typename T>
std::optional<T> InteiroDecimal(const std::string& ATexto, T AMinimo, T AMaximo) {
    T valor{};
    const char* fim = ATexto.data() + ATexto.size();
    if (ATexto.empty() || ATexto.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto [lido, erro] = std::from_chars(ATexto.data(), fim, valor);
    if (erro != std::errc{} || lido != fim || valor < AMinimo || valor > AMaximo)
        return std::nullopt;
    return valor;
}

// A seed's digits, or a new seed when empty.
std::uint64_t SementeDe(const std::string& ATexto);

// A message of its own on stderr.
void ErroNaLinha(const std::string& AMensagem);

// An output that is the input file, however spelled, would replace what is being read: refused,
// with the reason on stderr. Standard input is the file it was redirected from.
bool SaidaEEntrada(const std::string& AEntrada, const std::string& ASaida);

// What a command needs of the puzzle: its numbers, or a game with its solution (a grid becomes
// one when it has exactly one solution).
enum TPrecisa : std::uint8_t { prNumeros, prJogo };

// What a command does with the puzzle it read, and its exit code.
using TComandoDeFicheiro =
    std::function<int(TOmbrixEngine&, const TOmbrixBoard&, TOmbrixDificuldade)>;

// Reads the file and runs the command on its board; a file that cannot serve is reported on one
// line.
int ComFicheiro(const std::string& AFicheiro, TPrecisa APrecisa,
                const TComandoDeFicheiro& AComando);

struct TOpcoesGerar {
    std::string Tamanho;
    std::optional<TOmbrixDificuldade> Nivel; // read once, as the option is checked
    std::string Semente;
    std::string Saida;
    // Many games: puzzle-<k>.obx in the folder, over threads.
    std::string Quantidade;
    std::string Pasta;
    std::string Fios;
    bool Substituir = false;
};

int Gerar(const TOpcoesGerar& AOpcoes);

// The solutions (up to 2), the search's statistics and the first solution.
int Contar(const TOmbrixBoard& ABoard);
// The difficulty measures and the level.
int Medir(const TOmbrixBoard& ABoard);
// The hint for the saved shading.
int DarDica(TOmbrixEngine& AEngine, const TOmbrixBoard& ABoard);
// The wrong black cells, solved or not.
int VerificarJogo(TOmbrixEngine& AEngine, const TOmbrixBoard& ABoard);

struct TOpcoesImportar {
    std::string Grelha;
    std::string Saida;
    bool Json = false;
};

// A grid of numbers from a file or standard input: counted, measured and, when it has exactly
// one solution, saved as a game.
int Importar(const TOpcoesImportar& AOpcoes);

struct TOpcoesExplicar {
    std::string Ficheiro;
    bool Json = false;
};

// The solution explained step by step: 0 when the walk reaches the end, 1 when it stops before.
int Explicar(const TOpcoesExplicar& AOpcoes);

// The puzzle and its solution (AExplicada: and the explained solution) as a PDF.
int ExportarPdf(int& argc, char** argv, const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                const std::string& ASaida, bool AExplicada);

struct TOpcoesLote {
    std::string Tamanho;
    std::optional<TOmbrixDificuldade> Nivel; // read once, as the option is checked
    bool Progressivo = false;
    std::string Quantidade;
    std::string Titulo;
    bool Explicadas = false;
    std::string Semente;
    std::string Saida;
};

// The same booklet as the window's "Exportar Lote"; with a seed, the k-th generation call of the
// batch (every attempt counted) takes the (k+1)-th draw of a generator seeded with it.
int ExportarLoteCli(int& argc, char** argv, const TOpcoesLote& AOpcoes);

} // namespace ombrix
