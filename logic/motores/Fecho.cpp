#include "logic/motores/Fecho.h"

#include "logic/tabuleiro/Validador.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace ombrix {

namespace {

// The undecided cells that may close a loop: those with two stretches of closed places (black
// or outside the grid) in their ring. No undecided cell has a black orthogonal neighbour when
// this is asked, so the stretches are its black diagonal neighbours, each apart, and the outside
// of the grid, one stretch for a cell on the border: a cell needs two of these.
TMascara DuasPontas(const TMascara& APretas, const TMascara& ABorda) {
    const std::array<TMascara, 5> pontas = {
        APretas.Deslocada<-TMascara::Passo - 1>(), APretas.Deslocada<-TMascara::Passo + 1>(),
        APretas.Deslocada<TMascara::Passo - 1>(), APretas.Deslocada<TMascara::Passo + 1>(), ABorda};
    TMascara uma;
    TMascara duas;
    for (const TMascara& ponta : pontas) {
        duas |= uma & ponta;
        uma |= ponta;
    }
    return duas;
}

// Eight codes from AOndes on, the first in the lowest byte.
std::uint64_t OitoBytes(const std::uint8_t* AOnde) {
    std::uint64_t palavra;
    std::memcpy(&palavra, AOnde, sizeof palavra);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t invertida = 0;
        for (std::size_t k = 0; k < 8; ++k)
            invertida |= ((palavra >> (8 * k)) & 0xFFU) << (56 - 8 * k);
        palavra = invertida;
    }
    return palavra;
}

// Bit k set when byte k of AA equals byte k of AB.
std::uint32_t BytesIguais(std::uint64_t AA, std::uint64_t AB) {
    constexpr std::uint64_t Baixos = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Altos = 0x8080808080808080ULL;
    const std::uint64_t x = AA ^ AB;
    // The high bit of each byte set when the byte is zero, without carries between bytes.
    const std::uint64_t iguais = ~(((x & Baixos) + Baixos) | x) & Altos;
    return static_cast<std::uint32_t>((iguais * 0x0002040810204081ULL) >> 56);
}

} // namespace

void TOmbrixFecho::Reiniciar(std::int32_t AN) {
    FN = AN;
    FGrelha = TMascara::Grelha(AN);
    FBorda =
        FGrelha.Menos(FGrelha.Deslocada<1>() & FGrelha.Deslocada<-1>() &
                      FGrelha.Deslocada<TMascara::Passo>() & FGrelha.Deslocada<-TMascara::Passo>());
    FBrancas = {};
    FPretas = {};
    FPretasTratadas = {};
    FPretasJuntas = {};
    FCadeias.Reiniciar(AN);
    FUnioesNaBusca = -1;
}

void TOmbrixFecho::Carregar(const TOmbrixBoard& ABoard) {
    const std::int32_t n = ABoard.Size();
    Reiniciar(n);
    FIguais.Carregar(ABoard);
    const std::vector<TOmbrixCell>& celulas = ABoard.Celulas();
    for (std::int32_t r = 0, i = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c, ++i) {
            const TCellState estado = celulas[static_cast<std::size_t>(i)].State;
            if (estado == csWhite)
                FBrancas.Ligar(r, c);
            else if (estado == csBlack)
                FPretas.Ligar(r, c);
        }
}

void TOmbrixFecho::CarregarPorDecidir(const TNumerosIguais& AIguais, std::int32_t AN) {
    Reiniciar(AN);
    FIguais = AIguais;
}

template <typename FMeio, typename FPar>
void TOmbrixFecho::Vizinhancas(const TNumerosIguais::TCodigos& ACodigos, FMeio&& AMeio,
                               FPar&& APar) const {
    const std::int32_t n = FN;
    // The places p of a line with p + 2 < n, and with p + 1 < n.
    const std::uint32_t comDois = (1U << std::max(n - 2, 0)) - 1;
    const std::uint32_t comUm = (1U << (n - 1)) - 1;
    for (std::int32_t linha = 0; linha < n; ++linha) {
        std::uint32_t meio = 0;
        std::uint32_t par = 0;
        for (std::int32_t inicio = 0; inicio < n - 1; inicio += 8) {
            const std::uint8_t* codigos = ACodigos.data() + linha * n + inicio;
            const std::uint64_t aqui = OitoBytes(codigos);
            meio |= BytesIguais(aqui, OitoBytes(codigos + 2)) << inicio;
            par |= BytesIguais(aqui, OitoBytes(codigos + 1)) << inicio;
        }
        // Place p between equal codes is the middle place p + 1.
        AMeio(linha, (meio & comDois) << 1);
        if ((par &= comUm) != 0)
            APar(linha, par);
    }
}

