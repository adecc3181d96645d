/*
 * Builds a TGA file as a byte string from fields a test can change one at a time. Build lays them
 * out in file order: an 18-byte header, id, colour map, pixels, an optional extension area and a
 * 26-byte footer. Map and pixel bytes are not checked against the header, so a test can describe a
 * file that contradicts itself.
 */
#pragma once
#include <cstdint>
#include <string>

namespace TestSupport {

// A TGA 2.0 file built from its parts; pixel bytes are given as stored.
struct TgaBytes {
    std::string id;
    std::uint8_t colourMapType = 0, imageType = 2;
    std::uint16_t mapLength = 0;
    std::uint8_t mapEntrySize = 0;
    std::uint16_t width = 1, height = 1;
    std::uint8_t depth = 32, descriptor = 0x08;
    std::string colourMap, pixels;
    bool extension = false;
    // Four raw bytes, written only when extension is set.
    std::string key = std::string(4, '\0');
    bool signature = true;

    static void Put16(std::string& s, unsigned v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    std::string Build() const {
        std::string f;
        f.push_back(static_cast<char>(id.size()));
        f.push_back(static_cast<char>(colourMapType));
        f.push_back(static_cast<char>(imageType));
        Put16(f, 0);
        Put16(f, mapLength);
        f.push_back(static_cast<char>(mapEntrySize));
        Put16(f, 0);
        Put16(f, 0);
        Put16(f, width);
        Put16(f, height);
        f.push_back(static_cast<char>(depth));
        f.push_back(static_cast<char>(descriptor));
        f += id + colourMap + pixels;
        size_t extensionOffset = 0;
        if (extension) {
            // Taken before the area is appended; it stays 0, meaning no area, otherwise.
            extensionOffset = f.size();
            std::string e(495, '\0');
            // 495 is 0x01EF, stored as EF 01.
            e[0] = static_cast<char>(495 & 0xFF);
            e[1] = static_cast<char>(495 >> 8);
            e.replace(470, 4, key);
            f += e;
        }
        Put16(f, static_cast<unsigned>(extensionOffset & 0xFFFF));
        Put16(f, static_cast<unsigned>(extensionOffset >> 16));
        Put16(f, 0);
        Put16(f, 0);
        // The wrong signature keeps the footer's length.
        f += signature ? "TRUEVISION-XFILE" : "TRUEVISION-XFILF";
        f += ".";
        f.push_back('\0');
        return f;
    }
};

}  // namespace TestSupport
