/*
 * Holds a run of text as one item per glyph, places the glyphs in lines, and shows, draws and
 * hit-tests them. Layout comes first: it sets each cell and the run's rectangle, which Reveal and
 * HitsGlyph then rely on. Drawing and hit tests skip glyphs that Reveal has not made visible.
 */
#include "Source/GameComponent/ScriptObject/TextLayout.h"

#include <algorithm>
#include <utility>

namespace Vorn::GameComponent {

namespace {
constexpr wchar_t LineFeed = 0x000A;
constexpr wchar_t CarriageReturn = 0x000D;
bool IsUnderline(const Marl::Graphics::FontDescription& font) { return font.font.lfUnderline != 0; }
}  // namespace

TextLayout::TextLayout(const Marl::Graphics::FontDescription& font, const std::wstring& text)
    : font_(font), text_(text) {
    glyphs_.reserve(text.size());
    // One glyph per code unit, line break characters included, so these count in the reveal too.
    for (wchar_t unit : text) glyphs_.push_back(std::make_unique<CharItem>(font_, static_cast<std::uint16_t>(unit)));
}

TextLayout::TextLayout(const Marl::Graphics::FontDescription& font, const std::wstring& text,
                       std::vector<Marl::Graphics::GlyphBitmap> glyphs)
    : font_(font), text_(text) {
    glyphs_.reserve(glyphs.size());
    for (auto& glyph : glyphs) glyphs_.push_back(std::make_unique<CharItem>(font_, std::move(glyph)));
}

void TextLayout::SetRect(const LayoutRect& rect) {
    rect_ = rect;
    MarkNeedsLayout();
}

// The pen and line height belong to the caller and are carried on, so a following run can continue
// on the same line.
void TextLayout::Layout(const LayoutRect& area, Marl::Graphics::Vector2& pen, double& lineHeight) {
    double runHeight = MaxGlyphHeight();
    LayoutRect bounds;
    wchar_t previous = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        CharItem& glyph = *glyphs_[i];
        LayoutRect cell = glyph.GetRect();
        lineHeight = std::max(lineHeight, runHeight);
        // With the area from 10 to 110, a cell of 20 at pen 95 would end at 115 and wraps; one
        // ending exactly at 110 stays. A glyph wider than the area is placed after a single break.
        if (pen.x + cell.width > area.x + area.width) BreakLine(area, pen, lineHeight);
        cell.x = pen.x;
        cell.y = pen.y;
        glyph.SetRect(cell);
        bounds.Unite(cell);
        pen.x += cell.width;
        wchar_t c = static_cast<wchar_t>(glyph.Glyph().Character());
        // CR LF in one run is a single break.
        if (c == CarriageReturn || (c == LineFeed && !(i > 0 && previous == CarriageReturn)))
            BreakLine(area, pen, lineHeight);
        previous = c;
    }
    // Clipping to the area makes Reveal leave out glyphs that did not fit.
    bounds.Intersect(area);
    rect_ = bounds;
    ClearNeedsLayout();
}

void TextLayout::DrawLook(std::uint32_t colour, bool underline) {
    Marl::Graphics::PaintDevice* buffer = OwnerBuffer();
    for (auto& glyph : glyphs_) {
        if (!glyph->IsVisible()) continue;
        glyph->SetColour(colour);
        glyph->SetUnderline(underline);
        glyph->DrawInto(buffer);
    }
}

void TextLayout::DrawItems() { DrawLook(font_.colour, IsUnderline(font_)); }

int TextLayout::Reveal(int n) {
    int left = n;
    for (auto& glyph : glyphs_) {
        // A glyph outside the rectangle is hidden without using up the count. Asked for 5 with
        // only 3 fitting, the run returns 3, leaving 2 for another run.
        bool show = left > 0 && rect_.Contains(glyph->GetRect());
        glyph->SetVisible(show);
        if (show) --left;
    }
    return n - left;
}

BalloonItem* TextLayout::ItemAt(int index) const {
    if (index < 0 || index >= GlyphCount()) return nullptr;
    return glyphs_[index].get();
}

bool TextLayout::HitsGlyph(Marl::Graphics::Vector2 point) const {
    if (!IsVisible() || !RectContainsPoint(rect_, point.x, point.y)) return false;
    // The run's rectangle also spans the empty ends of its lines, so a hit needs a visible glyph's
    // own cell.
    for (const auto& glyph : glyphs_)
        if (glyph->IsVisible() && RectContainsPoint(glyph->GetRect(), point.x, point.y)) return true;
    return false;
}

double TextLayout::MaxGlyphWidth() const {
    double m = 0.0;
    for (const auto& g : glyphs_) m = std::max(m, g->GetRect().width);
    return m;
}

double TextLayout::MaxGlyphHeight() const {
    double m = 0.0;
    for (const auto& g : glyphs_) m = std::max(m, g->GetRect().height);
    return m;
}

double TextLayout::MinGlyphWidth() const {
    // Without this an empty run would report the huge starting value as its minimum.
    if (glyphs_.empty()) return 0.0;
    double m = 2147483647.0;
    for (const auto& g : glyphs_) m = std::min(m, g->GetRect().width);
    return m;
}

double TextLayout::MinGlyphHeight() const {
    if (glyphs_.empty()) return 0.0;
    double m = 2147483647.0;
    for (const auto& g : glyphs_) m = std::min(m, g->GetRect().height);
    return m;
}

}  // namespace Vorn::GameComponent
