/*
 * Checks how a batch of puzzles spreads its difficulty levels over the puzzle index, and how the
 * default file name is put together from mode, level, size and count.
 */
#include "logic/geracao/Lote.h"

#include <gtest/gtest.h>

#include <array>

using namespace ombrix;

TEST(Batch, ProgressiveLevelsFillFourGroupsFirstOnesLarger) {
    const std::pair<std::int32_t, std::array<int, 4>> casos[] = {
        {4, {1, 1, 1, 1}},  {5, {2, 1, 1, 1}},      {7, {2, 2, 2, 1}},
        {10, {3, 3, 2, 2}}, {40, {10, 10, 10, 10}}, {6, {2, 2, 1, 1}},
    };
    for (const auto& [quantidade, porNivel] : casos) {
        // The level itself is the index here, so the four levels must keep the values 0 to 3.
        std::array<int, 4> contados{};
        TOmbrixDificuldade anterior = odFacil;
        for (std::int32_t i = 0; i < quantidade; ++i) {
            const TOmbrixDificuldade nivel = DificuldadeProgressiva(i, quantidade);
            EXPECT_GE(nivel, anterior) << "levels never go down";
            anterior = nivel;
            ++contados[nivel];
        }
        EXPECT_EQ(contados, porNivel) << quantidade;
    }
    EXPECT_EQ(DificuldadeProgressiva(4, 5), odMuitoDificil);
    EXPECT_EQ(DificuldadeProgressiva(99, 5), odMuitoDificil); // past the end
}

TEST(Batch, DefaultFileNames) {
    // In progressive mode the level passed in leaves no trace: odMedio gives P, while fixed mode
    // writes the level's own letters.
    EXPECT_EQ(NomeFicheiroLote(mdlProgressivo, odMedio, 9, 40), "Ombrix_P_9x9_40");
    EXPECT_EQ(NomeFicheiroLote(mdlFixa, odFacil, 7, 12), "Ombrix_F_7x7_12");
    EXPECT_EQ(NomeFicheiroLote(mdlFixa, odMuitoDificil, 15, 1), "Ombrix_MD_15x15_1");
    EXPECT_EQ(NomeFicheiroLote(mdlFixa, odDificil, 12, 4), "Ombrix_D_12x12_4");
}
