// The explained solution as a tree: runs of one cell's consequences gathered under one item, an
// assumption's deductions nested beneath it, every step once and in order, and the board of each
// item; the walk from the player's board, which takes the right cells as known and names the
// wrong ones first.
#include "TabuleiroTeste.h"
#include "logic/analise/ArvoreExplicacao.h"
#include "logic/geracao/Gerador.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ombrix;

namespace {

const std::string Vizinha = FactosMotivos[mzVizinhoPreto].Regra;
const std::string Repetido = FactosMotivos[mzDuplicado].Regra;

TPassoExplicado Passo(const char* AFrase, TCelula ACelula, TCellState ACor, std::string ARegra,
                      TCelula ARelacionada = {}) {
    TPassoExplicado passo;
    passo.Frase = AFrase;
    passo.Celula = ACelula;
    passo.Cor = ACor;
    passo.Regra = std::move(ARegra);
    passo.Relacionada = ARelacionada;
    return passo;
}

TPassoExplicado PorContradicao(const char* AFrase, TCelula ACelula, TCellState ACor,
                               std::vector<TPassoExplicado> ADeducoes) {
    TPassoExplicado passo = Passo(AFrase, ACelula, ACor, RegraHipotese);
    auto hipotese = std::make_shared<THipoteseExplicada>();
    hipotese->Celula = ACelula;
    hipotese->Cor = Oposto(ACor);
    hipotese->Deducoes = std::move(ADeducoes);
    passo.Hipotese = std::move(hipotese);
    return passo;
}

// The tree as indented lines: each item's sentence and the place of its step.
void Escrever(const std::vector<TNoExplicacao>& ANos, const std::string& AMargem,
              std::vector<std::string>& ALinhas) {
    for (const TNoExplicacao& no : ANos) {
        std::string lugar = std::to_string(no.Lugar.Passo);
        for (const std::size_t d : no.Lugar.Deducoes)
            lugar += '.' + std::to_string(d);
        std::string linha = AMargem + no.Frase;
        if (no.Tipo != tnErro)
            linha += " @" + lugar;
        ALinhas.push_back(std::move(linha));
        Escrever(no.Filhos, AMargem + "  ", ALinhas);
    }
}

std::vector<std::string> Contorno(const std::vector<TNoExplicacao>& ANos) {
    std::vector<std::string> linhas;
    Escrever(ANos, "", linhas);
    return linhas;
}

// Every place of a step, in the explanation's order, each step before its assumption's
// deductions.
void Lugares(const std::vector<TPassoExplicado>& APassos, const TLugarPasso& ABase, bool ADentro,
             std::vector<TLugarPasso>& ALugares) {
    for (std::size_t i = 0; i < APassos.size(); ++i) {
        TLugarPasso lugar = ABase;
        if (ADentro)
            lugar.Deducoes.push_back(i);
        else
            lugar.Passo = i;
        ALugares.push_back(lugar);
        if (APassos[i].Hipotese)
            Lugares(APassos[i].Hipotese->Deducoes, lugar, true, ALugares);
    }
}

void ParaCada(const std::vector<TNoExplicacao>& ANos,
              const std::function<void(const TNoExplicacao&)>& AFazer) {
    for (const TNoExplicacao& no : ANos) {
        AFazer(no);
        ParaCada(no.Filhos, AFazer);
    }
}

std::unique_ptr<TOmbrixBoard> Puzzle(std::int32_t ATamanho, TOmbrixDificuldade ANivel,
                                     std::uint64_t ASemente) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    return gerador.GerarComDificuldade(ATamanho, ANivel, ASemente, resultado);
}

} // namespace

