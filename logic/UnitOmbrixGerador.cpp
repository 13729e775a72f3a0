/*
 * Makes puzzles from a seed: a random pattern of black cells that leaves the white ones connected,
 * a shuffled Latin square over it, and new numbers for the black cells until the search engine
 * counts exactly one solution. An accepted puzzle leaves its statistics in FProcura, and its
 * difficulty is worked out from those without solving it again. The public calls create FRandom
 * from the seed before the first attempt, so changing the order or number of draws changes the
 * puzzle a seed gives.
 */
#include "UnitOmbrixGerador.h"

#include "UnitOmbrixCadeias.h"
#include "UnitOmbrixFormato.h"
#include "UnitOmbrixValidador.h"

#include <array>
#include <bit>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

std::int64_t MsDesde(Relogio::time_point AInicio) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - AInicio).count();
}

// Writes the elapsed milliseconds into the result on every way out of a generation call.
struct TCronometroGeracao {
    TOmbrixResultadoGeracao& Resultado;
    Relogio::time_point Inicio = Relogio::now();
    std::int64_t Decorrido() const { return MsDesde(Inicio); }
    ~TCronometroGeracao() { Resultado.TempoMs = Decorrido(); }
};

bool Cancelado(const TOmbrixCancelar& AShouldCancel) {
    return AShouldCancel && AShouldCancel();
}

} // namespace

TOmbrixGerador::TOmbrixGerador()
    : FProcura(std::make_unique<TOmbrixMotorProcura>()),
      FMotorLogico(std::make_unique<TOmbrixMotorLogico>()) {
    FMotorLogico->SetRegistarJogadas(false);
}

// ---------------------------------------------------------------- one attempt

std::unique_ptr<TOmbrixBoard> TOmbrixGerador::TentarGerar(std::int32_t ATamanho,
                                                          TOmbrixResultadoGeracao& AResultado,
                                                          const TOmbrixCancelar& AShouldCancel) {
    auto board = std::make_unique<TOmbrixBoard>(ATamanho);
    const std::int32_t n = ATamanho;
    std::vector<std::int32_t> latinos(static_cast<std::size_t>(n * n));

    // A pattern gets up to NumeracoesPorPadrao numberings before a new one is drawn; cancelling is
    // asked once per pattern.
    for (std::int32_t padrao = 0; padrao < TentativasPadraoPorChamada; ++padrao) {
        if (Cancelado(AShouldCancel))
            return nullptr;
        ++AResultado.TentativasPadrao;
        std::int32_t pretas = 0;
        ConstruirPadrao(*board, DensidadeAlvo, pretas);
        PreencherNumeros(*board);
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c)
                latinos[static_cast<std::size_t>(r * n + c)] = board->GetValue(r, c);

        for (std::int32_t numeracao = 0; numeracao < NumeracoesPorPadrao; ++numeracao) {
            NumerarPretas(*board, latinos);
            board->LimparParaMotor();
            ++AResultado.Tentativas;
            const std::int32_t solucoes = FProcura->ContarSolucoes(*board, LimiteSolucoes);
            AResultado.NosTotais += FProcura->Estatisticas().NosVisitados;
            // A search that gave up after one solution has not ruled out a second, so its count
            // proves nothing.
            if (solucoes != 1 || FProcura->Desistiu())
                continue;
            // The built pattern obeys the rules itself: its white cells keep their Latin numbers
            // and are connected, and no black cells touch. A single solution must therefore be
            // that pattern; another one means that generator and engine disagree.
            const std::span<const TCellState> solucao = FProcura->PrimeiraSolucao();
            const std::vector<TOmbrixCell>& celulas = board->Celulas();
            for (std::size_t i = 0; i < celulas.size(); ++i)
                if (solucao[i] != celulas[i].Solution)
                    throw EOmbrixGerador(Formatar(
                        "Gerador: solução única diferente do padrão construído (semente %llu, "
                        "célula %d,%d).",
                        static_cast<unsigned long long>(AResultado.Semente),
                        static_cast<std::int32_t>(i) / n, static_cast<std::int32_t>(i) % n));
            AResultado.EstatisticasSolver = FProcura->Estatisticas();
            AResultado.Pretas = pretas;
            AResultado.Densidade = static_cast<double>(pretas) / static_cast<double>(n * n);
            board->LimparJogada();
            return board;
        }
    }
    return nullptr;
}

