#pragma once
#include <cstdint>

namespace Marl::Numeric {

// XORs the block with a key stream that depends on the seed alone; applying
// it twice with the same seed restores the block.
void ScrambleBytes(unsigned char* bytes, unsigned length, std::uint32_t seed);

}  // namespace Marl::Numeric
