/*
 * Pins the random generator to exact values, so that a seed keeps giving the same sequence. The
 * raw 64-bit words come first, then the ranged draws and the shuffle built on them, and last the
 * fast remainder, compared with the % operator. Since draws share one stream, the number of words
 * a call uses matters as much as its result.
 */
#include "logic/geracao/Aleatorio.h"

#include <gtest/gtest.h>

using namespace ombrix;

TEST(Random, SplitMix64Vectors) {
    TOmbrixRandom zero(0);
    EXPECT_EQ(zero.NextUInt(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(zero.NextUInt(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(zero.NextUInt(), 0x06C45D188009454FULL);
    EXPECT_EQ(TOmbrixRandom(1).NextUInt(), 0x910A2DEC89025CC1ULL);
}

// A draw is the low bound plus the word modulo the size of the range. For 0 to 3, the first words
// of seed 0 end in hex AF, F4 and 4F, which leave 3, 0 and 3.
TEST(Random, NextIntDrawsOneWordPerCall) {
    TOmbrixRandom aleatorio(0);
    std::vector<std::int32_t> sorteados;
    for (int i = 0; i < 8; ++i)
        sorteados.push_back(aleatorio.NextInt(0, 3));
    EXPECT_EQ(sorteados, (std::vector<std::int32_t>{3, 0, 3, 0, 3, 2, 1, 0}));

    TOmbrixRandom unico(0);
    // A range of one value still uses up a word, so later draws do not depend on how wide the
    // range was.
    EXPECT_EQ(unico.NextInt(5, 5), 5);
    EXPECT_EQ(unico.NextUInt(), 0x6E789E6AA1B965F4ULL); // the second word of seed 0
    EXPECT_THROW(unico.NextInt(1, 0), std::invalid_argument);
}

TEST(Random, NextIntCoversTheWholeIntRange) {
    TOmbrixRandom aleatorio(99);
    for (int i = 0; i < 1000; ++i) {
        // This range holds 2^32 values, one more than 32 bits can count. The low end is written as
        // a subtraction because 2147483648 does not fit an int.
        const std::int32_t v = aleatorio.NextInt(-2147483647 - 1, 2147483647);
        (void)v; // any value is in range; what matters is no overflow (checked under UBSan)
        const std::int32_t w = aleatorio.NextInt(-3, 2);
        EXPECT_GE(w, -3);
        EXPECT_LE(w, 2);
    }
}

// For positions 4, 3, 2 and 1 the draws are 0, 0, 1 and 0. The swaps give 4 1 2 3 0, then 3 1 2 4
// 0, then 3 2 1 4 0, and finally 2 3 1 4 0.
TEST(Random, ShuffleIsFisherYatesFromTheTop) {
    TOmbrixRandom aleatorio(0);
    std::vector<std::int32_t> valores = {0, 1, 2, 3, 4};
    aleatorio.Baralhar(valores);
    EXPECT_EQ(valores, (std::vector<std::int32_t>{2, 3, 1, 4, 0}));

    // Arrays of 0 or 1 elements draw nothing.
    TOmbrixRandom a(7);
    // A twin with the same seed that shuffles nothing; equal next words prove that the other used
    // none.
    TOmbrixRandom b(7);
    std::vector<std::int32_t> um = {9};
    std::vector<std::int32_t> vazio;
    a.Baralhar(um);
    a.Baralhar(vazio);
    EXPECT_EQ(a.NextUInt(), b.NextUInt());
    EXPECT_EQ(um, std::vector<std::int32_t>{9});
}

TEST(Random, SameSeedSameSequenceAndFreshSeedsDiffer) {
    TOmbrixRandom a(123456789);
    TOmbrixRandom b(123456789);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.NextUInt(), b.NextUInt());
    const std::uint64_t primeira = TOmbrixRandom::SementeAleatoria();
    const std::uint64_t segunda = TOmbrixRandom::SementeAleatoria();
    EXPECT_NE(primeira, segunda);
}

// The remainder by reciprocal is the remainder, for every bound it serves: the ends of the 64-bit
// range and of its halves (the high half is folded into the low one first), the multiples of the
// bound and their neighbours, and a stream of draws.
TEST(Random, RemainderByReciprocalEqualsTheRemainder) {
    TOmbrixRandom fonte(2026);
    // Starts at 1, as a remainder by 0 is undefined.
    for (std::uint32_t d = 1; d <= MaiorDivisorReciproco; ++d) {
        std::vector<std::uint64_t> valores = {0,
                                              1,
                                              d - 1,
                                              d,
                                              d + 1,
                                              UINT64_MAX,
                                              UINT64_MAX - 1,
                                              UINT64_MAX - d,
                                              UINT64_MAX / d * d,
                                              UINT64_MAX / d * d - 1,
                                              std::uint64_t{1} << 63,
                                              std::uint64_t{1} << 32,
                                              0xFFFFFFFFULL,
                                              0xFFFFFFFF00000000ULL,
                                              0xFFFFFFFF00000000ULL - 1};
        for (std::uint64_t k = 1; k <= 64; ++k) {
            // Rounds a draw down to a multiple, as 100 becomes 98 for a bound of 7. If it is 0,
            // subtracting 1 wraps to the top of the range, which is still a valid input.
            const std::uint64_t multiplo = (fonte.NextUInt() / d) * d;
            valores.insert(valores.end(), {multiplo, multiplo + 1, multiplo - 1});
        }
        for (int i = 0; i < 4000; ++i)
            valores.push_back(fonte.NextUInt());
        for (const std::uint64_t x : valores)
            ASSERT_EQ(RestoPorReciproco(x, d), x % d) << x << " % " << d;
    }
}
