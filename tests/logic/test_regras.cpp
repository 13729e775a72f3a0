/*
 * Checks the rules and hints texts, held as tables of typed lines, and the example board that goes
 * with them. The texts are tested for form, not wording. The example is compared number by number,
 * then its stored solution is judged by the validator and by brute force.
 */
#include "logic/tabuleiro/TextoRegras.h"

#include "Solucao.h"
#include "TabuleiroTeste.h"
#include "logic/motores/Procura.h"
#include "logic/tabuleiro/Validador.h"

#include <gtest/gtest.h>

using namespace ombrix;

namespace {

// A UTF-8 combining diacritical mark (U+0300..U+036F) would mean a decomposed accent.
bool TemAcentoDecomposto(std::string_view ATexto) {
    // Such a mark takes two bytes, CC 80 to CC BF or CD 80 to CD AF. An accent built from a letter
    // and U+0301 contains CC 81 and is caught, while a ready-made á is C3 A1 and passes. Writing i
    // + 1 keeps empty text from wrapping below zero.
    for (std::size_t i = 0; i + 1 < ATexto.size(); ++i) {
        // Plain char may be signed, and then a byte such as 0xCC would compare as negative.
        const auto a = static_cast<unsigned char>(ATexto[i]);
        const auto b = static_cast<unsigned char>(ATexto[i + 1]);
        if ((a == 0xCC && b >= 0x80) || (a == 0xCD && b <= 0xAF))
            return true;
    }
    return false;
}

} // namespace

TEST(RulesText, TablesHaveTheirShape) {
    EXPECT_EQ(LinhasRegras.size(), 10u);
    EXPECT_EQ(LinhasRegras.front().Tipo, tlTitulo);
    EXPECT_EQ(LinhasRegras.back().Tipo, tlEspaco);
    EXPECT_EQ(LinhasPistas.size(), 6u);
    EXPECT_EQ(LinhasPistas.front().Tipo, tlTitulo);
    EXPECT_EQ(LinhasPistas.back().Tipo, tlEspaco);
    auto verificar = [](const TLinhaRegra& ALinha) {
        // Works both ways: a spacer has no text, and a line without text must be a spacer.
        EXPECT_EQ(ALinha.Tipo == tlEspaco, ALinha.Texto.empty()) << ALinha.Texto;
        EXPECT_FALSE(TemAcentoDecomposto(ALinha.Texto)) << ALinha.Texto;
        EXPECT_EQ(ALinha.Texto.find('\n'), std::string_view::npos);
        if (ALinha.Tipo == tlItem) { // a marker word, one space, the text
            EXPECT_NE(ALinha.Texto.find(' '), std::string_view::npos);
        }
    };
    for (const TLinhaRegra& linha : LinhasRegras)
        verificar(linha);
    for (const TLinhaRegra& linha : LinhasPistas)
        verificar(linha);
}

TEST(RulesText, ExampleIsAUniquelySolvedPuzzle) {
    const auto exemplo = CriarTabuleiroExemplo();
    ASSERT_EQ(exemplo->Size(), 4);
    const std::int32_t esperado[4][4] = {{2, 2, 1, 3}, {1, 2, 3, 3}, {4, 1, 4, 2}, {4, 3, 1, 1}};
    for (std::int32_t r = 0; r < 4; ++r)
        for (std::int32_t c = 0; c < 4; ++c) {
            EXPECT_EQ(exemplo->GetValue(r, c), esperado[r][c]);
            EXPECT_EQ(exemplo->GetState(r, c), csWhite);
        }
    // The example's own states are all white, so the solution is moved into the states of another
    // board before it is judged.
    const auto solucao = ComoSolucao(*exemplo);
    EXPECT_EQ(EstadosDe(*solucao), "WBWW/WWWB/BWWW/WWBW");
    EXPECT_TRUE(TabuleiroResolvido(*solucao));
    // The limit of 10 leaves room for a second solution to show up, so a list of exactly one
    // proves the solution unique.
    EXPECT_EQ(SolucoesPorForcaBruta(*exemplo, 10), std::vector<std::string>{EstadosDe(*solucao)});
}
