#pragma once
#include <cstdint>

namespace Marl::Graphics {

// 0xAARRGGBB words (B, G, R, A in memory): straight and premultiplied alpha.
constexpr int FormatStraight32 = 5;
constexpr int FormatPremultiplied32 = 7;

// Bytes per pixel of a format code; 0 for codes outside the table.
int BytesPerPixel(int format);

// An opaque pixel from blue, green and red bytes in that order, as bitmaps
// and TGA files store them. Inline, like the two below: decoders call them
// once a pixel.
inline std::uint32_t OpaqueFromBgr(const unsigned char* bgr) {
    return 0xFF000000u | (std::uint32_t(bgr[2]) << 16) | (std::uint32_t(bgr[1]) << 8) | bgr[0];
}

// 5 bits of a channel widened to 8, 31 to 255.
inline std::uint32_t Channel5(std::uint32_t c5) { return c5 * 255 / 31; }

// An opaque pixel from a 16-bit word of 5-bit red, green and blue, top bit unused.
inline std::uint32_t OpaqueFrom555(std::uint32_t word) {
    return 0xFF000000u | (Channel5((word >> 10) & 0x1F) << 16) | (Channel5((word >> 5) & 0x1F) << 8) |
           Channel5(word & 0x1F);
}

}  // namespace Marl::Graphics
