#pragma once
#include <cstdint>
#include <string>

namespace TestSupport {

// The bytes of a 32-bit top-down TGA (with the version 2 footer the decoder
// asks for) whose every pixel is argb (0xAARRGGBB).
inline std::string SolidTga(int width, int height, std::uint32_t argb) {
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;
    for (int i = 0; i < width * height; ++i) {
        bytes += static_cast<char>(argb & 0xFF);
        bytes += static_cast<char>((argb >> 8) & 0xFF);
        bytes += static_cast<char>((argb >> 16) & 0xFF);
        bytes += static_cast<char>(argb >> 24);
    }
    bytes += std::string(8, '\0');
    bytes += std::string("TRUEVISION-XFILE.", 17);
    bytes += '\0';
    return bytes;
}

}  // namespace TestSupport
