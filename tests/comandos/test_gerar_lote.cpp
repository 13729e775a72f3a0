/*
 * Runs the batch export with a scripted generator in place of the real choice of puzzles, and
 * checks the levels requested, the progress lines, the final message and whether the PDF exists.
 * The fixture passes the generator and a progress collector to GerarEExportarLote as callbacks, so
 * each attempt leaves a trace in Pedidos and Progresso. Failures are scripted by call number,
 * counted over the whole batch and not per puzzle, so the expected numbers rest on three attempts
 * for each puzzle.
 */
#include "comandos/GerarLote.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ombrix;

namespace {

// A generator that fails on chosen calls and otherwise gives a fixed 7 x 7 puzzle, reporting
// the level it was asked for.
struct TGeradorFalso {
    std::vector<int> Falhar; // call numbers, from 0, that give nothing
    // Levels in the order requested, failed calls included; its size is also the number of the
    // next call.
    std::vector<TOmbrixDificuldade> Pedidos;
    bool SempreFalha = false;

    std::unique_ptr<TOmbrixBoard> operator()(std::int32_t ATamanho, TOmbrixDificuldade ANivel,
                                             TOmbrixResultadoGeracao& AResultado) {
        // Read before the push, so the first call is number 0.
        const int chamada = static_cast<int>(Pedidos.size());
        Pedidos.push_back(ANivel);
        AResultado = {};
        if (SempreFalha || std::find(Falhar.begin(), Falhar.end(), chamada) != Falhar.end())
            return nullptr;
        TOmbrixGerador gerador;
        auto board = gerador.Gerar(ATamanho, 1, AResultado);
        // The real generator is not given the level, so the requested one is written over whatever
        // it reported.
        AResultado.Dificuldade = ANivel;
        return board;
    }
};

class GerarLote : public testing::Test {
protected:
    TResultadoLote Exportar(TGeradorFalso& AGerador, const TConfiguracaoLote& AConfiguracao,
                            const QString& AFicheiro) {
        // The lambda holds the generator by reference, so the calls are recorded in the test's own
        // object and can be checked afterwards.
        return GerarEExportarLote(
            AConfiguracao, AFicheiro.toStdString(),
            [&](std::int32_t t, TOmbrixDificuldade d, TOmbrixResultadoGeracao& r) {
                return AGerador(t, d, r);
            },
            [&](const QString& ALinha) { Progresso.append(ALinha); });
    }
    TConfiguracaoLote Configuracao(int AQuantidade, TModoDificuldadeLote AModo) const {
        TConfiguracaoLote configuracao;
        configuracao.Tamanho = 7;
        configuracao.Quantidade = AQuantidade;
        configuracao.Modo = AModo;
        configuracao.Dificuldade = odDificil;
        return configuracao;
    }
    QTemporaryDir Pasta;
    // Grows with every Exportar call in a test; nothing clears it between two exports.
    QStringList Progresso;
};

} // namespace

TEST_F(GerarLote, ProgressiveBatchAsksEachLevelAndReportsTheTime) {
    // The default locale is process-wide. It is reset right after the export, before any ASSERT
    // can leave the test early.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    TGeradorFalso gerador;
    const QString ficheiro = Pasta.filePath(QStringLiteral("lote.pdf"));
    const TResultadoLote resultado = Exportar(gerador, Configuracao(5, mdlProgressivo), ficheiro);
    QLocale::setDefault(QLocale::c());
    // Five puzzles take two easy levels, then one of each higher level; the odDificil in the
    // configuration plays no part.
    EXPECT_EQ(gerador.Pedidos, (std::vector<TOmbrixDificuldade>{odFacil, odFacil, odMedio,
                                                                odDificil, odMuitoDificil}));
    EXPECT_EQ(Progresso.front(), QStringLiteral("A gerar puzzle 1 de 5 (7x7 / Fácil)..."));
    EXPECT_EQ(Progresso[4], QStringLiteral("A gerar puzzle 5 de 5 (7x7 / Muito Difícil)..."));
    EXPECT_EQ(Progresso.back(), QStringLiteral("A criar o PDF..."));
    EXPECT_TRUE(resultado.Exportado);
    EXPECT_EQ(resultado.Puzzles, 5);
    ASSERT_EQ(resultado.Mensagem.size(), 1);
    // Only the start is compared, since the elapsed time differs from run to run.
    EXPECT_TRUE(resultado.Mensagem[0].startsWith(
        QStringLiteral("Lote exportado: 5 puzzles em lote.pdf (")));
    EXPECT_TRUE(resultado.Mensagem[0].contains(QLatin1Char(','))) << "decimal comma";
    EXPECT_TRUE(QFile::exists(ficheiro));
}

