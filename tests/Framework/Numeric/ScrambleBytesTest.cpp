/*
 * Checks a seeded byte scrambler that works in place and undoes itself when run again with the
 * same seed, along with the range of a free-running random real. The first test fixes the exact
 * key bytes, and the others check the round trip and the empty buffer.
 */
#include "Framework/Numeric/ScrambleBytes.h"

#include <gtest/gtest.h>

#include <vector>

#include "Framework/Numeric/RandomReal.h"

using Marl::Numeric::ScrambleBytes;

namespace {

TEST(ScrambleBytes, KeyStreamForSeedSeven) {
    // Worked out apart from this code: trunc(word * 2^-32 * 255) per byte.
    std::vector<unsigned char> bytes(8, 0);
    ScrambleBytes(bytes.data(), 8, 7);
    // The buffer starts as zeros, so what comes out is the key stream itself. A scaled word stays
    // below 255, so a key byte is at most 254.
    EXPECT_EQ(bytes, (std::vector<unsigned char>{159, 189, 35, 39, 106, 86, 28, 34}));
}

TEST(ScrambleBytes, TwiceRestoresAndSeedMatters) {
    std::vector<unsigned char> original;
    for (int i = 0; i < 1500; ++i) original.push_back(static_cast<unsigned char>(i * 31));
    std::vector<unsigned char> bytes = original;
    ScrambleBytes(bytes.data(), static_cast<unsigned>(bytes.size()), 0xDEADBEEF);
    EXPECT_NE(bytes, original);
    std::vector<unsigned char> other = original;
    // This seed differs from the first only in its lowest bit.
    ScrambleBytes(other.data(), static_cast<unsigned>(other.size()), 0xDEADBEEE);
    EXPECT_NE(bytes, other);
    ScrambleBytes(bytes.data(), static_cast<unsigned>(bytes.size()), 0xDEADBEEF);
    EXPECT_EQ(bytes, original);
}

TEST(ScrambleBytes, ZeroLengthChangesNothing) {
    unsigned char byte = 0x5A;
    ScrambleBytes(&byte, 0, 7);
    EXPECT_EQ(byte, 0x5A);
    ScrambleBytes(nullptr, 0, 7);
}

TEST(RandomReal, StaysInUnitInterval) {
    double previous = -1;
    bool varied = false;
    for (int i = 0; i < 1000; ++i) {
        double r = Marl::Numeric::RandomReal();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        // The starting value of -1 keeps the first draw from being compared with nothing.
        if (previous >= 0 && r != previous) varied = true;
        previous = r;
    }
    EXPECT_TRUE(varied);
}

}  // namespace
