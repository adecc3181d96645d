#pragma once
#include <string>
#include <vector>

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/GlyphBitmap.h"

namespace Marl::Graphics {

// A run of glyphs laid out in a rectangle: CR, LF and CR LF break lines,
// a tab takes eight of its advances, and a glyph that does not fit starts a
// new line.
class GlyphString {
public:
    GlyphString(const FontDescription& font, const std::wstring& text);
    // Glyphs already made, one per UTF-16 unit of the text.
    GlyphString(const FontDescription& font, const std::wstring& text, std::vector<GlyphBitmap> glyphs);

    // Discards the glyphs and renders one per UTF-16 unit.
    void Build();
    // Draws everything that fits between origin and the target's bottom-right.
    void Draw(PaintDevice* target, Point origin);
    // Draws at most maxCount glyphs inside area; answers how many were
    // handled before one did not fit even at the start of a new line.
    int DrawInRect(PaintDevice* target, Rect area, int maxCount);
    // The same layout without drawing: the pen position of each glyph handled.
    int LayOut(Rect area, int maxCount, std::vector<Point>* pens) const;

    const std::vector<GlyphBitmap>& Glyphs() const { return glyphs_; }
    const std::wstring& Text() const { return text_; }

private:
    FontDescription font_;
    std::wstring text_;
    std::vector<GlyphBitmap> glyphs_;
};

}  // namespace Marl::Graphics