TEST_F(GerarLote, APuzzleThatFailsThreeTimesIsLeftOut) {
    TGeradorFalso gerador;
    // Call 0 makes puzzle 1, calls 1 to 3 use up puzzle 2, and call 4 makes puzzle 3: five calls
    // in all.
    gerador.Falhar = {1, 2, 3}; // the second puzzle's three attempts
    const QString ficheiro = Pasta.filePath(QStringLiteral("lote.pdf"));
    const TResultadoLote resultado = Exportar(gerador, Configuracao(3, mdlFixa), ficheiro);
    EXPECT_EQ(gerador.Pedidos.size(), 5u);
    EXPECT_EQ(Progresso.count(QStringLiteral("A gerar puzzle 2 de 3 (7x7 / Difícil)...")), 3);
    EXPECT_EQ(resultado.Mensagem,
              QStringList{QStringLiteral("Lote exportado: 2 puzzles (1 falhou) em lote.pdf.")});
    EXPECT_EQ(resultado.Puzzles, 2);
    EXPECT_EQ(resultado.Falhas, 1);

    gerador = {};
    // The reset also empties Pedidos, so call numbers start again from 0 and call 2 gives the
    // board.
    gerador.Falhar = {0, 1}; // two failed attempts, then a board: no failure
    EXPECT_EQ(Exportar(gerador, Configuracao(1, mdlFixa), ficheiro).Falhas, 0);
}

TEST_F(GerarLote, NothingGeneratedWritesNoFile) {
    TGeradorFalso gerador;
    gerador.SempreFalha = true;
    const QString ficheiro = Pasta.filePath(QStringLiteral("nada.pdf"));
    const TResultadoLote resultado = Exportar(gerador, Configuracao(2, mdlFixa), ficheiro);
    EXPECT_FALSE(resultado.Exportado);
    EXPECT_EQ(resultado.Mensagem, QStringList{QStringLiteral(
                                      "Não foi possível gerar nenhum puzzle com esta configuração "
                                      "— PDF não criado.")});
    // Two puzzles with three attempts each.
    EXPECT_EQ(gerador.Pedidos.size(), 6u);
    EXPECT_FALSE(QFile::exists(ficheiro));
    EXPECT_FALSE(Progresso.contains(QStringLiteral("A criar o PDF...")));
}

TEST_F(GerarLote, AWriteFailureIsReportedInTwoLines) {
    TGeradorFalso gerador;
    // The subfolder x is never created, so generation succeeds and only the writing fails.
    const TResultadoLote resultado =
        Exportar(gerador, Configuracao(1, mdlFixa), Pasta.filePath(QStringLiteral("x/y.pdf")));
    EXPECT_FALSE(resultado.Exportado);
    ASSERT_EQ(resultado.Mensagem.size(), 2);
    EXPECT_EQ(resultado.Mensagem[0], QStringLiteral("Não foi possível exportar o PDF."));
}

TEST_F(GerarLote, SubtitleIsProgressiveOrTheFixedLevel) {
    EXPECT_EQ(SubtituloLote(Configuracao(4, mdlProgressivo)), QStringLiteral("Progressivo"));
    EXPECT_EQ(SubtituloLote(Configuracao(4, mdlFixa)), QStringLiteral("Difícil"));
}
