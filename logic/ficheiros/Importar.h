// Puzzles from elsewhere: a grid of numbers typed or pasted as text, checked for exactly one
// solution and measured, so that it can be played like a generated one.
#pragma once

#include "logic/geracao/Gerador.h"
#include "logic/motores/Procura.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// A grid that is not one: the message names the line, and the number where there is one.
class EOmbrixGrelha : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// N rows of N numbers from 1 to N, 1 <= N <= 15, separated by blanks, tabs, commas or semicolons;
// rows of digits without separators for N <= 9. Blank lines and lines starting with "#" are
// skipped; any line ending is accepted, and the text is decoded as a game file's is (TextoUtf8).
// Every State is csWhite.
std::unique_ptr<TOmbrixBoard> LerGrelha(std::string_view ABytes);

// Why a puzzle whose solutions were counted up to 2 is not a game: none, more than one, or a
// search that gave up before it could tell; empty for exactly one.
std::string MotivoSemJogo(std::int32_t ASolucoes, bool ADesistiu);

struct TOmbrixImportacao {
    std::int32_t Solucoes = 0; // counted up to 2
    bool Desistiu = false;     // the search hit its node limit before it could tell
    TOmbrixSolverStats Estatisticas;
    // With exactly one solution: the game (numbers, solution, all white) and its measured level.
    std::unique_ptr<TOmbrixBoard> Board;
    TOmbrixMedidasDificuldade Medidas;
    TOmbrixDificuldade Dificuldade = odFacil;

    bool Unica() const { return Board != nullptr; }
    // Why no game was made; empty when the puzzle is unique.
    std::string Motivo() const;
};

// Counts the solutions of the grid's numbers and, when there is exactly one, makes the game. The
// search gives up after ALimiteNos nodes.
TOmbrixImportacao Importar(const TOmbrixBoard& ANumeros,
                           std::int64_t ALimiteNos = TOmbrixMotorProcura::LimiteNosPadrao);

// Where two solutions of the numbers differ (row-major indices): the first solution against the
// first one found with a cell of it flipped, cells tried in row-major order. Empty when there are
// fewer than two solutions, when every search gave up, or once ACancelar returns true (polled
// between searches).
std::vector<std::int32_t>
CelulasEmDisputa(const TOmbrixBoard& ANumeros, const std::function<bool()>& ACancelar = {},
                 std::int64_t ALimiteNos = TOmbrixMotorProcura::LimiteNosPadrao);

} // namespace ombrix
