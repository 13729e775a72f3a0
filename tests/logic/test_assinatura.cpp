// Every puzzle is a function of its seed: the benchmark's generation over seeds 1 to 20 must give
// the signature recorded when it was first measured, whatever the speed of the engine.
#include "bench/GeracaoMedida.h"

#include <gtest/gtest.h>

using namespace ombrix;

TEST(Assinatura, GenerationOverSeedsOneToTwentyIsUnchanged) {
    EXPECT_EQ(CorrerGeracao(1, 20), 0x6fb265645a6a562cULL);
}
