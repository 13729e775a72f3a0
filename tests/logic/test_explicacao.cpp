// The explained solution checked step by step against what it claims: every decided cell has the
// solution's colour, every assumption breaks the rule it names on its own board (as the validator
// sees it), and a complete walk ends on the solution. A few texts are pinned in files.
#include "Golden.h"
#include "TabuleiroTeste.h"
#include "logic/analise/Explicacao.h"
#include "logic/analise/Veredito.h"
#include "logic/ficheiros/Importar.h"
#include "logic/geracao/Gerador.h"
#include "logic/sistema/Formatar.h"
#include "logic/tabuleiro/Validador.h"

#include <gtest/gtest.h>

using namespace ombrix;

namespace {

// Plays the steps of an assumption on a copy of ABoard and checks, recursively, the assumptions
// nested among them; the assumption's board must break the rule it records.
void ConferirHipotese(const TOmbrixBoard& ABoard, const TPassoExplicado& APasso) {
    const THipoteseExplicada& hipotese = *APasso.Hipotese;
    EXPECT_EQ(hipotese.Celula, APasso.Celula);
    EXPECT_EQ(hipotese.Cor, Oposto(APasso.Cor));
    EXPECT_EQ(APasso.Regra, RegraHipotese);
    EXPECT_FALSE(hipotese.Contradicao.empty());
    const auto suposto = ABoard.Clone();
    suposto->SetState(hipotese.Celula.Row, hipotese.Celula.Col, hipotese.Cor);
    for (const TPassoExplicado& deducao : hipotese.Deducoes) {
        EXPECT_EQ(suposto->GetState(deducao.Celula.Row, deducao.Celula.Col), csUnset);
        if (deducao.Hipotese)
            ConferirHipotese(*suposto, deducao);
        suposto->SetState(deducao.Celula.Row, deducao.Celula.Col, deducao.Cor);
    }
    const TOmbrixResultadoValidacao violacao = ValidarTabuleiro(*suposto);
    EXPECT_FALSE(violacao.Valido);
    EXPECT_EQ(violacao, hipotese.Violacao);
}

// The walk of ASolucao's numbers, checked against its solution; returns it.
TExplicacao Conferir(const TOmbrixBoard& ASolucao) {
    const TExplicacao explicacao = ExplicarSolucao(ASolucao);
    EXPECT_TRUE(explicacao.Completa);
    const auto board = ASolucao.Clone();
    board->LimparParaMotor();
    for (const TPassoExplicado& passo : explicacao.Passos) {
        SCOPED_TRACE(passo.Frase);
        EXPECT_EQ(board->GetState(passo.Celula.Row, passo.Celula.Col), csUnset);
        EXPECT_EQ(passo.Cor, ASolucao.GetSolution(passo.Celula.Row, passo.Celula.Col));
        EXPECT_FALSE(passo.Frase.empty());
        if (passo.Hipotese)
            ConferirHipotese(*board, passo);
        board->SetState(passo.Celula.Row, passo.Celula.Col, passo.Cor);
    }
    if (explicacao.Completa) {
        EXPECT_TRUE(TabuleiroResolvido(*board));
    }
    return explicacao;
}

std::unique_ptr<TOmbrixBoard> Puzzle(std::int32_t ATamanho, int ANivel, std::uint64_t ASemente) {
    TOmbrixGerador gerador;
    TOmbrixResultadoGeracao resultado;
    return ANivel < 0 ? gerador.Gerar(ATamanho, ASemente, resultado)
                      : gerador.GerarComDificuldade(ATamanho, TOmbrixDificuldade(ANivel), ASemente,
                                                    resultado);
}

} // namespace

namespace {

// How deep an assumption's nesting goes: 1 for one alone, 2 with another inside it.
std::int32_t ProfundidadeDe(const THipoteseExplicada& AHipotese) {
    std::int32_t dentro = 0;
    for (const TPassoExplicado& deducao : AHipotese.Deducoes)
        if (deducao.Hipotese)
            dentro = std::max(dentro, ProfundidadeDe(*deducao.Hipotese));
    return dentro + 1;
}

} // namespace