// Steps written by hand: runs of one cell's neighbours and of one white cell's equal numbers
// gather, at every depth; a lone consequence, a run broken by another cell, and the cause itself
// stay steps of their own.
TEST(ArvoreExplicacao, GathersRunsOfOneCellsConsequencesAtEveryDepth) {
    TExplicacao explicacao;
    explicacao.Tamanho = 4;
    explicacao.Passos = {
        Passo("p0", {0, 1}, csBlack, FactosMotivos[mzParAdjacente].Regra, {0, 2}),
        Passo("p1", {0, 0}, csWhite, Vizinha, {0, 1}),
        Passo("p2", {1, 1}, csWhite, Vizinha, {0, 1}),
        Passo("p3", {0, 2}, csWhite, Vizinha, {0, 1}),
        Passo("p4", {3, 2}, csWhite, Vizinha, {3, 3}),
        Passo("p5", {1, 0}, csBlack, Repetido, {0, 0}),
        Passo("p6", {0, 3}, csBlack, Repetido, {0, 0}),
        Passo("p7", {1, 2}, csWhite, Vizinha, {1, 3}),
        Passo("p8", {2, 3}, csWhite, Vizinha, {1, 3}),
        Passo("p9", {2, 2}, csWhite, Vizinha, {2, 1}),
        PorContradicao("p10", {3, 0}, csBlack,
                       {Passo("d0", {2, 0}, csBlack, Repetido, {3, 0}),
                        Passo("d1", {3, 3}, csBlack, Repetido, {3, 0}),
                        Passo("d2", {2, 1}, csWhite, FactosMotivos[mzConectividade].Regra),
                        PorContradicao("d3", {1, 3}, csWhite,
                                       {Passo("e0", {0, 3}, csWhite, Vizinha, {1, 3}),
                                        Passo("e1", {2, 3}, csWhite, Vizinha, {1, 3})})}),
    };
    const std::vector<std::string> esperado = {
        "p0 @0",
        "As vizinhas da célula da linha 1, coluna 2 ficam brancas (3 passos). @3",
        "  p1 @1",
        "  p2 @2",
        "  p3 @3",
        "p4 @4",
        "As células com o número da célula da linha 1, coluna 1, na sua linha e na sua coluna, "
        "ficam pretas (2 passos). @6",
        "  p5 @5",
        "  p6 @6",
        "As vizinhas da célula da linha 2, coluna 4 ficam brancas (2 passos). @8",
        "  p7 @7",
        "  p8 @8",
        "p9 @9",
        "p10 @10",
        "  As células com o número da célula da linha 4, coluna 1, na sua linha e na sua coluna, "
        "ficam pretas (2 passos). @10.1",
        "    d0 @10.0",
        "    d1 @10.1",
        "  d2 @10.2",
        "  d3 @10.3",
        "    As vizinhas da célula da linha 2, coluna 4 ficam brancas (2 passos). @10.3.1",
        "      e0 @10.3.0",
        "      e1 @10.3.1",
    };
    const std::vector<TNoExplicacao> arvore = ArvoreExplicacao(explicacao);
    EXPECT_EQ(Contorno(arvore), esperado);
    EXPECT_EQ(arvore[1].Tipo, tnConsequencias);
    EXPECT_EQ(arvore[1].Celula, (TCelula{0, 1}));
    EXPECT_EQ(PassoEm(explicacao, arvore.back().Filhos[2].Lugar).Frase, "d3");
    EXPECT_EQ(PassoEm(explicacao, {10, {3, 1}}).Frase, "e1");
    EXPECT_THROW(PassoEm(explicacao, {9, {0}}), std::out_of_range);

    // The player's mistakes come first, as items of their own.
    const std::vector<TErroJogador> erros = {{{1, 1}, csBlack, {0, 1}, "e-preta"},
                                             {{2, 2}, csWhite, {}, "e-marca"}};
    const std::vector<TNoExplicacao> comErros = ArvoreExplicacao(explicacao, erros);
    ASSERT_EQ(comErros.size(), arvore.size() + 2);
    EXPECT_EQ(comErros[0].Tipo, tnErro);
    EXPECT_EQ(comErros[0].Frase, "e-preta");
    EXPECT_EQ(comErros[1].Frase, "e-marca");
    EXPECT_EQ(Contorno({comErros.begin() + 2, comErros.end()}), esperado);
    // A mistake's board: the wrong cell and the one it breaks the rule with, in the player's
    // colour, as wrong.
    const TQuadroPasso quadro = QuadroDoNo(explicacao, comErros[0]);
    EXPECT_EQ(quadro.Estados[5], csBlack);
    EXPECT_EQ(quadro.Aspectos[5], acErrada);
    EXPECT_EQ(quadro.Estados[1], csBlack);
    EXPECT_EQ(quadro.Aspectos[1], acErrada);
    EXPECT_EQ(std::count(quadro.Aspectos.begin(), quadro.Aspectos.end(), acNormal), 14);
}

