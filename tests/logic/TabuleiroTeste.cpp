/*
 * Turns compact text into boards and boards back into text, and solves small boards by
 * enumeration. Text is split into rows first, then each character becomes a number or a state; an
 * unknown character or a wrong number of rows throws, so a mistyped fixture stops its test. A
 * puzzle is built as a board with states, which are then moved into its solution. The brute-force
 * search works on a clone and records solutions in the same text form as EstadosDe, so that they
 * can be compared as strings.
 */
#include "TabuleiroTeste.h"

#include "logic/tabuleiro/Validador.h"

#include <stdexcept>

namespace ombrix {

namespace {

// Empty pieces are dropped, so several separators in a row count as one: "12/ 21" gives the two
// rows "12" and "21". A tab is no separator and stays in its row.
std::vector<std::string> Linhas(std::string_view ATexto) {
    std::vector<std::string> linhas;
    std::string actual;
    for (const char ch : ATexto) {
        if (ch == ' ' || ch == '/' || ch == '\n') {
            if (!actual.empty())
                linhas.push_back(std::move(actual));
            // A moved-from string has an unspecified value, so it is emptied before the next row
            // is gathered.
            actual.clear();
        } else {
            actual += ch;
        }
    }
    // The last row usually has no separator after it and would be lost without this.
    if (!actual.empty())
        linhas.push_back(std::move(actual));
    return linhas;
}

// Letters go on from the digits: 'c' is 2 past 'a', so it gives 12. Capital letters are refused.
std::int32_t ValorDe(char ACaracter) {
    if (ACaracter >= '0' && ACaracter <= '9')
        return ACaracter - '0';
    if (ACaracter >= 'a' && ACaracter <= 'f')
        return ACaracter - 'a' + 10;
    throw std::invalid_argument(std::string("valor de teste inválido: ") + ACaracter);
}

TCellState EstadoDe(char ACaracter) {
    switch (ACaracter) {
    case 'W':
        return csWhite;
    case 'B':
        return csBlack;
    case '.':
        return csUnset;
    }
    throw std::invalid_argument(std::string("estado de teste inválido: ") + ACaracter);
}

// The inverse of EstadoDe; a state neither white nor black is written as '.'.
char LetraDe(TCellState AEstado) {
    return AEstado == csWhite ? 'W' : AEstado == csBlack ? 'B' : '.';
}

// Depth-first search that changes Board in place. Black is tried before white, so the order of
// Solucoes is the same on every run.
struct TForcaBruta {
    TOmbrixBoard& Board;
    std::size_t Limite;
    std::vector<std::string> Solucoes;