TEST(Explicacao, EveryStepIsTrueAndEveryContradictionBreaksItsRule) {
    struct Caso {
        std::int32_t Tamanho;
        int Nivel; // -1: any level
        std::uint64_t Semente;
    };
    // The golden puzzles, then every level of the two smaller sizes.
    std::vector<Caso> casos = {{7, -1, 1},       {15, -1, 2026},     {9, odFacil, 5},
                               {12, odMedio, 3}, {9, odDificil, 42}, {15, odMuitoDificil, 17}};
    for (const std::int32_t tamanho : {7, 9})
        for (int nivel = 0; nivel < 4; ++nivel)
            for (std::uint64_t semente = 1; semente <= 4; ++semente)
                casos.push_back({tamanho, nivel, semente});
    std::int32_t porContradicao = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << caso.Tamanho << " " << caso.Nivel << " " << caso.Semente);
        const auto board = Puzzle(caso.Tamanho, caso.Nivel, caso.Semente);
        ASSERT_TRUE(board);
        porContradicao += ContarPassos(Conferir(*board)).PorContradicao;
    }
    EXPECT_GT(porContradicao, 0); // the hard levels do need assumptions
}

// Numbers without exactly one solution have nothing to explain: the count says so, as an import
// would, rather than a walk that ends where the rules stall; a 1 × 1 game is solved as it stands.
TEST(Explicacao, NumbersWithoutOneSolutionSayWhyAndALoneCellIsSolved) {
    const struct {
        const char* Grelha;
        bool Completa;
        const char* Motivo;
        const char* UltimaLinha;
    } casos[] = {
        {"1 1 1\n1 1 1\n1 1 1\n", false, "Este puzzle não tem solução.",
         "Este puzzle não tem solução."},
        {"1 2 3\n2 3 1\n3 1 2\n", false, "Este puzzle tem mais de uma solução.",
         "Este puzzle tem mais de uma solução."},
        {"1\n", true, "", "Solução completa em 0 passos (0 por contradição)."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Grelha);
        const TExplicacao explicacao = ExplicarSolucao(*LerGrelha(caso.Grelha));
        EXPECT_EQ(explicacao.Completa, caso.Completa);
        EXPECT_EQ(explicacao.Motivo, caso.Motivo);
        EXPECT_TRUE(explicacao.Passos.empty());
        EXPECT_EQ(LinhasExplicacao(explicacao), std::vector<std::string>{caso.UltimaLinha});
    }
}

// The board of a step by contradiction, as the window and the paper draw it: the assumed cell as a
// hint, its deductions as related, and both cells of the broken rule as wrong.
TEST(Explicacao, TheBoardOfAContradictionMarksBothCellsOfTheBrokenRule) {
    const auto board = Puzzle(7, odDificil, 3); // one assumption ends with two cells
    ASSERT_TRUE(board);
    const TExplicacao explicacao = ExplicarSolucao(*board);
    int comDuasCelulas = 0;
    for (std::size_t i = 0; i < explicacao.Passos.size(); ++i) {
        if (!explicacao.Passos[i].Hipotese)
            continue;
        const THipoteseExplicada& hipotese = *explicacao.Passos[i].Hipotese;
        const TQuadroPasso quadro = QuadroDoPasso(explicacao, i);
        const auto aspecto = [&](TCelula ACelula) {
            return quadro.Aspectos[static_cast<std::size_t>(ACelula.Row * 7 + ACelula.Col)];
        };
        SCOPED_TRACE(explicacao.Passos[i].Frase);
        EXPECT_EQ(aspecto(hipotese.Violacao.Celula), acErrada);
        if (hipotese.Violacao.Erro == veBrancoDesligado)
            continue;
        ++comDuasCelulas;
        EXPECT_EQ(aspecto(hipotese.Violacao.Segunda), acErrada);
    }
    EXPECT_GT(comDuasCelulas, 0);
}