// Whole explanations of generated puzzles: every step is an item exactly once, in the walk's
// order; every run holds steps of one consequence rule that follow from the run's cell, and
// every puzzle has some.
TEST(ArvoreExplicacao, EveryStepIsAnItemOnceInOrderAndRunsFollowFromTheirCell) {
    const struct {
        std::int32_t Tamanho;
        TOmbrixDificuldade Nivel;
        std::uint64_t Semente;
    } casos[] = {{7, odMuitoDificil, 3}, {9, odDificil, 42}, {15, odMuitoDificil, 7}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.Tamanho << " " << caso.Semente);
        const auto board = Puzzle(caso.Tamanho, caso.Nivel, caso.Semente);
        ASSERT_TRUE(board);
        const TExplicacao explicacao = ExplicarSolucao(*board);
        const std::vector<TNoExplicacao> arvore = ArvoreExplicacao(explicacao);
        std::vector<TLugarPasso> esperados;
        Lugares(explicacao.Passos, {}, false, esperados);
        std::vector<TLugarPasso> vistos;
        std::size_t grupos = 0;
        ParaCada(arvore, [&](const TNoExplicacao& ANo) {
            if (ANo.Tipo == tnPasso) {
                vistos.push_back(ANo.Lugar);
                EXPECT_EQ(PassoEm(explicacao, ANo.Lugar).Frase, ANo.Frase);
                return;
            }
            ++grupos;
            ASSERT_GE(ANo.Filhos.size(), 2u);
            EXPECT_EQ(ANo.Lugar, ANo.Filhos.back().Lugar);
            const std::string regra = PassoEm(explicacao, ANo.Filhos[0].Lugar).Regra;
            EXPECT_TRUE(regra == Vizinha || regra == Repetido) << regra;
            for (const TNoExplicacao& filho : ANo.Filhos) {
                const TPassoExplicado& passo = PassoEm(explicacao, filho.Lugar);
                EXPECT_EQ(passo.Regra, regra);
                EXPECT_EQ(passo.Relacionada, ANo.Celula);
                EXPECT_TRUE(filho.Filhos.empty());
            }
        });
        EXPECT_EQ(vistos, esperados);
        EXPECT_GT(grupos, 0u);
    }
}

