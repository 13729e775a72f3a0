// The bit tricks of the cell masks against the plain cell-by-cell way.
#include "logic/tabuleiro/Mascara.h"

#include <gtest/gtest.h>

using namespace ombrix;

// A column's rows added in one go land exactly on the cells that adding them one by one sets,
// for every set of rows, in the first and last columns of a grid and in the spare one.
TEST(Mask, ColumnAddedInOneGoSetsTheCellsOneByOneWould) {
    for (const std::int32_t coluna : {0, 1, 7, 8, 14, 15}) {
        for (std::uint32_t linhas = 0; linhas < (1U << TMascara::Passo); ++linhas) {
            TMascara deUmaVez = TMascara::Grelha(3);
            TMascara umaAUma = TMascara::Grelha(3);
            deUmaVez.JuntarColuna(coluna, linhas);
            for (std::int32_t r = 0; r < TMascara::Passo; ++r)
                if ((linhas >> r) & 1U)
                    umaAUma.Ligar(r, coluna);
            ASSERT_EQ(deUmaVez, umaAUma) << "coluna " << coluna << ", linhas " << linhas;
        }
    }
}
