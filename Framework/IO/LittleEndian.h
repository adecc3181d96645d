#pragma once
#include <cstdint>

// Numbers stored low byte first, as every file format read here stores
// them. Inline: the decoders call them once a pixel.
namespace Marl::IO {

inline std::uint16_t Word(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

inline std::uint32_t Dword(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

}  // namespace Marl::IO
