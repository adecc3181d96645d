/*
 * Builds a fresh generator on each call, so a byte's key depends only on the seed and its index.
 */
#include "Framework/Numeric/ScrambleBytes.h"

#include "Framework/Numeric/MRand.h"

namespace Marl::Numeric {

void ScrambleBytes(unsigned char* bytes, unsigned length, std::uint32_t seed) {
    if (length == 0) return;
    MRand generator(seed);
    for (unsigned i = 0; i < length; ++i) {
        // The product stays below 255, so keys run from 0 to 254.
        int key = static_cast<int>(generator.NextReal() * 255);
        bytes[i] ^= static_cast<unsigned char>(key & 0xff);
    }
}

}  // namespace Marl::Numeric
