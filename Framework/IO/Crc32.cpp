/*
 * Wraps zlib's crc32 with a zero start value, catching null and negative lengths before the
 * unsigned cast.
 */
#include "Framework/IO/Crc32.h"

#include <zlib.h>

namespace Marl::IO {

std::uint32_t Crc32(const void* bytes, int length) {
    if (bytes == nullptr || length <= 0) return 0;
    return static_cast<std::uint32_t>(
        crc32(0L, static_cast<const Bytef*>(bytes), static_cast<uInt>(length)));
}

}  // namespace Marl::IO
