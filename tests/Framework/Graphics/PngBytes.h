/*
 * Builds complete PNG files in memory from sample values, so decoder tests need no image files. A
 * caller fills in the fields, then Build() packs the samples into rows, compresses them with zlib
 * and wraps everything in checksummed chunks. Nothing is validated: pixels must hold width *
 * height entries, with Channels() samples each that fit the depth.
 */
#pragma once
#include <zlib.h>

#include <string>
#include <vector>

namespace TestSupport {

// A small PNG encoder for fixtures: any colour type and depth, optionally
// Adam7-interlaced; samples are given per pixel, one value per channel.
struct PngBytes {
    int width = 1, height = 1, colourType = 6, depth = 8;
    bool interlaced = false;
    std::vector<std::vector<unsigned>> pixels;  // row-major, width * height
    std::string palette;       // PLTE payload, R G B triples
    std::string transparency;  // tRNS payload

    // PNG integers are big-endian, so the highest byte goes first.
    static void Put32(std::string& s, unsigned v) {
        for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    // The length counts the payload alone, while the CRC covers the type and the payload.
    static std::string Chunk(const char* type, const std::string& payload) {
        std::string c;
        Put32(c, static_cast<unsigned>(payload.size()));
        std::string body = std::string(type, 4) + payload;
        c += body;
        Put32(c, static_cast<unsigned>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
        return c;
    }
    int Channels() const {
        switch (colourType) {
        // A palette image stores one index per pixel, like a grey sample.
        case 0: case 3: return 1;
        case 4: return 2;
        case 2: return 3;
        default: return 4;
        }
    }
    // Filter type 0 rows of the sub-image of the given pixel positions.
    std::string Rows(int x0, int y0, int dx, int dy) const {
        std::string out;
        for (int y = y0; y < height; y += dy) {
            // Each row begins with its filter type byte, here 0 for unfiltered.
            std::string row(1, '\0');
            unsigned bits = 0, nbits = 0;
            bool any = false;
            for (int x = x0; x < width; x += dx) {
                any = true;
                for (unsigned v : pixels[static_cast<size_t>(y * width + x)]) {
                    if (depth == 16) {
                        row.push_back(static_cast<char>(v >> 8));
                        row.push_back(static_cast<char>(v & 0xFF));
                    } else if (depth == 8) {
                        row.push_back(static_cast<char>(v));
                    } else {
                        // Samples below 8 bits are packed from the high bits down. Depths 1, 2 and
                        // 4 divide 8, so a sample never straddles two bytes.
                        bits = (bits << depth) | v;
                        nbits += depth;
                        if (nbits == 8) {
                            row.push_back(static_cast<char>(bits));
                            bits = nbits = 0;
                        }
                    }
                }
            }
            // A part-filled last byte is padded with low zero bits: 11 one-bit samples leave 3,
            // which are shifted left by 5.
            if (nbits > 0) row.push_back(static_cast<char>(bits << (8 - nbits)));
            // An interlace pass without columns must not even emit filter bytes. For a
            // one-pixel-wide image the pass starting at column 4 adds nothing.
            if (any) out += row;
        }
        return out;
    }
    std::string Build() const {
        std::string raw;
        if (interlaced) {
            // Each pass is x0, y0, dx, dy, in the order in which Adam7 stores them.
            const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
            for (auto& p : passes) raw += Rows(p[0], p[1], p[2], p[3]);
        } else {
            raw = Rows(0, 0, 1, 1);
        }
        // compressBound gives the worst case; compress then sets size to the real length, to which
        // the string is cut.
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::string z(size, '\0');
        compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size()));
        z.resize(size);
        std::string ihdr;
        Put32(ihdr, static_cast<unsigned>(width));
        Put32(ihdr, static_cast<unsigned>(height));
        ihdr.push_back(static_cast<char>(depth));
        ihdr.push_back(static_cast<char>(colourType));
        ihdr.push_back(0);
        ihdr.push_back(0);
        ihdr.push_back(interlaced ? 1 : 0);
        std::string png = "\x89PNG\r\n\x1a\n";
        png += Chunk("IHDR", ihdr);
        // PLTE has to precede tRNS, and both have to precede IDAT.
        if (!palette.empty()) png += Chunk("PLTE", palette);
        if (!transparency.empty()) png += Chunk("tRNS", transparency);
        png += Chunk("IDAT", z);
        png += Chunk("IEND", "");
        return png;
    }
};

}  // namespace TestSupport
