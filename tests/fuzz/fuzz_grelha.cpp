// libFuzzer target for the grid-of-numbers reader: any input either reads to a square board of
// numbers 1..N, all white, or fails with EOmbrixGrelha; anything else is a fault.
#include "logic/ficheiros/Importar.h"

#include <cstdint>
#include <cstdlib>

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
    try {
        const auto board =
            LerGrelha(std::string_view(reinterpret_cast<const char*>(AData), ATamanho));
        const std::int32_t n = board->Size();
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c)
                if (board->GetValue(r, c) < 1 || board->GetValue(r, c) > n ||
                    board->GetState(r, c) != csWhite)
                    std::abort();
    } catch (const EOmbrixGrelha&) {
    }
    return 0;
}
