/*
 * Renders one character through GetGlyphOutlineW and blends the result onto a paint device in its
 * own pixel loop. Create stores the bits together with a box and an advance measured from the
 * cell's left edge; Draw clips that box to the surface and walks the overlap pixel by pixel. Both
 * the row size and the level count depend on format_, so the bits are only readable with the
 * format they were rendered in.
 */
#include "Framework/Graphics/GlyphBitmap.h"

#include "Framework/Graphics/BlendMode.h"
#include "Framework/Graphics/PixelPrimitives.h"

namespace Marl::Graphics {

namespace {

// Zero also marks a format as not gray, which RowBytes relies on.
int GrayLevels(int format) {
    switch (format) {
    case GlyphFormatGray2: return 4;
    case GlyphFormatGray4: return 16;
    case GlyphFormatGray8: return 64;
    default: return 0;
    }
}

FIXED Fixed(int whole) {
    FIXED f{};
    f.value = static_cast<short>(whole);
    return f;
}

}  // namespace

GlyphBitmap::GlyphBitmap(std::uint16_t character, int format, int advance, int height, Rect box,
                         Marl::IO::ByteBuffer bits)
    : character_(character), format_(format), advance_(advance), height_(height), box_(box), bits_(std::move(bits)) {}

int GlyphBitmap::RowBytes(int format, int width) {
    if (width <= 0) return 0;
    // Rows are padded to four bytes: 33 mono pixels take 8 bytes, 5 gray pixels also 8.
    if (format == GlyphFormatMono) return (width + 31) / 32 * 4;
    if (GrayLevels(format) != 0) return (width + 3) / 4 * 4;
    return 0;
}

bool GlyphBitmap::Create(const FontDescription& font, std::uint16_t character) {
    character_ = character;
    format_ = font.glyphFormat;
    advance_ = 0;
    height_ = 0;
    box_ = {};
    bits_.Clear();

    MAT2 identity{Fixed(1), Fixed(0), Fixed(0), Fixed(1)};
    HFONT handle = CreateFontIndirectW(&font.font);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, handle);
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);

    GLYPHMETRICS glyph{};
    bool rendered = false;
    // The first call, without a buffer, only asks for the size; a blank glyph may need 0 bytes.
    DWORD size = GetGlyphOutlineW(dc, character, static_cast<UINT>(format_), &glyph, 0, nullptr, &identity);
    if (size != GDI_ERROR) {
        bits_.Resize(static_cast<int>(size));
        rendered = GetGlyphOutlineW(dc, character, static_cast<UINT>(format_), &glyph, size,
                                    size != 0 ? bits_.Data() : nullptr, &identity) != GDI_ERROR;
    }

    // The font must leave the context before it can be deleted.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(handle);

    int ox = glyph.gmptGlyphOrigin.x;
    // A glyph reaching left of its origin is shifted right: with ox -2 the box starts at 0 and the
    // advance grows by 2.
    int overhang = ox < 0 && rendered ? -ox : 0;
    advance_ = overhang + glyph.gmCellIncX;
    height_ = metrics.tmHeight;
    // The two space characters keep an empty box, so Draw stops after their underline.
    if (rendered && character != 0x0020 && character != 0x3000) {
        int top = metrics.tmAscent - glyph.gmptGlyphOrigin.y;
        box_ = {ox + overhang, top, ox + overhang + static_cast<int>(glyph.gmBlackBoxX),
                top + static_cast<int>(glyph.gmBlackBoxY)};
    }
    return rendered;
}

void GlyphBitmap::Draw(PaintDevice* target, Point origin, std::uint32_t colour, bool underline) const {
    if (target == nullptr) return;
    PaintDevice* surface = target->DrawingSurface();
    if (surface == nullptr || surface->Pixels() == nullptr) return;
    if (underline) {
        int thickness = height_ < 16 ? 1 : height_ / 16;
        FillRect(surface, {origin.x, origin.y + height_ - thickness, origin.x + advance_, origin.y + height_}, colour);
    }
    if (box_.IsEmpty()) return;
    int width = box_.right - box_.left;
    int height = box_.bottom - box_.top;
    int stride = RowBytes(format_, width);
    // Blank and control characters may come with fewer bits than their box.
    if (stride == 0 || bits_.Data() == nullptr || bits_.Size() / stride < height) return;

    Rect placed{box_.left + origin.x, box_.top + origin.y, box_.right + origin.x, box_.bottom + origin.y};
    Rect drawn = placed.Intersect(surface->GetBounds());
    if (drawn.IsEmpty()) return;
    std::uint32_t* pixels = surface->Pixels();
    int surfaceWidth = surface->Width();
    const unsigned char* bits = bits_.Data();
    int levels = GrayLevels(format_);
    std::uint32_t r = (colour >> 16) & 0xFF;
    std::uint32_t g = (colour >> 8) & 0xFF;
    std::uint32_t b = colour & 0xFF;

    for (int y = drawn.top; y < drawn.bottom; ++y) {
        // Offsets count from the unclipped box, so a glyph cut at the left or top still reads its
        // own bits.
        const unsigned char* row = bits + (y - placed.top) * stride;
        std::uint32_t* out = pixels + static_cast<ptrdiff_t>(y) * surfaceWidth;
        for (int x = drawn.left; x < drawn.right; ++x) {
            int bx = x - placed.left;
            if (format_ == GlyphFormatMono) {
                // The highest bit is the leftmost pixel: bx 10 tests 0x20 in byte 1.
                if (row[bx >> 3] & (0x80 >> (bx & 7))) out[x] = colour | 0xFF000000;
                continue;
            }
            unsigned level = row[bx];
            if (level == 0) continue;
            // Level 32 of 64 gives 127; the colour's own alpha is not used.
            std::uint32_t h = level * 255 / static_cast<unsigned>(levels);
            if (h > 255) h = 255;
            // Channels are scaled by the coverage, so the source is premultiplied.
            std::uint32_t source = h << 24 | (r * h / 255) << 16 | (g * h / 255) << 8 | (b * h / 255);
            out[x] = SourceOver(out[x], source);
        }
    }
}

}  // namespace Marl::Graphics
