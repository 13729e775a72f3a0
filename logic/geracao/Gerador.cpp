#include "logic/geracao/Gerador.h"

#include "logic/motores/CadeiasPretas.h"
#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/Validador.h"

#include <array>
#include <bit>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <vector>

namespace ombrix {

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

    for (std::int32_t padrao = 0; padrao < TentativasPadraoPorChamada; ++padrao) {
        if (Cancelado(AShouldCancel))
            return nullptr;
        ++AResultado.TentativasPadrao;
        std::int32_t pretas = 0;
        ConstruirPadrao(*board, DensidadeAlvo, pretas);
        PreencherNumeros(*board);
        CandidatasDasPretas(n);

        for (std::int32_t numeracao = 0; numeracao < NumeracoesPorPadrao; ++numeracao) {
            NumerarPretas(*board);
            ++AResultado.Tentativas;
            const std::int32_t solucoes = FProcura->ContarSolucoes(*board, FIguais, LimiteSolucoes);
            AResultado.NosTotais += FProcura->Estatisticas().NosVisitados;
            if (solucoes != 1 || FProcura->Desistiu())
                continue;
            if (FProcura->PretasDaSolucao() != FPadrao) {
                // The first cell where they differ.
                std::int32_t i = 0;
                while (FProcura->SolucaoEncontrada(i / n, i % n) ==
                       board->GetSolution(i / n, i % n))
                    ++i;
                throw EOmbrixGerador(
                    Formatar("Gerador: solução única diferente do padrão construído (semente %llu, "
                             "célula %d,%d).",
                             static_cast<unsigned long long>(AResultado.Semente), i / n, i % n));
            }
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
    // The cells in row-major order, each as row * 16 + column so that neither needs a division:
    // the shuffle moves them exactly as it would move their indices.
    FOrdem.resize(static_cast<std::size_t>(n * n));
    for (std::int32_t r = 0, i = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c, ++i)
            FOrdem[static_cast<std::size_t>(i)] = r * TMascara::Passo + c;
    FRandom->Baralhar(FOrdem);
    // Rounded half to even, as the default floating-point rounding mode does.
    const auto alvo = static_cast<std::int32_t>(std::nearbyint((ADensidade * n) * n));
    // Each cell's place in the order, by row * 16 + column + 16 so that the neighbours of every
    // cell have an entry; those outside the grid point past the order's end.
    constexpr std::uint8_t Fora = std::numeric_limits<std::uint8_t>::max();
    std::array<std::uint8_t, TMascara::Passo*(TamanhoMaximo + 2)> lugarNaOrdem;
    lugarNaOrdem.fill(Fora);
    for (std::size_t i = 0; i < FOrdem.size(); ++i)
        lugarNaOrdem[static_cast<std::size_t>(FOrdem[i] + TMascara::Passo)] =
            static_cast<std::uint8_t>(i);
    // The places whose cell is still to be tried: a black cell's neighbours leave at once, so
    // the walk visits only the cells that may turn black, and never branches on the others.
    TIndices porTentar = TIndices::Ate(n * n);
    APretas = 0;
    TMascara abertas = TMascara::Grelha(n); // the non-black cells
    TCadeiasPretas cadeias(n);
#ifndef NDEBUG
    const auto estados = [&] {
        TEstadosGrelha grelha(n, csWhite);
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c)
                if (!abertas.Tem(r, c))
                    grelha.Definir(r, c, csBlack);
        return grelha;
    };
#endif
    for (std::int32_t i = porTentar.Seguinte(0); i >= 0 && APretas < alvo;
         i = porTentar.Seguinte(i + 1)) {
        const std::int32_t lugar = FOrdem[static_cast<std::size_t>(i)];
        const std::int32_t r = lugar / TMascara::Passo;
        const std::int32_t c = lugar % TMascara::Passo;
        // The white cells are connected before every try and no black cells touch, so a black
        // cell that closes no loop keeps them so: the same answer as asking a flood fill. Its
        // ring alone settles most cells.
        const std::uint32_t anel = abertas.Anel(r, c);
        const bool mantem = AnelAbertoLigado(anel) || !cadeias.FechaCiclo(r, c, anel);
        assert(mantem == PretaMantemLigacao(estados(), r, c));
        if (!mantem)
            continue;
        abertas.Desligar(r, c);
        const auto aqui = static_cast<std::size_t>(lugar + TMascara::Passo);
        for (const std::size_t vizinha :
             {aqui - TMascara::Passo, aqui - 1, aqui + 1, aqui + TMascara::Passo})
            porTentar.Desligar(lugarNaOrdem[vizinha]);
        cadeias.Juntar(r, c, anel);
        ++APretas;
        // The local test agrees with a flood fill:
        // Validation.ShortcutsAgreeWithOneFloodFillPerCell.
        assert(BrancasLigadas(estados()));
    }
    FPadrao = TMascara::Grelha(n).Menos(abertas);
    for (std::int32_t r = 0, i = 0; r < n; ++r) {
        const std::uint32_t pretas = FPadrao.Linha(r);
        for (std::int32_t c = 0; c < n; ++c, ++i)
            ABoard.SetSolutionAt(i, ((pretas >> c) & 1U) != 0 ? csBlack : csWhite);
    }
}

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
    FLatinos.resize(tamanho * tamanho);
    for (std::int32_t r = 0, i = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c, ++i) {
            // (row + column) mod n, both below n.
            std::int32_t soma =
                FLinhas[static_cast<std::size_t>(r)] + FColunas[static_cast<std::size_t>(c)];
            if (soma >= n)
                soma -= n;
            FLatinos[static_cast<std::size_t>(i)] = FSimbolos[static_cast<std::size_t>(soma)];
        }
    ABoard.SetValues(FLatinos);
}