void TOmbrixFecho::Padroes(TMascara& ABrancas, TMascara& APretas) const {
    Vizinhancas(
        FIguais.PorLinha(),
        [&](std::int32_t r, std::uint32_t AColunas) { ABrancas.JuntarLinha(r, AColunas); },
        [&](std::int32_t r, std::uint32_t AColunas) {
            for (; AColunas != 0; AColunas &= AColunas - 1) {
                const std::int32_t c = std::countr_zero(AColunas);
                APretas.JuntarLinha(r, FIguais.NaLinha(r, c) & ~(3U << c));
            }
        });
    Vizinhancas(
        FIguais.PorColuna(),
        [&](std::int32_t c, std::uint32_t ALinhas) { ABrancas.JuntarColuna(c, ALinhas); },
        [&](std::int32_t c, std::uint32_t ALinhas) {
            for (; ALinhas != 0; ALinhas &= ALinhas - 1) {
                const std::int32_t r = std::countr_zero(ALinhas);
                APretas.JuntarColuna(c, FIguais.NaColuna(r, c) & ~(3U << r));
            }
        });
}

TResultadoLogico TOmbrixFecho::Fechar(bool AIncluirPadroes) {
    if (AIncluirPadroes) {
        TMascara brancas;
        TMascara pretas;
        Padroes(brancas, pretas);
        if (brancas.Toca(pretas) || brancas.Toca(FPretas) || pretas.Toca(FBrancas))
            return rlContradicao;
        FBrancas |= brancas;
        FPretas |= pretas;
    }
    return Propagar(FBrancas, true);
}

TResultadoLogico TOmbrixFecho::Palpite(std::int32_t ARow, std::int32_t ACol, TCellState AEstado) {
    assert(Estado(ARow, ACol) == csUnset && FPretasTratadas == FPretas && FPretasJuntas == FPretas);
    TMascara novas;
    if (AEstado == csBlack) {
        FPretas.Ligar(ARow, ACol);
    } else {
        FBrancas.Ligar(ARow, ACol);
        novas.Ligar(ARow, ACol);
    }
    // The last run left no undecided cut cell.
    return Propagar(novas, false);
}

void TOmbrixFecho::Restaurar(const TInstantaneo& AInstantaneo) {
    FBrancas = AInstantaneo.Brancas;
    FPretas = AInstantaneo.Pretas;
    FPretasTratadas = FPretas;
    FPretasJuntas = FPretas;
    FCadeias.Desfazer(AInstantaneo.Cadeias);
    // The state put back ended a run, with cut cells looked for.
    FPretasNaBusca = FPretas;
    FUnioesNaBusca = FCadeias.Unioes();
}

TResultadoLogico TOmbrixFecho::Propagar(TMascara ABrancasNovas, bool ACortesPorVer) {
    TMascara brancasNovas = ABrancasNovas;
    bool cortesPorVer = ACortesPorVer;
    for (;;) {
        // The basic rules until nothing follows: a white cell's equal numbers in its row and
        // column turn black, a black cell's neighbours white.
        do {
            PretasDasBrancas(brancasNovas);
            const TMascara pretasNovas = FPretas.Menos(FPretasTratadas);
            if (pretasNovas.Vazia())
                break;
            FPretasTratadas = FPretas;
            const TMascara brancas = FBrancas | (pretasNovas.Vizinhas() & FGrelha);
            if (brancas.Toca(FPretas))
                return rlContradicao;
            brancasNovas = brancas.Menos(FBrancas);
            FBrancas = brancas;
        } while (!brancasNovas.Vazia());
        // Only black cells make cut cells, and white decisions move none: every cut cell found
        // turns white at once, and the next look waits for new black cells.
        cortesPorVer = cortesPorVer || FPretas != FPretasJuntas;
        if (!JuntarPretas())
            return rlContradicao;
        if (!cortesPorVer)
            break;
        brancasNovas = Cortes();
        cortesPorVer = false;
        if (brancasNovas.Vazia())
            break;
        FBrancas |= brancasNovas;
    }
    const TResultadoLogico resultado = (FBrancas | FPretas) == FGrelha ? rlResolvido : rlEstagnado;
    assert(Coerente(resultado));
    return resultado;
}