void TOmbrixGerador::ConstruirPadrao(TOmbrixBoard& ABoard, double ADensidade,
                                     std::int32_t& APretas) {
    const std::int32_t n = ABoard.Size();
    ABoard.LimparJogada();
    FOrdem.resize(static_cast<std::size_t>(n * n));
    // Refilled before the shuffle: FOrdem survives from the last call, and its old order would
    // make the pattern depend on more than the seed.
    std::iota(FOrdem.begin(), FOrdem.end(), 0);
    FRandom->Baralhar(FOrdem);
    // Rounded half to even, as the default floating-point rounding mode does.
    const auto alvo = static_cast<std::int32_t>(std::nearbyint((ADensidade * n) * n));
    // The target is a ceiling: the walk tries each cell once and may end below it, so APretas
    // counts the cells really placed. A density of 0.5 with n = 3 gives 4.5, rounded to 4.
    APretas = 0;
    TEstadosGrelha grelha(n, csWhite); // kept in step with the board
    assert(TEstadosGrelha(ABoard) == grelha);
    TCadeiasPretas cadeias(n);
    for (const std::int32_t indice : FOrdem) {
        if (APretas >= alvo)
            break;
        const std::int32_t r = indice / n;
        const std::int32_t c = indice % n;
        // The edge tests also prevent wrapping: with n = 5, cell 5 is (1, 0) and index 4 is (0,
        // 4), not a neighbour.
        if ((r > 0 && grelha[indice - n] == csBlack) ||
            (r + 1 < n && grelha[indice + n] == csBlack) ||
            (c > 0 && grelha[indice - 1] == csBlack) ||
            (c + 1 < n && grelha[indice + 1] == csBlack))
            continue;
        // The white cells are connected before every try and no black cells touch, so a black
        // cell that closes no loop keeps them so: the same answer as asking a flood fill.
        const std::uint32_t abertas = grelha.NaoPretas().Anel(r, c);
        const bool mantem = !cadeias.FechaCiclo(r, c, abertas);
        assert(mantem == PretaMantemLigacao(grelha, r, c));
        if (mantem) {
            // Board, grelha and cadeias must change together, or the next ring read from grelha
            // would not match the joined chains.
            ABoard.SetState(r, c, csBlack);
            grelha.Definir(indice, csBlack);
            cadeias.Juntar(r, c, abertas);
            ++APretas;
            // The local test agrees with a flood fill:
            // Validation.ShortcutsAgreeWithOneFloodFillPerCell.
            assert(BrancasLigadas(grelha));
        }
    }
    assert(TEstadosGrelha(ABoard) == grelha);
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            ABoard.SetSolution(r, c, ABoard.GetState(r, c));
}

// A cyclic Latin square with rows, columns and symbols shuffled. Along a row FColunas gives each
// of 0 to n - 1 once, so the sums leave different remainders and no number repeats; columns work
// alike. With n = 5, places 3 and 4 give 7 % 5 = 2, so FSimbolos[2].
void TOmbrixGerador::PreencherNumeros(TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    const auto tamanho = static_cast<std::size_t>(n);
    FLinhas.resize(tamanho);
    FColunas.resize(tamanho);
    FSimbolos.resize(tamanho);
    std::iota(FLinhas.begin(), FLinhas.end(), 0);
    std::iota(FColunas.begin(), FColunas.end(), 0);
    std::iota(FSimbolos.begin(), FSimbolos.end(), 1);
    FRandom->Baralhar(FLinhas);
    FRandom->Baralhar(FColunas);
    FRandom->Baralhar(FSimbolos);
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            ABoard.SetValue(
                r, c,
                FSimbolos[static_cast<std::size_t>(
                    (FLinhas[static_cast<std::size_t>(r)] + FColunas[static_cast<std::size_t>(c)]) %
                    n)]);
}

namespace {

// The 16 bits of AX moved to the even places of a 32-bit word.
std::uint32_t Espacar(std::uint32_t AX) {
    // Each step halves the groups of bits and moves the upper half up. For 0x0B (bits 0, 1 and 3)
    // the first two steps change nothing, then come 0x23 and 0x45, which is bits 0, 2 and 6. Bits
    // above 15 would collide, so AX must fit in 16 bits.
    AX = (AX | (AX << 8)) & 0x00FF00FFU;
    AX = (AX | (AX << 4)) & 0x0F0F0F0FU;
    AX = (AX | (AX << 2)) & 0x33333333U;
    return (AX | (AX << 1)) & 0x55555555U;
}

} // namespace

