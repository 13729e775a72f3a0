// libFuzzer target for the .obx reader: any input either reads to a board whose stored solution
// obeys the rules, or fails with EOmbrixFicheiro; anything else (another exception, a crash, a
// sanitizer report) is a fault.
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/tabuleiro/Tabuleiro.h"
#include "logic/tabuleiro/Validador.h"

#include "Solucao.h"

#include <cstdint>
#include <cstdlib>

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
    TOmbrixDificuldade dificuldade;
    try {
        const auto board = LerFicheiroObx(
            std::string_view(reinterpret_cast<const char*>(AData), ATamanho), dificuldade);
        if (!TabuleiroResolvido(*ComoSolucao(*board)) || dificuldade > odMuitoDificil)
            std::abort();
    } catch (const EOmbrixFicheiro&) {
    }
    return 0;
}