TEST(Explicacao, TextsArePinned) {
    const struct {
        const char* Nome;
        std::int32_t Tamanho;
        int Nivel;
        std::uint64_t Semente;
    } casos[] = {{"explicacao-dificil-9-semente-42", 9, odDificil, 42},
                 {"explicacao-muito-dificil-7-semente-3", 7, odMuitoDificil, 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        std::string obtido;
        for (const std::string& linha :
             LinhasExplicacao(ExplicarSolucao(*Puzzle(caso.Tamanho, caso.Nivel, caso.Semente))))
            obtido += linha + "\n";
        CompararComGolden(caso.Nome, obtido);
    }
}

TEST(Explicacao, TheVerdictGivesTheLevelItsMeasuresAndTheHardestStep) {
    const struct {
        std::int32_t Tamanho;
        TOmbrixDificuldade Nivel;
        std::uint64_t Semente;
    } casos[] = {{7, odFacil, 1},
                 {9, odMedio, 2},
                 {7, odDificil, 2}, // one step by contradiction
                 {9, odDificil, 42},
                 {15, odMuitoDificil, 17}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Tamanho * 1000 + caso.Nivel);
        const auto board = Puzzle(caso.Tamanho, caso.Nivel, caso.Semente);
        const TExplicacao explicacao = ExplicarSolucao(*board);
        const TVeredito veredito = VereditoPuzzle(*board, explicacao);
        EXPECT_EQ(veredito.Nivel, caso.Nivel);
        const std::string inicio =
            Formatar("Nível: %s. A solução leva %zu passos",
                     std::string(NomesDificuldade[caso.Nivel]).c_str(), explicacao.Passos.size());
        EXPECT_EQ(veredito.Texto.rfind(inicio, 0), 0u) << veredito.Texto;
        const bool porRegras = caso.Nivel == odFacil || caso.Nivel == odMedio;
        EXPECT_EQ(veredito.Texto.find(porRegras ? "as regras sozinhas resolvem"
                                                : "as regras sozinhas param") != std::string::npos,
                  true)
            << veredito.Texto;
        if (porRegras) {
            EXPECT_EQ(veredito.PassoMaisDificil, -1);
            continue;
        }
        ASSERT_GE(veredito.PassoMaisDificil, 0);
        EXPECT_NE(veredito.Texto.find(
                      Formatar(", %d deles por hipótese", veredito.Contagem.PorContradicao)),
                  std::string::npos)
            << veredito.Texto;
        const auto& maisDificil =
            explicacao.Passos[static_cast<std::size_t>(veredito.PassoMaisDificil)];
        ASSERT_TRUE(maisDificil.Hipotese);
        EXPECT_EQ(veredito.Cadeia, ComprimentoCadeia(*maisDificil.Hipotese));
        // The hardest: the deepest assumption, then the longest chain among the deepest.
        EXPECT_EQ(veredito.Profundidade, ProfundidadeDe(*maisDificil.Hipotese));
        for (const TPassoExplicado& passo : explicacao.Passos)
            if (passo.Hipotese) {
                EXPECT_LE(
                    std::pair(ProfundidadeDe(*passo.Hipotese), ComprimentoCadeia(*passo.Hipotese)),
                    std::pair(veredito.Profundidade, veredito.Cadeia));
            }
        EXPECT_NE(veredito.Texto.find(
                      Formatar("O passo mais difícil é o %d: ", veredito.PassoMaisDificil + 1)),
                  std::string::npos);
    }

    // Numbers without one solution have no verdict.
    const auto duas = TabuleiroDeTexto("123 231 312", "WWW WWW WWW");
    EXPECT_TRUE(VereditoPuzzle(*duas, ExplicarSolucao(*duas)).Texto.empty());
}