// Gives each black cell the number of a white cell in its row or column, so that it repeats a
// number of the solution. White cells are left alone and stay free of repeats. A number present in
// both lines is two candidates, so twice as likely.
void TOmbrixGerador::NumerarPretas(TOmbrixBoard& ABoard,
                                   const std::vector<std::int32_t>& AValores) {
    const std::int32_t n = ABoard.Size();
    // The white cells of the solution, as the columns of each row and the rows of each column.
    std::array<std::uint32_t, TamanhoMaximo> brancasLinha{};
    std::array<std::uint32_t, TamanhoMaximo> brancasColuna{};
    const std::vector<TOmbrixCell>& celulas = ABoard.Celulas();
    for (std::int32_t r = 0, i = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c, ++i)
            if (celulas[static_cast<std::size_t>(i)].Solution == csWhite) {
                brancasLinha[static_cast<std::size_t>(r)] |= 1U << c;
                brancasColuna[static_cast<std::size_t>(c)] |= 1U << r;
            }
    for (std::int32_t r = 0, i = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c, ++i) {
            if (celulas[static_cast<std::size_t>(i)].Solution != csBlack)
                continue;
            // The candidates are the row's and the column's white numbers interleaved k by k
            // (the row's first): place 2k is cell (r, k), place 2k + 1 cell (k, c).
            std::uint32_t candidatas = Espacar(brancasLinha[static_cast<std::size_t>(r)]) |
                                       (Espacar(brancasColuna[static_cast<std::size_t>(c)]) << 1);
            const std::int32_t total = std::popcount(candidatas);
            if (total == 0)
                continue;
            // Only the one drawn is looked for.
            for (std::int32_t escolha = FRandom->NextInt(0, total - 1); escolha > 0; --escolha)
                candidatas &= candidatas - 1;
            // White cells at columns 0 and 2 of the row and at row 1 of the column give places 0,
            // 4 and 3. If 1 is drawn, place 0 is cleared and 3 is the lowest: odd, with k = 1, so
            // the number comes from cell (1, c).
            const std::int32_t lugar = std::countr_zero(candidatas);
            const std::int32_t k = lugar / 2;
            const auto indice = static_cast<std::size_t>(lugar % 2 == 0 ? r * n + k : k * n + c);
            ABoard.SetValue(r, c, AValores[indice]);
        }
    }
}

// ---------------------------------------------------------------- measure and classify

TOmbrixMedidasDificuldade TOmbrixGerador::Medidas(const TOmbrixPropagacao& APropagacao,
                                                  const TOmbrixSolverStats& AProcura,
                                                  std::int32_t ATamanho) {
    TOmbrixMedidasDificuldade medidas;
    medidas.ResolvidoPorLogica = APropagacao.Resultado == rlResolvido;
    for (const std::int32_t contagem : APropagacao.Contagem)
        medidas.JogadasLogica += contagem;
    medidas.JogadasPadroes =
        APropagacao.Contagem[mzSanduiche] + APropagacao.Contagem[mzParAdjacente];
    medidas.JogadasConectividade = APropagacao.Contagem[mzConectividade];
    // Without logic moves the fraction keeps its default, which avoids dividing by zero.
    if (medidas.JogadasLogica > 0)
        medidas.FraccaoConectividade = static_cast<double>(medidas.JogadasConectividade) /
                                       static_cast<double>(medidas.JogadasLogica);
    medidas.FraccaoPorDecidir =
        static_cast<double>(APropagacao.PorDecidir) / static_cast<double>(ATamanho * ATamanho);
    medidas.NosProcura = AProcura.NosVisitados;
    medidas.Decisoes = AProcura.Decisoes;
    medidas.Recuos = AProcura.Recuos;
    medidas.ProfundidadeProcura = AProcura.ProfundidadeMaxima;
    return medidas;
}

// Works on a clone, so the caller's board is untouched. The propagation summary must be taken
// before the second clearing, while the clone still holds what the logic engine left. The count
// replaces the statistics in FProcura.
TOmbrixMedidasDificuldade TOmbrixGerador::Medir(const TOmbrixBoard& ABoard) {
    const auto clone = ABoard.Clone();
    clone->LimparParaMotor();
    const TResultadoLogico resultado = FMotorLogico->Aplicar(*clone, true);
    const TOmbrixPropagacao propagacao = TOmbrixPropagacao::De(resultado, *FMotorLogico, *clone);
    clone->LimparParaMotor();
    FProcura->ContarSolucoes(*clone, LimiteSolucoes);
    return Medidas(propagacao, FProcura->Estatisticas(), clone->Size());
}

// Valid straight after a TentarGerar that returned a board, before another count overwrites what
// the accepting one left in FProcura.
TOmbrixMedidasDificuldade TOmbrixGerador::MedirAceite(std::int32_t ATamanho) const {
    return Medidas(FProcura->PropagacaoInicial(), FProcura->Estatisticas(), ATamanho);
}

