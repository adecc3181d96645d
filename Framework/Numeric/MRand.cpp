/*
 * Yields pseudo-random words from a block that is handed out in order and recomputed as a whole
 * when used up. Seed leaves the index at the last word, so the next draw refills first.
 */
#include "Framework/Numeric/MRand.h"

namespace Marl::Numeric {

void MRand::Seed(std::uint32_t s) {
    std::uint32_t u = 0;
    for (int i = 0; i <= 16; ++i) {
        for (int bit = 0; bit < 32; ++bit) {
            s = s * 1566083941u + 1u;
            u = (u >> 1) | (s & 0x80000000u);
        }
        x_[i] = u;
    }
    x_[16] = (x_[16] << 23) ^ (x_[0] >> 9) ^ x_[15];
    for (int i = 17; i < WordCount; ++i) x_[i] = (x_[i - 17] << 23) ^ (x_[i - 16] >> 9) ^ x_[i - 1];
    // Warm up so that the first words no longer show the seed's pattern.
    for (int round = 0; round < 3; ++round) Refill();
    index_ = WordCount - 1;
}

// x_[i + 489] is the word 32 places back, wrapped around 521; the second loop reads words already
// renewed.
void MRand::Refill() {
    for (int i = 0; i < 32; ++i) x_[i] ^= x_[i + 489];
    for (int i = 32; i < WordCount; ++i) x_[i] ^= x_[i - 32];
}

std::uint32_t MRand::NextWord() {
    if (++index_ >= WordCount) {
        Refill();
        index_ = 0;
    }
    return x_[index_];
}

// The factor is 2 to the power -32, so even 4294967295 stays below 1.
double MRand::NextReal() { return NextWord() * 2.3283064365386963e-10; }

}  // namespace Marl::Numeric
