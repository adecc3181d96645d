/*
 * Pins the random word generator to fixed expected words, so that a change to seeding, refilling
 * or hand-out order shows up as a wrong number. The generator works through a state of 521 words
 * and refills it when they are used up. Other tests compare two generators given the same seed,
 * which must stay in step call by call.
 */
#include "Framework/Numeric/MRand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Marl::Numeric::MRand;

namespace {

// Worked out apart from this code, from the generator's definition: seed the
// 17 words bit by bit, spread them over 521 words, refill three times, then
// each call hands out the next word of a fresh refill.
TEST(MRand, FirstWordsForFixedSeeds) {
    struct Case {
        std::uint32_t seed;
        std::vector<std::uint32_t> firstWords;
    };
    const Case cases[] = {
        {1, {0x42160bce, 0xb2a59cd2, 0x091f0d24, 0x2d8fc213, 0xb00cb7c9}},
        {12345, {0x31216073, 0xda0432d7, 0xa4c4fef3, 0xb3dafb61, 0x48b1e5fb}},
        {0, {0x273a199b, 0x475e3d06, 0x72090046, 0x3f091d65, 0x247f7c89}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        MRand generator(c.seed);
        for (std::uint32_t expected : c.firstWords) EXPECT_EQ(generator.NextWord(), expected);
    }
}

TEST(MRand, RefillsAfterTheLastWord) {
    MRand generator(12345);
    // Uses up words 0 to 520, so the next NextWord has to refill the state before it can answer.
    for (int i = 0; i < 521; ++i) generator.NextWord();
    const std::uint32_t expected[] = {0x898244bc, 0x9f2e695f, 0x1f606a55, 0xba07eb28};
    for (std::uint32_t word : expected) EXPECT_EQ(generator.NextWord(), word);
}

TEST(MRand, FirstWordIsWordZeroAfterAFourthRefill) {
    MRand seeded(99);
    MRand copy(99);
    copy.Refill();
    std::uint32_t x0 = copy.State()[0];
    EXPECT_EQ(seeded.NextWord(), x0);
}

TEST(MRand, SameSeedSameWordsAndReseedRestarts) {
    MRand a(7), b(7);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 1200; ++i) {
        std::uint32_t w = a.NextWord();
        first.push_back(w);
        EXPECT_EQ(w, b.NextWord());
    }
    a.Seed(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextWord(), first[static_cast<size_t>(i)]);
}

TEST(MRand, RealIsWordTimesTwoToTheMinus32) {
    MRand a(1), b(1);
    for (int i = 0; i < 100; ++i) {
        double r = a.NextReal();
        // The factor is 2^-32, so even the largest word, 4294967295, gives a real just below 1.
        EXPECT_EQ(r, b.NextWord() * 2.3283064365386963e-10);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

}  // namespace
