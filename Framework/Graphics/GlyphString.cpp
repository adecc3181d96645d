/*
 * Renders one glyph per UTF-16 unit, lays them out from left to right and draws them. LayOut does
 * the measuring for DrawInRect, which then draws each visible glyph at the pen of the same index.
 * Layout ends early at the first glyph that fits neither at the pen nor on a new line.
 */
#include "Framework/Graphics/GlyphString.h"

#include <algorithm>

namespace Marl::Graphics {

GlyphString::GlyphString(const FontDescription& font, const std::wstring& text) : font_(font), text_(text) {
    Build();
}

GlyphString::GlyphString(const FontDescription& font, const std::wstring& text, std::vector<GlyphBitmap> glyphs)
    : font_(font), text_(text), glyphs_(std::move(glyphs)) {}

void GlyphString::Build() {
    glyphs_.clear();
    glyphs_.reserve(text_.size());
    for (wchar_t unit : text_) {
        GlyphBitmap glyph;
        glyph.Create(font_, static_cast<std::uint16_t>(unit));
        glyphs_.push_back(std::move(glyph));
    }
}

void GlyphString::Draw(PaintDevice* target, Point origin) {
    if (target == nullptr) return;
    DrawInRect(target, {origin.x, origin.y, target->Width(), target->Height()}, static_cast<int>(text_.size()));
}

int GlyphString::LayOut(Rect area, int maxCount, std::vector<Point>* pens) const {
    if (glyphs_.empty()) return 0;
    // The smallest of the three bounds the loop, so a negative maxCount gives 0 and neither the
    // text nor the glyphs are overrun.
    int n = std::max(0, std::min({maxCount, static_cast<int>(text_.size()), static_cast<int>(glyphs_.size())}));
    int lineHeight = 0;
    // Taken over all glyphs, also those past n, so every line has the same height.
    for (const GlyphBitmap& g : glyphs_) lineHeight = std::max(lineHeight, g.Height());
    Point pen = area.TopLeft();
    auto newLine = [&] {
        pen.y += lineHeight;
        pen.x = area.left;
    };
    // Fits the cell at the pen, on a new line when it must; false when it
    // fits on neither.
    auto place = [&](int width, int height) {
        // With an area 20 wide and advances of 8, pens fall at 0 and 8; the third cell would end
        // at 24 and wraps.
        if (area.Contains({pen.x, pen.y, pen.x + width, pen.y + height})) return true;
        newLine();
        return area.Contains({pen.x, pen.y, pen.x + width, pen.y + height});
    };
    for (int i = 0; i < n; ++i) {
        const GlyphBitmap& g = glyphs_[static_cast<size_t>(i)];
        std::uint16_t ch = g.Character();
        // The CR has already broken the line; the pen is still pushed to keep pens and glyphs in
        // step.
        if (ch == 0x000A && i > 0 && glyphs_[static_cast<size_t>(i - 1)].Character() == 0x000D) {
            if (pens) pens->push_back(pen);
            continue;
        }
        if (ch == 0x000D || ch == 0x000A) {
            if (pens) pens->push_back(pen);
            newLine();
            continue;
        }
        int width = ch == 0x0009 ? 8 * g.Advance() : g.Advance();
        if (!place(width, g.Height())) return i;
        if (pens) pens->push_back(pen);
        pen.x += width;
    }
    return n;
}

int GlyphString::DrawInRect(PaintDevice* target, Rect area, int maxCount) {
    std::vector<Point> pens;
    int handled = LayOut(area, maxCount, &pens);
    for (int i = 0; i < handled; ++i) {
        const GlyphBitmap& g = glyphs_[static_cast<size_t>(i)];
        std::uint16_t ch = g.Character();
        // Breaks and tabs have done their work in the layout.
        if (ch == 0x000A || ch == 0x000D || ch == 0x0009) continue;
        g.Draw(target, pens[static_cast<size_t>(i)], font_.colour, false);
    }
    return handled;
}

}  // namespace Marl::Graphics