void TOmbrixFecho::PretasDasBrancas(const TMascara& ABrancas) {
    constexpr std::uint32_t LinhaDeFora = 1U << TamanhoMaximo;
    static_assert(TamanhoMaximo < TMascara::Passo);
    // A word's white cells give their row partners to the same word, gathered in a register.
    TMascara naColuna;
    for (std::size_t w = 0; w < TMascara::Palavras; ++w) {
        std::uint64_t naPalavra = 0;
        for (std::uint64_t resto = ABrancas.Palavra(w); resto != 0; resto &= resto - 1) {
            const auto bit = static_cast<std::uint32_t>(std::countr_zero(resto));
            const auto r = static_cast<std::int32_t>(w * 4 + bit / TMascara::Passo);
            const auto c = static_cast<std::int32_t>(bit % TMascara::Passo);
            naPalavra |= std::uint64_t{FIguais.NaLinha(r, c) & ~(1U << c)}
                         << (bit & ~std::uint32_t{TMascara::Passo - 1});
            // Mostly none, one or two: the first two without a branch, an absent one marking
            // row 15, which no grid reaches.
            std::uint32_t outras = FIguais.NaColuna(r, c) & ~(1U << r);
            naColuna.Ligar(std::countr_zero(outras | LinhaDeFora), c);
            outras &= outras - 1;
            naColuna.Ligar(std::countr_zero(outras | LinhaDeFora), c);
            for (outras &= outras - 1; outras != 0; outras &= outras - 1)
                naColuna.Ligar(std::countr_zero(outras), c);
        }
        FPretas.JuntarPalavra(w, naPalavra);
    }
    FPretas |= naColuna & FGrelha;
}

bool TOmbrixFecho::JuntarPretas() {
    // No two black cells touch here, nor a black cell and an undecided one, so a black cell
    // splits the non-black cells exactly when it closes a loop of black cells.
    TMascara abertas = FGrelha.Menos(FPretasJuntas);
    const bool ligadas = FPretas.Menos(FPretasJuntas).ParaCada([&](std::int32_t r, std::int32_t c) {
        const std::uint32_t anel = abertas.Anel(r, c);
        if (!AnelAbertoLigado(anel) && FCadeias.FechaCiclo(r, c, anel))
            return false;
        FCadeias.Juntar(r, c, anel);
        abertas.Desligar(r, c);
        return true;
    });
    FPretasJuntas = FPretas;
    return ligadas;
}

TMascara TOmbrixFecho::Cortes() {
    const TMascara abertas = FGrelha.Menos(FPretas);
    TMascara candidatas = abertas.Menos(FBrancas) & DuasPontas(FPretas, FBorda);
    if (FCadeias.Unioes() == FUnioesNaBusca) {
        // No components joined since the last look: only a new black cell's corners changed.
        const TMascara novas = FPretas.Menos(FPretasNaBusca);
        candidatas =
            candidatas &
            (novas.Deslocada<-TMascara::Passo - 1>() | novas.Deslocada<-TMascara::Passo + 1>() |
             novas.Deslocada<TMascara::Passo - 1>() | novas.Deslocada<TMascara::Passo + 1>());
    }
    FPretasNaBusca = FPretas;
    FUnioesNaBusca = FCadeias.Unioes();
    TMascara cortes;
    candidatas.ParaCada([&](std::int32_t r, std::int32_t c) {
        const std::uint32_t anel = abertas.Anel(r, c);
        if (!AnelAbertoLigado(anel) && FCadeias.FechaCiclo(r, c, anel))
            cortes.Ligar(r, c);
        return true;
    });
    return cortes;
}

bool TOmbrixFecho::EscolherCelula(std::int32_t& ARow, std::int32_t& ACol) const {
    ARow = -1;
    ACol = -1;
    std::array<std::uint32_t, TamanhoMaximo> pretasNaColuna{};
    FPretas.ParaCada([&](std::int32_t r, std::int32_t c) {
        pretasNaColuna[static_cast<std::size_t>(c)] |= 1U << r;
        return true;
    });
    std::int32_t melhor = -1;
    FGrelha.Menos(FBrancas | FPretas).ParaCada([&](std::int32_t r, std::int32_t c) {
        // Few cells share a number in a line: counted bit by bit.
        std::int32_t pontos = 0;
        for (std::uint32_t resto = (FIguais.NaLinha(r, c) & ~FPretas.Linha(r) & ~(1U << c)) |
                                   ((FIguais.NaColuna(r, c) &
                                     ~pretasNaColuna[static_cast<std::size_t>(c)] & ~(1U << r))
                                    << 16);
             resto != 0; resto &= resto - 1)
            ++pontos;
        if (pontos > melhor) {
            melhor = pontos;
            ARow = r;
            ACol = c;
        }
        return true;
    });
    return melhor >= 0;
}

bool TOmbrixFecho::Coerente(TResultadoLogico AResultado) const {
    if (AResultado == rlContradicao)
        return true;
    TEstadosGrelha estados(FN, csUnset);
    for (std::int32_t r = 0; r < FN; ++r)
        for (std::int32_t c = 0; c < FN; ++c)
            estados.Definir(r, c, Estado(r, c));
    const TMapaCelulas cortes = CelulasDeCorte(estados);
    for (std::int32_t i = 0; i < FN * FN; ++i)
        if (estados[i] == csUnset && cortes[static_cast<std::size_t>(i)])
            return false;
    return BrancasLigadas(estados) && !FBrancas.Toca(FPretas);
}

} // namespace ombrix