// LimiaresConectividade is indexed in step with TamanhosTabuleiro, so both must keep the same
// order. An unlisted size takes the nearest one's threshold, and a tie goes to the earlier entry:
// if 6 stood before 8, size 7 would use that of 6.
double TOmbrixGerador::LimiarConectividade(std::int32_t ATamanho) {
    std::size_t melhor = 0;
    for (std::size_t i = 1; i < TamanhosTabuleiro.size(); ++i)
        if (std::abs(TamanhosTabuleiro[i] - ATamanho) <
            std::abs(TamanhosTabuleiro[melhor] - ATamanho))
            melhor = i;
    return LimiaresConectividade[melhor];
}

// Boards solved by logic are split by their share of connectivity moves: 12 of 40 is 0.3, medium
// with a threshold of 0.25 but easy with 0.3, as equality is not enough. The others are split by
// whether the search needed more than one node.
TOmbrixDificuldade TOmbrixGerador::Classificar(const TOmbrixMedidasDificuldade& AMedidas,
                                               std::int32_t ATamanho) {
    if (!AMedidas.ResolvidoPorLogica)
        return AMedidas.NosProcura > 1 ? odMuitoDificil : odDificil;
    return AMedidas.FraccaoConectividade > LimiarConectividade(ATamanho) ? odMedio : odFacil;
}

// ---------------------------------------------------------------- public generation

std::unique_ptr<TOmbrixBoard> TOmbrixGerador::Gerar(std::int32_t ATamanho, std::uint64_t ASemente,
                                                    TOmbrixResultadoGeracao& AResultado,
                                                    const TOmbrixCancelar& AShouldCancel) {
    // The reset must come before the seed is stored. After a failed attempt, Sucesso and the
    // measures stay as reset.
    AResultado = {};
    AResultado.Semente = ASemente;
    TCronometroGeracao cronometro{AResultado};
    FRandom = std::make_unique<TOmbrixRandom>(ASemente);
    auto board = TentarGerar(ATamanho, AResultado, AShouldCancel);
    if (board) {
        AResultado.PuzzlesGerados = 1;
        AResultado.Medidas = MedirAceite(ATamanho);
        AResultado.Dificuldade = Classificar(AResultado.Medidas, ATamanho);
        AResultado.Sucesso = true;
    }
    return board;
}

std::unique_ptr<TOmbrixBoard> TOmbrixGerador::Gerar(std::int32_t ATamanho,
                                                    TOmbrixResultadoGeracao& AResultado,
                                                    const TOmbrixCancelar& AShouldCancel) {
    return Gerar(ATamanho, TOmbrixRandom::SementeAleatoria(), AResultado, AShouldCancel);
}

// Repeats attempts on one random stream until a puzzle has the level asked for. The attempt
// counters add up over all of them, while the solver statistics and black count are those of the
// last puzzle made, even if refused. As the clock can end the loop, a seed may succeed on one
// machine and give null on a slower one.
std::unique_ptr<TOmbrixBoard>
TOmbrixGerador::GerarComDificuldade(std::int32_t ATamanho, TOmbrixDificuldade ADificuldade,
                                    std::uint64_t ASemente, TOmbrixResultadoGeracao& AResultado,
                                    const TOmbrixCancelar& AShouldCancel) {
    AResultado = {};
    AResultado.Semente = ASemente;
    AResultado.DificuldadePedida = ADificuldade;
    TCronometroGeracao cronometro{AResultado};
    FRandom = std::make_unique<TOmbrixRandom>(ASemente);
    for (;;) {
        if (AResultado.PuzzlesGerados >= MaximoPuzzles)
            return nullptr;
        // Looked at between attempts, so a call can overrun the budget by the length of one.
        if (cronometro.Decorrido() >= OrcamentoMs)
            return nullptr;
        if (Cancelado(AShouldCancel))
            return nullptr;
        auto board = TentarGerar(ATamanho, AResultado, AShouldCancel);
        // A failed attempt does not count towards MaximoPuzzles. After a cancelled one, the
        // callback is asked again at the top of the loop.
        if (!board)
            continue;
        ++AResultado.PuzzlesGerados;
        const TOmbrixMedidasDificuldade medidas = MedirAceite(ATamanho);
        const TOmbrixDificuldade nivel = Classificar(medidas, ATamanho);
        if (nivel == ADificuldade) {
            AResultado.Medidas = medidas;
            AResultado.Dificuldade = nivel;
            AResultado.Recurso = nivel != ADificuldade;
            AResultado.Sucesso = true;
            return board;
        }
    }
}

std::unique_ptr<TOmbrixBoard>
TOmbrixGerador::GerarComDificuldade(std::int32_t ATamanho, TOmbrixDificuldade ADificuldade,
                                    TOmbrixResultadoGeracao& AResultado,
                                    const TOmbrixCancelar& AShouldCancel) {
    return GerarComDificuldade(ATamanho, ADificuldade, TOmbrixRandom::SementeAleatoria(),
                               AResultado, AShouldCancel);
}
