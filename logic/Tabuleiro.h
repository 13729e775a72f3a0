// The board and the small types shared by every part of the puzzle logic.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

enum TCellState : std::uint8_t { csUnset, csWhite, csBlack };

// Every fact about the difficulty levels in one list, from which the enumeration and the tables
// below are made: enumerator, name for the player, code of the batch file name, word of the
// command line (ASCII; the tool also takes the name in lower case with hyphens).
#define OMBRIX_NIVEIS(X)                                                                           \
    X(odFacil, "Fácil", "F", "facil")                                                              \
    X(odMedio, "Médio", "M", "medio")                                                              \
    X(odDificil, "Difícil", "D", "dificil")                                                        \
    X(odMuitoDificil, "Muito Difícil", "MD", "muito-dificil")

#define OMBRIX_ENUMERADOR(AEnum, ANome, ACodigo, APalavra) AEnum,
enum TOmbrixDificuldade : std::uint8_t { OMBRIX_NIVEIS(OMBRIX_ENUMERADOR) };
#undef OMBRIX_ENUMERADOR

#define OMBRIX_NOME(AEnum, ANome, ACodigo, APalavra) ANome,
#define OMBRIX_CODIGO(AEnum, ANome, ACodigo, APalavra) ACodigo,
#define OMBRIX_PALAVRA(AEnum, ANome, ACodigo, APalavra) APalavra,
inline constexpr std::array<std::string_view, 4> NomesDificuldade = {OMBRIX_NIVEIS(OMBRIX_NOME)};
inline constexpr std::array<std::string_view, 4> CodigosDificuldade = {
    OMBRIX_NIVEIS(OMBRIX_CODIGO)};
inline constexpr std::array<std::string_view, 4> PalavrasDificuldade = {
    OMBRIX_NIVEIS(OMBRIX_PALAVRA)};
#undef OMBRIX_NOME
#undef OMBRIX_CODIGO
#undef OMBRIX_PALAVRA

// Board sizes offered to the player; the index is the size index of the windows.
inline constexpr std::array<std::int32_t, 4> TamanhosTabuleiro = {7, 9, 12, 15};

inline constexpr std::int32_t TamanhoMinimo = 1;
inline constexpr std::int32_t TamanhoMaximo = 15;

// Why the logic engine decided a cell; the ordinal indexes its counters.
enum TOmbrixMotivo : std::uint8_t {
    mzDuplicado,
    mzVizinhoPreto,
    mzConectividade,
    mzSanduiche,
    mzParAdjacente
};
inline constexpr std::size_t NumeroMotivos = 5;

// How a run of the deduction rules ended.
enum TResultadoLogico : std::uint8_t { rlResolvido, rlEstagnado, rlContradicao };

struct TOmbrixCell {
    std::int32_t Value = 0;
    TCellState State = csUnset;
    TCellState Solution = csUnset;

    friend bool operator==(const TOmbrixCell&, const TOmbrixCell&) = default;
};

// One logged deduction; the related cell is -1, -1 when nothing justifies it.
struct TOmbrixJogada {
    std::int32_t Row = -1;
    std::int32_t Col = -1;
    TCellState NovoEstado = csUnset;
    TOmbrixMotivo Motivo = mzDuplicado;
    std::int32_t RelacionadaRow = -1;
    std::int32_t RelacionadaCol = -1;

    friend bool operator==(const TOmbrixJogada&, const TOmbrixJogada&) = default;
};

class EOmbrixCoordenada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An N x N grid of cells, 1 <= N <= 15. Every access checks its coordinate and raises
// EOmbrixCoordenada, leaving the board unchanged, when it lies outside.
class TOmbrixBoard {
public:
    // Raises std::out_of_range for a size outside 1..15.
    explicit TOmbrixBoard(std::int32_t ASize);

    std::int32_t Size() const noexcept { return FSize; }

    bool IsValidCoordinate(std::int32_t ARow, std::int32_t ACol) const noexcept {
        return ARow >= 0 && ARow < FSize && ACol >= 0 && ACol < FSize;
    }

    std::unique_ptr<TOmbrixBoard> Clone() const;

    // Every State becomes csWhite: the starting position of a game.
    void LimparJogada() noexcept;
    // Every State becomes csUnset: the bare numbers, as the solvers start from.
    void LimparParaMotor() noexcept;

    TOmbrixCell GetCell(std::int32_t ARow, std::int32_t ACol) const { return Celula(ARow, ACol); }
    // Every cell, row-major (index row * N + column), for readers that walk the whole board.
    const std::vector<TOmbrixCell>& Celulas() const noexcept { return FCells; }
    void SetCell(std::int32_t ARow, std::int32_t ACol, const TOmbrixCell& AValue) {
        Celula(ARow, ACol) = AValue;
    }
    std::int32_t GetValue(std::int32_t ARow, std::int32_t ACol) const {
        return Celula(ARow, ACol).Value;
    }
    void SetValue(std::int32_t ARow, std::int32_t ACol, std::int32_t AValue) {
        Celula(ARow, ACol).Value = AValue;
    }
    TCellState GetState(std::int32_t ARow, std::int32_t ACol) const {
        return Celula(ARow, ACol).State;
    }
    void SetState(std::int32_t ARow, std::int32_t ACol, TCellState AValue) {
        Celula(ARow, ACol).State = AValue;
    }
    // Every Value at once, row-major; AValores holds N × N numbers.
    void SetValues(const std::vector<std::int32_t>& AValores) {
        assert(AValores.size() == FCells.size());
        for (std::size_t i = 0; i < FCells.size(); ++i)
            FCells[i].Value = AValores[i];
    }
    // By row-major index, for callers that walk the board's own cells and so hold a valid one.
    void SetStateAt(std::int32_t AIndice, TCellState AValue) {
        assert(AIndice >= 0 && AIndice < FSize * FSize);
        FCells[static_cast<std::size_t>(AIndice)].State = AValue;
    }
    void SetSolutionAt(std::int32_t AIndice, TCellState AValue) {
        assert(AIndice >= 0 && AIndice < FSize * FSize);
        FCells[static_cast<std::size_t>(AIndice)].Solution = AValue;
    }
    void SetValueAt(std::int32_t AIndice, std::int32_t AValue) {
        assert(AIndice >= 0 && AIndice < FSize * FSize);
        FCells[static_cast<std::size_t>(AIndice)].Value = AValue;
    }
    TCellState GetSolution(std::int32_t ARow, std::int32_t ACol) const {
        return Celula(ARow, ACol).Solution;
    }
    void SetSolution(std::int32_t ARow, std::int32_t ACol, TCellState AValue) {
        Celula(ARow, ACol).Solution = AValue;
    }

private:
    void VerificarCoordenada(std::int32_t ARow, std::int32_t ACol) const {
        if (!IsValidCoordinate(ARow, ACol)) [[unlikely]]
            FalharCoordenada(ARow, ACol);
    }
    [[noreturn]] void FalharCoordenada(std::int32_t ARow, std::int32_t ACol) const;

    const TOmbrixCell& Celula(std::int32_t ARow, std::int32_t ACol) const {
        VerificarCoordenada(ARow, ACol);
        return FCells[static_cast<std::size_t>(ARow * FSize + ACol)];
    }
    TOmbrixCell& Celula(std::int32_t ARow, std::int32_t ACol) {
        VerificarCoordenada(ARow, ACol);
        return FCells[static_cast<std::size_t>(ARow * FSize + ACol)];
    }

    std::int32_t FSize;
    std::vector<TOmbrixCell> FCells; // row-major, FSize * FSize cells
};
