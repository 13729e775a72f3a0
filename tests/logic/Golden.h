// Outputs pinned in files under fixtures/golden. With OMBRIX_ACTUALIZAR_GOLDEN set the file is
// rewritten and the check fails, so that a variable left set cannot hide a change.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace ombrix {

inline void CompararComGolden(const std::string& ANome, const std::string& AObtido) {
    const std::string caminho = std::string(OMBRIX_FIXTURES) + "/golden/" + ANome + ".txt";
    if (std::getenv("OMBRIX_ACTUALIZAR_GOLDEN") != nullptr) {
        std::ofstream(caminho, std::ios::binary) << AObtido;
        ADD_FAILURE() << "rewrote " << caminho << " (OMBRIX_ACTUALIZAR_GOLDEN is set)";
        return;
    }
    std::ifstream ficheiro(caminho, std::ios::binary);
    ASSERT_TRUE(ficheiro) << "missing " << caminho;
    EXPECT_EQ(AObtido, std::string(std::istreambuf_iterator<char>(ficheiro), {}));
}

} // namespace ombrix