    // Cells are decided in row-major order; a cell is refused as soon as it clashes with the
    // cells decided before it (above or to the left), connectivity is tested at the end.
    void Visitar(std::int32_t AIndice) {
        const std::int32_t n = Board.Size();
        // Once the limit is reached, the calls still pending return here at once. A limit of 2 is
        // enough to tell a single solution from several.
        if (Solucoes.size() >= Limite)
            return;
        if (AIndice == n * n) {
            if (BrancasLigadas(Board))
                Solucoes.push_back(EstadosDe(Board));
            return;
        }
        // With n = 4, index 6 is row 1, column 2.
        const std::int32_t r = AIndice / n;
        const std::int32_t c = AIndice % n;
        const bool podePreta = (r == 0 || Board.GetState(r - 1, c) != csBlack) &&
                               (c == 0 || Board.GetState(r, c - 1) != csBlack);
        if (podePreta) {
            Board.SetState(r, c, csBlack);
            Visitar(AIndice + 1);
        }
        // Only an equal number on a white cell bars white. In a row "11", a white first cell
        // forces the second to be black, while a black first cell leaves it free.
        bool podeBranca = true;
        const std::int32_t v = Board.GetValue(r, c);
        for (std::int32_t k = 0; k < c; ++k)
            podeBranca &= !(Board.GetState(r, k) == csWhite && Board.GetValue(r, k) == v);
        for (std::int32_t k = 0; k < r; ++k)
            podeBranca &= !(Board.GetState(k, c) == csWhite && Board.GetValue(k, c) == v);
        if (podeBranca) {
            Board.SetState(r, c, csWhite);
            Visitar(AIndice + 1);
        }
        // Takes the choice back, so that the caller goes on to its next colour without traces of
        // this branch.
        Board.SetState(r, c, csUnset);
    }
};

} // namespace

// The number of rows gives the side, and each row must have that many characters: "123/231/312" is
// a board of side 3. States are set only when given.
std::unique_ptr<TOmbrixBoard> TabuleiroDeTexto(std::string_view AValores,
                                               std::string_view AEstados) {
    const std::vector<std::string> linhas = Linhas(AValores);
    const auto n = static_cast<std::int32_t>(linhas.size());
    auto board = std::make_unique<TOmbrixBoard>(n);
    for (std::int32_t r = 0; r < n; ++r) {
        if (static_cast<std::int32_t>(linhas[static_cast<std::size_t>(r)].size()) != n)
            throw std::invalid_argument("tabuleiro de teste não é quadrado");
        for (std::int32_t c = 0; c < n; ++c)
            board->SetValue(
                r, c, ValorDe(linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    }
    if (!AEstados.empty())
        DefinirEstados(*board, AEstados);
    return board;
}

std::unique_ptr<TOmbrixBoard> PuzzleDeTexto(std::string_view AValores, std::string_view ASolucao) {
    auto board = TabuleiroDeTexto(AValores, ASolucao);
    for (std::int32_t r = 0; r < board->Size(); ++r)
        for (std::int32_t c = 0; c < board->Size(); ++c)
            board->SetSolution(r, c, board->GetState(r, c));
    // Must follow the copy above, which reads the solution from the states being cleared here.
    board->LimparJogada();
    return board;
}

// The row count is checked before any cell changes. A row that is too short throws
// std::out_of_range from at(), with the cells before it already set.
void DefinirEstados(TOmbrixBoard& ABoard, std::string_view AEstados) {
    const std::vector<std::string> linhas = Linhas(AEstados);
    const std::int32_t n = ABoard.Size();
    if (static_cast<std::int32_t>(linhas.size()) != n)
        throw std::invalid_argument("estados de teste com o número de linhas errado");
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            ABoard.SetState(
                r, c,
                EstadoDe(linhas[static_cast<std::size_t>(r)].at(static_cast<std::size_t>(c))));
}

// The slash goes before every row but the first, so none trails: a board of side 2 may give
// "WB/BW", which DefinirEstados can read back.
std::string EstadosDe(const TOmbrixBoard& ABoard) {
    std::string texto;
    for (std::int32_t r = 0; r < ABoard.Size(); ++r) {
        if (r > 0)
            texto += '/';
        for (std::int32_t c = 0; c < ABoard.Size(); ++c)
            texto += LetraDe(ABoard.GetState(r, c));
    }
    return texto;
}

std::vector<std::string> SolucoesPorForcaBruta(const TOmbrixBoard& ABoard, std::size_t ALimite) {
    // The search writes to its board, so it gets a cleared copy and the caller's states stay as
    // they were.
    auto copia = ABoard.Clone();
    copia->LimparParaMotor();
    TForcaBruta forca{*copia, ALimite, {}};
    forca.Visitar(0);
    return forca.Solucoes;
}

// Comecar receives the side before the first Juntar, then each cell is added exactly once, in
// row-major order.
TNumerosIguais IguaisCelulaACelula(const TOmbrixBoard& ABoard) {
    TNumerosIguais iguais;
    iguais.Comecar(ABoard.Size());
    for (std::int32_t r = 0; r < ABoard.Size(); ++r)
        for (std::int32_t c = 0; c < ABoard.Size(); ++c)
            iguais.Juntar(r, c, ABoard.GetValue(r, c));
    return iguais;
}

} // namespace ombrix