namespace {

// The 16 bits of AX moved to the even places of a 32-bit word.
std::uint32_t Espacar(std::uint32_t AX) {
    AX = (AX | (AX << 8)) & 0x00FF00FFU;
    AX = (AX | (AX << 4)) & 0x0F0F0F0FU;
    AX = (AX | (AX << 2)) & 0x33333333U;
    return (AX | (AX << 1)) & 0x55555555U;
}

// For each byte and each k, the place of its k-th set bit (from 0, lowest first).
constexpr auto BitNoByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> lugares{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t k = 0;
        for (std::uint32_t bit = 0; bit < 8; ++bit)
            if ((byte >> bit) & 1U)
                lugares[byte][k++] = static_cast<std::uint8_t>(bit);
    }
    return lugares;
}();

// The place of the AOrdem-th set bit of AConjunto (from 0, lowest first), which has more than
// AOrdem set bits: by the set bits of each byte, with no branch on the data (the draws are
// random, so any branch here would be mispredicted half the time).
std::int32_t BitDeOrdem(std::uint32_t AConjunto, std::uint32_t AOrdem) {
    std::uint32_t contagem = AConjunto - ((AConjunto >> 1) & 0x55555555U);
    contagem = (contagem & 0x33333333U) + ((contagem >> 2) & 0x33333333U);
    contagem = (contagem + (contagem >> 4)) & 0x0F0F0F0FU;
    // Byte j: the set bits of bytes 0 to j.
    const std::uint32_t ate = contagem * 0x01010101U;
    // The byte holding the bit: how many of bytes 0 to 2 end at or before it.
    const std::uint32_t byte = static_cast<std::uint32_t>((ate & 0xFFU) <= AOrdem) +
                               static_cast<std::uint32_t>(((ate >> 8) & 0xFFU) <= AOrdem) +
                               static_cast<std::uint32_t>(((ate >> 16) & 0xFFU) <= AOrdem);
    // The set bits before that byte: byte j - 1 of the running counts, 0 for byte 0.
    const std::uint32_t antes = ((ate << 8) >> (8 * byte)) & 0xFFU;
    const std::uint32_t bits = (AConjunto >> (8 * byte)) & 0xFFU;
    return static_cast<std::int32_t>(8 * byte + BitNoByte[bits][AOrdem - antes]);
}

} // namespace