// The board of a deduction is its assumption's board as far as that deduction: at the last one
// it is the board on which the assumption breaks its rule, as the validator sees it, with that
// rule's cells as wrong; each deduction adds its own cell, as a hint.
TEST(ArvoreExplicacao, TheBoardOfADeductionIsItsAssumptionsBoardSoFar) {
    const auto board = Puzzle(9, odMuitoDificil, 5);
    ASSERT_TRUE(board);
    const TExplicacao explicacao = ExplicarSolucao(*board);
    const std::int32_t n = explicacao.Tamanho;
    const std::vector<TNoExplicacao> arvore = ArvoreExplicacao(explicacao);
    std::vector<const TNoExplicacao*> deducoes;
    ParaCada(arvore, [&](const TNoExplicacao& ANo) {
        if (ANo.Tipo == tnPasso && !ANo.Lugar.Deducoes.empty())
            deducoes.push_back(&ANo);
    });
    ASSERT_FALSE(deducoes.empty());
    std::size_t ultimas = 0;
    const auto decididas = [](const TQuadroPasso& AQuadro) {
        return std::count_if(AQuadro.Estados.begin(), AQuadro.Estados.end(),
                             [](TCellState AEstado) { return AEstado != csUnset; });
    };
    for (std::size_t k = 0; k < deducoes.size(); ++k) {
        const TNoExplicacao& no = *deducoes[k];
        SCOPED_TRACE(no.Frase);
        const TQuadroPasso quadro = QuadroDoNo(explicacao, no);
        const auto celula = static_cast<std::size_t>(no.Celula.Row * n + no.Celula.Col);
        EXPECT_EQ(quadro.Estados[celula], no.Cor);
        EXPECT_EQ(quadro.Aspectos[celula], acDica);
        // The deduction before it in the same assumption had one cell fewer.
        if (k > 0 && deducoes[k - 1]->Lugar.Passo == no.Lugar.Passo &&
            deducoes[k - 1]->Lugar.Deducoes.size() == no.Lugar.Deducoes.size() &&
            no.Lugar.Deducoes.back() > 0) {
            EXPECT_EQ(decididas(QuadroDoNo(explicacao, *deducoes[k - 1])) + 1, decididas(quadro));
        }
        TLugarPasso pai = no.Lugar;
        pai.Deducoes.pop_back();
        const THipoteseExplicada& hipotese = *PassoEm(explicacao, pai).Hipotese;
        if (no.Lugar.Deducoes.back() + 1 != hipotese.Deducoes.size())
            continue;
        ++ultimas;
        auto suposto = board->Clone();
        suposto->LimparParaMotor();
        for (std::int32_t i = 0; i < n * n; ++i)
            suposto->SetState(i / n, i % n, quadro.Estados[static_cast<std::size_t>(i)]);
        EXPECT_EQ(ValidarTabuleiro(*suposto), hipotese.Violacao);
        const auto violacao = static_cast<std::size_t>(hipotese.Violacao.Celula.Row * n +
                                                       hipotese.Violacao.Celula.Col);
        EXPECT_EQ(quadro.Aspectos[violacao], acErrada);
    }
    EXPECT_GT(ultimas, 0u);
    // A run's board: every cell of the run as a hint, the cell it follows from as related.
    for (const TNoExplicacao& no : arvore) {
        if (no.Tipo != tnConsequencias)
            continue;
        const TQuadroPasso quadro = QuadroDoNo(explicacao, no);
        for (const TNoExplicacao& filho : no.Filhos)
            EXPECT_EQ(quadro.Aspectos[std::size_t(filho.Celula.Row * n + filho.Celula.Col)],
                      acDica);
        EXPECT_EQ(quadro.Aspectos[std::size_t(no.Celula.Row * n + no.Celula.Col)], acRelacionada);
        break;
    }
}

// The walk from known cells: nothing known is the whole explanation; everything known leaves
// nothing to do; the cells of the first half of the whole walk leave only steps on other cells,
// each true, ending on the solution, and the boards start from the known cells.
TEST(ExplicarDesde, WalksFromTheKnownCellsToTheSolution) {
    const auto board = Puzzle(9, odDificil, 42);
    ASSERT_TRUE(board);
    const std::int32_t n = board->Size();
    const TExplicacao inteira = ExplicarSolucao(*board);
    const auto celulas = static_cast<std::size_t>(n * n);
    std::vector<TCellState> solucao(celulas);
    for (std::int32_t i = 0; i < n * n; ++i)
        solucao[static_cast<std::size_t>(i)] = board->GetSolution(i / n, i % n);
    std::vector<TCellState> metade(celulas, csUnset);
    for (std::size_t i = 0; i < inteira.Passos.size() / 2; ++i) {
        const TPassoExplicado& passo = inteira.Passos[i];
        metade[static_cast<std::size_t>(passo.Celula.Row * n + passo.Celula.Col)] = passo.Cor;
    }
    const struct {
        const char* Nome;
        std::vector<TCellState> Conhecidas;
    } casos[] = {{"nothing", std::vector<TCellState>(celulas, csUnset)},
                 {"everything", solucao},
                 {"half", metade}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const TExplicacao desde = ExplicarDesde(*board, caso.Conhecidas);
        EXPECT_TRUE(desde.Completa);
        EXPECT_TRUE(desde.Motivo.empty());
        EXPECT_EQ(desde.Conhecidas, caso.Conhecidas);
        auto estados = caso.Conhecidas;
        for (const TPassoExplicado& passo : desde.Passos) {
            auto& estado =
                estados[static_cast<std::size_t>(passo.Celula.Row * n + passo.Celula.Col)];
            EXPECT_EQ(estado, csUnset) << passo.Frase;
            EXPECT_EQ(passo.Cor, board->GetSolution(passo.Celula.Row, passo.Celula.Col))
                << passo.Frase;
            estado = passo.Cor;
        }
        EXPECT_EQ(estados, solucao);
        if (!desde.Passos.empty()) {
            const TQuadroPasso primeiro = QuadroDoPasso(desde, 0);
            for (std::size_t i = 0; i < celulas; ++i) {
                if (caso.Conhecidas[i] != csUnset) {
                    EXPECT_EQ(primeiro.Estados[i], caso.Conhecidas[i]) << i;
                }
            }
        }
    }
    EXPECT_EQ(LinhasExplicacao(ExplicarDesde(*board, casos[0].Conhecidas)),
              LinhasExplicacao(inteira));
    EXPECT_TRUE(ExplicarDesde(*board, solucao).Passos.empty());
    EXPECT_LT(ExplicarDesde(*board, metade).Passos.size(), inteira.Passos.size());
    EXPECT_THROW(ExplicarDesde(*board, {csBlack}), std::out_of_range);
}

