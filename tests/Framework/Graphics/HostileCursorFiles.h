#pragma once
#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

#include "Framework/Graphics/CursorBytes.h"
#include "Framework/Graphics/PngBytes.h"

namespace TestSupport {

// A cursor file whose one image is a PNG stream announcing the given sides
// and holding that many rows of them (a few by default).
inline std::string PngCursor(unsigned width, unsigned height, unsigned rows = 3) {
    std::string header;
    PngBytes::Put32(header, width);
    PngBytes::Put32(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string raw(rows * (1 + std::size_t(width) * 4), '\0');
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    z.resize(size);
    std::string block = std::string("\x89PNG\r\n\x1a\n", 8) + PngBytes::Chunk("IHDR", header) + PngBytes::Chunk("IDAT", z) +
                        PngBytes::Chunk("IEND", "");
    std::string f;
    CursorBytes::Put16(f, 0);
    CursorBytes::Put16(f, 2);
    CursorBytes::Put16(f, 1);
    f += std::string(4, '\0');
    CursorBytes::Put32(f, 0);
    CursorBytes::Put32(f, static_cast<std::uint32_t>(block.size()));
    CursorBytes::Put32(f, 22);
    return f + block;
}

// Cursor files whose first image this program does not read; the system's
// reader is not trusted with them either.
inline std::vector<std::pair<std::string, std::string>> HostileCursorFiles() {
    std::vector<std::pair<std::string, std::string>> cases;
    // 65536 x 16384 x 4 bytes is 2^32: a reader sizing its buffer in 32
    // bits makes it empty and writes the rows past it.
    cases.emplace_back("a PNG image whose pixels fill 2^32 bytes", PngCursor(65536, 16384));
    cases.emplace_back("a PNG image of 32 x 32", PngCursor(32, 32));
    // A sound 8 x 8 cursor with one field changed.
    const struct {
        const char* what;
        void (*change)(CursorBytes&);
    } changes[] = {
        {"an image of width 0", [](CursorBytes& c) { c.width = 0; }},
        {"an image of height 1", [](CursorBytes& c) { c.height = 1; }},
        {"an icon file", [](CursorBytes& c) { c.type = 1; }},
        {"an image block past the end", [](CursorBytes& c) { c.imageSize = 0xFFFFFFF0u; }},
        {"an image block of 0 bytes", [](CursorBytes& c) { c.imageSize = 0; }},
        {"a bit count of 0", [](CursorBytes& c) { c.bits = 0; }},
        {"a row of 2^27 pixels", [](CursorBytes& c) { c.width = 0x08000001; }},
    };
    for (const auto& k : changes) {
        CursorBytes c = CursorBytes::Filled('\x40');
        k.change(c);
        cases.emplace_back(k.what, c.Build());
    }
    // One byte of a sound one changed.
    const struct {
        const char* what;
        std::size_t at;
        char value;
    } bytes[] = {
        {"255 directory entries in a short file", 4, '\xFF'},
        {"a core header", 22, 12},
    };
    for (const auto& k : bytes) {
        std::string f = CursorBytes::Filled('\x40').Build();
        f[k.at] = k.value;
        cases.emplace_back(k.what, f);
    }
    cases.emplace_back("no images", std::string("\0\0\2\0\0\0", 6));
    return cases;
}

}  // namespace TestSupport