void TOmbrixGerador::CandidatasDasPretas(std::int32_t ATamanho) {
    const std::int32_t n = ATamanho;
    // The white cells of the pattern as the columns of each row and the rows of each column,
    // spread to the even places of a word (the column's to the odd ones).
    const std::uint32_t linha = (1U << n) - 1;
    std::array<std::uint32_t, TamanhoMaximo> pretasColuna{};
    FPadrao.ParaCada([&](std::int32_t r, std::int32_t c) {
        pretasColuna[static_cast<std::size_t>(c)] |= 1U << r;
        return true;
    });
    std::array<std::uint32_t, TamanhoMaximo> linhaEspacada{};
    std::array<std::uint32_t, TamanhoMaximo> colunaEspacada{};
    std::array<std::int32_t, TamanhoMaximo> brancasLinha{};
    std::array<std::int32_t, TamanhoMaximo> brancasColuna{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const std::uint32_t naLinha = linha & ~FPadrao.Linha(static_cast<std::int32_t>(k));
        const std::uint32_t naColuna = linha & ~pretasColuna[k];
        linhaEspacada[k] = Espacar(naLinha);
        colunaEspacada[k] = Espacar(naColuna) << 1;
        brancasLinha[k] = std::popcount(naLinha);
        brancasColuna[k] = std::popcount(naColuna);
    }
    const auto numero = [&](std::int32_t r, std::int32_t c) {
        return FLatinos[static_cast<std::size_t>(r * n + c)];
    };
    FIguaisDoPadrao.Comecar(n);
    TMascara::Grelha(n).Menos(FPadrao).ParaCada([&](std::int32_t r, std::int32_t c) {
        FIguaisDoPadrao.Juntar(r, c, numero(r, c));
        return true;
    });
    FPretasANumerar.clear();
    FPadrao.ParaCada([&](std::int32_t r, std::int32_t c) {
        const auto linhaDaPreta = static_cast<std::size_t>(r);
        const auto colunaDaPreta = static_cast<std::size_t>(c);
        // The row's and the column's white cells interleaved k by k (the row's first): place 2k
        // is cell (r, k), place 2k + 1 cell (k, c).
        const std::uint32_t candidatas =
            linhaEspacada[linhaDaPreta] | colunaEspacada[colunaDaPreta];
        // A cell without candidates keeps its number and draws nothing.
        if (candidatas != 0)
            FPretasANumerar.push_back(
                {r, c, candidatas, brancasLinha[linhaDaPreta] + brancasColuna[colunaDaPreta]});
        else
            FIguaisDoPadrao.Juntar(r, c, numero(r, c));
        return true;
    });
}