// The player's board read: right black cells and right marks are known; a wrong black cell and a
// wrong mark are named in row-major order, with the rule each breaks as the board stands.
TEST(PartidaDoJogador, KnowsTheRightCellsAndNamesTheWrongOnesWithTheirRule) {
    auto board = TabuleiroDeTexto("1213/2344/3412/4122", "BWWW/WWWB/WBWW/WWBW");
    for (std::int32_t i = 0; i < 16; ++i)
        board->SetSolution(i / 4, i % 4, board->GetState(i / 4, i % 4));
    DefinirEstados(*board, "B.../B.../..../..B.");
    TMarcas marcas(16, false);
    for (const int i : {2, 6, 7, 9}) // 1,3 right; 2,3 right; 2,4 and 3,2 black in the solution
        marcas[static_cast<std::size_t>(i)] = true;
    const TPartidaJogador partida = PartidaDoJogador(*board, marcas);
    const std::vector<TCellState> conhecidas = {
        csBlack, csUnset, csWhite, csUnset, csUnset, csUnset, csWhite, csUnset,
        csUnset, csUnset, csUnset, csUnset, csUnset, csUnset, csBlack, csUnset};
    EXPECT_EQ(partida.Conhecidas, conhecidas);
    const struct {
        TCelula Celula;
        TCellState Cor;
        TCelula Outra;
        const char* Frase;
    } erros[] = {
        {{1, 0},
         csBlack,
         {0, 0},
         "A célula da linha 2, coluna 1 não devia ser preta: na solução é branca. E toca na "
         "preta da linha 1, coluna 1, o que a regra não deixa."},
        {{1, 3},
         csWhite,
         {1, 2},
         "A célula da linha 2, coluna 4 não devia estar marcada como branca: na solução é preta. "
         "E repete o 4 da célula marcada da linha 2, coluna 3, o que a regra não deixa."},
        {{2, 1},
         csWhite,
         {},
         "A célula da linha 3, coluna 2 não devia estar marcada como branca: na solução é "
         "preta."},
    };
    ASSERT_EQ(partida.Erros.size(), std::size(erros));
    for (std::size_t i = 0; i < std::size(erros); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(partida.Erros[i].Celula, erros[i].Celula);
        EXPECT_EQ(partida.Erros[i].Cor, erros[i].Cor);
        EXPECT_EQ(partida.Erros[i].Outra, erros[i].Outra);
        EXPECT_EQ(partida.Erros[i].Frase, erros[i].Frase);
    }
    // No marks at all: only the shading counts.
    const TPartidaJogador semMarcas = PartidaDoJogador(*board, {});
    EXPECT_EQ(semMarcas.Erros.size(), 1u);
    EXPECT_EQ(semMarcas.Conhecidas[2], csUnset);
}
