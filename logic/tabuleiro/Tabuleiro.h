// The board and the small types shared by every part of the puzzle logic.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

enum TCellState : std::uint8_t { csUnset, csWhite, csBlack };

// Black for white, white for black.
constexpr TCellState Oposto(TCellState AEstado) {
    return AEstado == csBlack ? csWhite : csBlack;
}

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

#define OMBRIX_UM(AEnum, ANome, ACodigo, APalavra) +1
inline constexpr std::size_t NumeroNiveis = 0 OMBRIX_NIVEIS(OMBRIX_UM);
#undef OMBRIX_UM

#define OMBRIX_NOME(AEnum, ANome, ACodigo, APalavra) ANome,
#define OMBRIX_CODIGO(AEnum, ANome, ACodigo, APalavra) ACodigo,
#define OMBRIX_PALAVRA(AEnum, ANome, ACodigo, APalavra) APalavra,
inline constexpr std::array<std::string_view, NumeroNiveis> NomesDificuldade = {
    OMBRIX_NIVEIS(OMBRIX_NOME)};
inline constexpr std::array<std::string_view, NumeroNiveis> CodigosDificuldade = {
    OMBRIX_NIVEIS(OMBRIX_CODIGO)};
inline constexpr std::array<std::string_view, NumeroNiveis> PalavrasDificuldade = {
    OMBRIX_NIVEIS(OMBRIX_PALAVRA)};
#undef OMBRIX_NOME
#undef OMBRIX_CODIGO
#undef OMBRIX_PALAVRA

// Every fact about the board sizes offered to the player in one table, in the order of the
// windows' size index: the side; the share of connectivity moves above which a puzzle that the
// rules solve alone is "Médio" rather than "Fácil"; how a batch's solutions of that size are laid
// out on a page (columns × rows).
struct TTamanhoJogavel {
    std::int32_t Lado;
    double LimiarConectividade;
    std::int32_t ColunasSolucoes;
    std::int32_t LinhasSolucoes;
};
inline constexpr auto TamanhosJogaveis = std::to_array<TTamanhoJogavel>({
    {7, 0.122, 3, 4},
    {9, 0.111, 2, 3},
    {12, 0.09, 2, 2},
    {15, 0.089, 1, 2},
});

// The sides alone, for the loops and choices that need only them.
inline constexpr std::array<std::int32_t, TamanhosJogaveis.size()> TamanhosTabuleiro = [] {
    std::array<std::int32_t, TamanhosJogaveis.size()> lados{};
    for (std::size_t i = 0; i < lados.size(); ++i)
        lados[i] = TamanhosJogaveis[i].Lado;
    return lados;
}();

// The row of the playable size nearest to ATamanho (the first of two as near).
const TTamanhoJogavel& TamanhoMaisProximo(std::int32_t ATamanho);

// "7, 9, 12 ou 15", for the texts that list the sizes.
std::string ListaTamanhos();

inline constexpr std::int32_t TamanhoMinimo = 1;
inline constexpr std::int32_t TamanhoMaximo = 15;

// Every reason for a deduction in one list, from which the enumeration and the tables below are
// made: enumerator; the colour the rule decides; whether it counts as a pattern move; whether the
// rule is justified by two neighbouring cells (the related cell and the one after it along the
// line) rather than one; the hint's sentence for a black cell, with {celula}, {relacionada},
// {outra}, {numero} and {linha} ("linha" or "coluna") filled in; the same rule at work told
// without naming the decided cell, for a graded hint that teaches before it paints (both empty
// for a rule that whitens: a hint only ever paints).
//
// The contract a new rule keeps, which is why the bit-mask closure and the logic engine agree
// whatever order they apply the rules in: it only adds decisions that every solution consistent
// with the cells decided so far shares, and once it applies it keeps applying as more cells are
// decided. A new rule is one row here and its code in each engine (MotorLogico and Fecho).
#define OMBRIX_MOTIVOS(X)                                                                           \
    X(mzDuplicado, csBlack, false, false, "número repetido",                                        \
      "A célula da {celula} tem de ser preta: a da {relacionada} tem o mesmo número ({numero}) "  \
      "e tem de ficar branca, e não pode haver dois {numero} brancos na mesma {linha}.",            \
      "A célula da {relacionada} tem o {numero} e tem de ficar branca: nenhum outro {numero} "     \
      "desta {linha} pode ficar branco.")                                                           \
    X(mzVizinhoPreto, csWhite, false, false, "vizinha de uma preta",                                \
      "A célula da {celula} tem de ser branca: é vizinha da célula da {relacionada}, que é "    \
      "preta, e duas pretas não podem ser vizinhas.",                                               \
      "")                                                                                           \
    X(mzConectividade, csWhite, false, false, "brancas ligadas",                                    \
      "A célula da {celula} tem de ser branca: se fosse preta, as células brancas ficavam "       \
      "separadas umas das outras.",                                                                 \
      "")                                                                                           \
    X(mzSanduiche, csWhite, true, false, "entre dois iguais",                                       \
      "A célula da {celula} tem de ser branca: fica entre as da {relacionada} e da {outra}, que "  \
      "têm o mesmo número — uma delas será preta, e a do meio, vizinha de ambas, não pode ser.",    \
      "")                                                                                           \
    X(mzParAdjacente, csBlack, true, true, "par de iguais vizinhos",                                \
      "A célula da {celula} tem de ser preta: as da {relacionada} e da {outra} são vizinhas e "   \
      "têm ambas o {numero} — uma delas é o {numero} branco desta {linha}, por isso qualquer "  \
      "outro {numero} aí tem de ser preto.",                                                        \
      "As células da {relacionada} e da {outra} são vizinhas e têm ambas o {numero}: uma delas " \
      "é o {numero} branco desta {linha}, e nenhum outro {numero} aí pode ficar branco.")

#define OMBRIX_ENUMERADOR(AEnum, ACor, APadrao, APar, ARegra, AFrase, ASemCelula) AEnum,
enum TOmbrixMotivo : std::uint8_t { OMBRIX_MOTIVOS(OMBRIX_ENUMERADOR) };
#undef OMBRIX_ENUMERADOR

// What each rule decides and how it is told: its short name and the sentence that explains one
// of its deductions ({celula} the decided cell, {relacionada} the cell that forces it, {outra} the
// second cell of a pair or the far side of a sandwich, {numero} the decided cell's number,
// {linha} "linha" or "coluna").
struct TFactosMotivo {
    TCellState Cor;
    bool Padrao;
    bool Par;
    const char* Regra;
    const char* Frase;
    const char* FraseSemCelula;
};
#define OMBRIX_FACTOS(AEnum, ACor, APadrao, APar, ARegra, AFrase, ASemCelula)                      \
    TFactosMotivo{ACor, APadrao, APar, ARegra, AFrase, ASemCelula},
inline constexpr std::array FactosMotivos = {OMBRIX_MOTIVOS(OMBRIX_FACTOS)};
#undef OMBRIX_FACTOS
inline constexpr std::size_t NumeroMotivos = FactosMotivos.size();

// A cell's row and column, counted from 0; -1, -1 names no cell.
struct TCelula {
    std::int32_t Row = -1;
    std::int32_t Col = -1;

    friend bool operator==(const TCelula&, const TCelula&) = default;
};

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
    // Every cell, row-major (index row * N + column), for readers that walk the whole board.
    const std::vector<TOmbrixCell>& Celulas() const noexcept { return FCells; }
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

} // namespace ombrix
