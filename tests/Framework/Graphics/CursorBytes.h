#pragma once
#include <cstdint>
#include <string>

namespace TestSupport {

// A cursor (or icon) file with one image block built from its parts.
struct CursorBytes {
    // In this file format 2 marks a cursor and 1 an icon.
    std::uint16_t type = 2;
    std::uint16_t hotX = 0, hotY = 0;
    std::int32_t width = 8, height = 16;  // height counts colour and mask rows
    std::uint16_t bits = 32;
    std::uint32_t compression = 0;
    std::string table, colourRows, maskRows;
    long long imageSize = -1;  // the size written, when not the true one

    // An 8 x 8 32-bit cursor whose pixels are all of one byte, its mask clear.
    static CursorBytes Filled(char fill) {
        CursorBytes c;
        c.colourRows.assign(8 * 8 * 4, fill);
        c.maskRows.assign(8 * 4, '\0');
        return c;
    }

    // Low byte first, as the format demands: 0x1234 is stored as 34 12.
    static void Put16(std::string& s, unsigned v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    static void Put32(std::string& s, std::uint32_t v) {
        Put16(s, v & 0xFFFF);
        Put16(s, v >> 16);
    }
    std::string Block() const {
        std::string b;
        Put32(b, 40);
        Put32(b, static_cast<std::uint32_t>(width));
        Put32(b, static_cast<std::uint32_t>(height));
        Put16(b, 1);
        Put16(b, bits);
        Put32(b, compression);
        // The fields above take 20 bytes; these zeros fill the header to its declared 40.
        b += std::string(20, '\0');
        return b + table + colourRows + maskRows;
    }
    std::string Build() const {
        std::string block = Block();
        std::string f;
        Put16(f, 0);
        Put16(f, type);
        Put16(f, 1);
        // One byte holds the width, so 256 is stored as 0, which the format reads as 256.
        f.push_back(static_cast<char>(width));
        f.push_back(static_cast<char>(height / 2));
        Put16(f, 0);
        Put16(f, hotX);
        Put16(f, hotY);
        Put32(f, imageSize >= 0 ? static_cast<std::uint32_t>(imageSize) : static_cast<std::uint32_t>(block.size()));
        // The block starts after the 6-byte file header and one 16-byte entry.
        Put32(f, 22);
        return f + block;
    }
};

}  // namespace TestSupport