void TOmbrixGerador::NumerarPretas(TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    FIguais = FIguaisDoPadrao;
    for (const TPretaANumerar& preta : FPretasANumerar) {
        const std::int32_t lugar = BitDeOrdem(
            preta.Candidatas, static_cast<std::uint32_t>(FRandom->NextInt(0, preta.Total - 1)));
        const std::int32_t k = lugar / 2;
        // The cell of the place without a branch on its parity.
        const std::int32_t daLinha = preta.Linha * n + k;
        const std::int32_t daColuna = k * n + preta.Coluna;
        const std::int32_t numero =
            FLatinos[static_cast<std::size_t>(daLinha + (lugar & 1) * (daColuna - daLinha))];
        ABoard.SetValueAt(preta.Linha * n + preta.Coluna, numero);
        FIguais.Juntar(preta.Linha, preta.Coluna, numero);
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
    for (std::size_t m = 0; m < NumeroMotivos; ++m)
        if (FactosMotivos[m].Padrao)
            medidas.JogadasPadroes += APropagacao.Contagem[m];
    medidas.JogadasConectividade = APropagacao.Contagem[mzConectividade];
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

TOmbrixMedidasDificuldade TOmbrixGerador::Medir(const TOmbrixBoard& ABoard) {
    const auto clone = ABoard.Clone();
    clone->LimparParaMotor();
    const TResultadoLogico resultado = FMotorLogico->Aplicar(*clone, true);
    const TOmbrixPropagacao propagacao = TOmbrixPropagacao::De(resultado, *FMotorLogico, *clone);
    clone->LimparParaMotor();
    FProcura->ContarSolucoes(*clone, LimiteSolucoes);
    return Medidas(propagacao, FProcura->Estatisticas(), clone->Size());
}

TOmbrixMedidasDificuldade TOmbrixGerador::MedirAceite(std::int32_t ATamanho) const {
    return Medidas(FProcura->PropagacaoInicial(), FProcura->Estatisticas(), ATamanho);
}

double TOmbrixGerador::LimiarConectividade(std::int32_t ATamanho) {
    return TamanhoMaisProximo(ATamanho).LimiarConectividade;
}

std::string TOmbrixGerador::NivelImpossivel(std::int32_t ATamanho, TOmbrixDificuldade ANivel) {
    const std::string nivel(NomesDificuldade[static_cast<std::size_t>(ANivel)]);
    if (ATamanho == 1)
        return Formatar("Não há puzzles 1x1 de nível %s: a única célula fica sempre branca.",
                        nivel.c_str());
    if (ATamanho == 2 && ANivel != odDificil)
        return Formatar("Não há puzzles 2x2 de nível %s: todos os puzzles 2x2 são de nível "
                        "Difícil.",
                        nivel.c_str());
    return {};
}

TOmbrixDificuldade TOmbrixGerador::NivelComProcura(std::int64_t ANos) {
    return ANos > 1 ? odMuitoDificil : odDificil;
}

TOmbrixDificuldade TOmbrixGerador::Classificar(const TOmbrixMedidasDificuldade& AMedidas,
                                               std::int32_t ATamanho) {
    if (!AMedidas.ResolvidoPorLogica)
        return NivelComProcura(AMedidas.NosProcura);
    return AMedidas.FraccaoConectividade > LimiarConectividade(ATamanho) ? odMedio : odFacil;
}

bool TOmbrixGerador::TemNivel(TOmbrixDificuldade AAlvo, std::int32_t ATamanho) const {
    if (FProcura->ResultadoInicial() != rlResolvido)
        return NivelComProcura(FProcura->Estatisticas().NosVisitados) == AAlvo;
    return (AAlvo == odFacil || AAlvo == odMedio) &&
           Classificar(MedirAceite(ATamanho), ATamanho) == AAlvo;
}

// ---------------------------------------------------------------- public generation

std::unique_ptr<TOmbrixBoard> TOmbrixGerador::Gerar(std::int32_t ATamanho, std::uint64_t ASemente,
                                                    TOmbrixResultadoGeracao& AResultado,
                                                    const TOmbrixCancelar& AShouldCancel) {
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
        if (cronometro.Decorrido() >= OrcamentoMs)
            return nullptr;
        if (Cancelado(AShouldCancel))
            return nullptr;
        auto board = TentarGerar(ATamanho, AResultado, AShouldCancel);
        if (!board)
            continue;
        ++AResultado.PuzzlesGerados;
        const bool temNivel = TemNivel(ADificuldade, ATamanho);
        assert(temNivel == (Classificar(MedirAceite(ATamanho), ATamanho) == ADificuldade));
        if (temNivel) {
            AResultado.Medidas = MedirAceite(ATamanho);
            AResultado.Dificuldade = ADificuldade;
            AResultado.Recurso = false;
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

} // namespace ombrix
