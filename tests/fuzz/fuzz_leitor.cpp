// libFuzzer target for the .obx reader: any input either reads to a board whose stored solution
// obeys the rules, or fails with EOmbrixFicheiro; anything else (another exception, a crash, a
// sanitizer report) is a fault.
#include "logic/Fachada.h"

#include "Solucao.h"

#include <cstdint>
#include <cstdlib>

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
