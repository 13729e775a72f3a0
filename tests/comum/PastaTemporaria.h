// Test helpers for files: a fresh folder per test, removed afterwards, and whole-file reading.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ombrix {

inline std::string LerTudo(const std::filesystem::path& ACaminho) {
    std::ifstream entrada(ACaminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// A folder named after the process and the test, so that parallel runs never meet.
class PastaTemporaria : public testing::Test {
protected:
    void SetUp() override {
        Pasta = std::filesystem::temp_directory_path() /
                ("ombrix-teste-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Pasta);
        std::filesystem::create_directories(Pasta);
    }
    void TearDown() override { std::filesystem::remove_all(Pasta); }

    // The names in the folder, sorted: shows a temporary file left behind.
    std::vector<std::string> Nomes() const {
        std::vector<std::string> nomes;
        for (const auto& entrada : std::filesystem::directory_iterator(Pasta))
            nomes.push_back(entrada.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    std::filesystem::path Pasta;
};

} // namespace ombrix
