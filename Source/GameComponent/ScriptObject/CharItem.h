/*
 * Holds one rendered glyph with its cell, colour and underline as a leaf of the text tree. The
 * cell's size is fixed at construction, and the enclosing layout then moves it into place. Colour
 * and underline are used only at drawing, so changing them needs no new layout.
 */
#pragma once
#include <cstdint>

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/GlyphBitmap.h"
#include "Source/GameComponent/ScriptObject/BalloonItem.h"

namespace Vorn::GameComponent {

// One glyph of a text run.
class CharItem : public BalloonItem {
public:
    CharItem(const Marl::Graphics::FontDescription& font, std::uint16_t character);
    // A glyph already rendered.
    CharItem(const Marl::Graphics::FontDescription& font, Marl::Graphics::GlyphBitmap glyph);

    int GetKind() const override { return KindChar; }
    // Replaces size as well as position, so a caller that only moves the glyph must pass its width
    // and height back, as BoxLayout does.
    void SetRect(const LayoutRect& rect) override { rect_ = rect; }
    LayoutRect GetRect() const override { return rect_; }
    bool IsEmpty() const override;
    int GlyphCount() const override { return 1; }
    void DrawInto(Marl::Graphics::PaintDevice* device) override;

    const Marl::Graphics::GlyphBitmap& Glyph() const { return glyph_; }
    std::uint32_t Colour() const { return colour_; }
    void SetColour(std::uint32_t colour) { colour_ = colour; }
    bool Underline() const { return underline_; }
    void SetUnderline(bool underline) { underline_ = underline; }

private:
    void PlaceCell();

    Marl::Graphics::GlyphBitmap glyph_;
    LayoutRect rect_;
    // Starts as the font's colour and may then differ from it.
    std::uint32_t colour_;
    bool underline_ = false;
};

}  // namespace Vorn::GameComponent
