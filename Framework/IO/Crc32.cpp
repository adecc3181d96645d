#include "Framework/IO/Crc32.h"

#include <libdeflate.h>

namespace Marl::IO {

std::uint32_t Crc32(const void* bytes, int length) {
    if (bytes == nullptr || length <= 0) return 0;
    return libdeflate_crc32(0, bytes, static_cast<size_t>(length));
}

}  // namespace Marl::IO
