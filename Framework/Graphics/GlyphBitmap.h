#pragma once
#include <cstdint>

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/Geometry.h"
#include "Framework/Graphics/PaintDevice.h"
#include "Framework/IO/ByteBuffer.h"

namespace Marl::Graphics {

// One UTF-16 unit rendered once into a coverage bitmap and composited in
// software whenever it is drawn.
class GlyphBitmap {
public:
    GlyphBitmap() = default;
    // A glyph from bits already rendered (rows DWORD-aligned).
    GlyphBitmap(std::uint16_t character, int format, int advance, int height, Rect box, Marl::IO::ByteBuffer bits);
    GlyphBitmap(GlyphBitmap&&) noexcept = default;
    GlyphBitmap& operator=(GlyphBitmap&&) noexcept = default;

    // Renders the character; a character the font cannot render gives an
    // empty glyph. Answers whether the bitmap was rendered.
    bool Create(const FontDescription& font, std::uint16_t character);
    // Draws with the top-left of the glyph's line cell at origin.
    void Draw(PaintDevice* target, Point origin, std::uint32_t colour, bool underline) const;

    std::uint16_t Character() const { return character_; }
    int Format() const { return format_; }
    int Advance() const { return advance_; }
    int Height() const { return height_; }
    // The black box relative to the cell's top-left; empty for blanks.
    Rect Box() const { return box_; }
    const Marl::IO::ByteBuffer& Bits() const { return bits_; }

    // Bytes in one bitmap row of a box this wide in the given format; 0 for
    // a format that is not drawn.
    static int RowBytes(int format, int width);

private:
    std::uint16_t character_ = 0;
    int format_ = 0;
    int advance_ = 0;
    int height_ = 0;
    Rect box_{};
    Marl::IO::ByteBuffer bits_;
};

}  // namespace Marl::Graphics
