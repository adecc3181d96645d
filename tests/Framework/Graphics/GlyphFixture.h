/*
 * Helpers for the glyph tests: one packs literal bytes into a glyph, the other reads a pixel back
 * from the drawn image.
 */
#pragma once
#include <cstdint>
#include <initializer_list>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/GlyphBitmap.h"

namespace GlyphTest {

// A glyph of the given format, box and bitmap bytes.
inline Marl::Graphics::GlyphBitmap MakeGlyph(std::uint16_t ch, int format, int advance, int height,
                                             Marl::Graphics::Rect box, std::initializer_list<unsigned char> bytes) {
    // An empty list leaves the buffer unallocated, which is how tests describe a glyph with a box
    // but no bits.
    Marl::IO::ByteBuffer bits;
    if (bytes.size() != 0) {
        bits.Resize(static_cast<int>(bytes.size()));
        int i = 0;
        for (unsigned char b : bytes) bits.Data()[i++] = b;
    }
    return Marl::Graphics::GlyphBitmap(ch, format, advance, height, box, std::move(bits));
}

// Does no bounds check, so x and y must lie inside the image; rows are Width() pixels apart.
inline std::uint32_t PixelAt(const Marl::Graphics::BufferedImage& image, int x, int y) {
    return image.Pixels()[y * image.Width() + x];
}

}  // namespace GlyphTest
