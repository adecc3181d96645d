#pragma once
#include <cstdint>

namespace Marl::IO {

// CRC-32 of IEEE 802.3 exactly as zlib's crc32 computes it (libdeflate's, which
// is faster); 0 for no bytes.
std::uint32_t Crc32(const void* bytes, int length);

}  // namespace Marl::IO
