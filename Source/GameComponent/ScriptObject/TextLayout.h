/*
 * Keeps a run of text with its font, its rectangle and a list of glyph items, and offers them to a
 * balloon through the BalloonLayout interface. Layout takes the pen and the line height by
 * reference, so one run can leave both where the next should go on. The drawing helper and the
 * glyph hit test are protected, which leaves them to derived kinds of run.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/GlyphBitmap.h"
#include "Source/GameComponent/ScriptObject/BalloonLayout.h"
#include "Source/GameComponent/ScriptObject/CharItem.h"

namespace Vorn::GameComponent {

// One run of typed text, one glyph per UTF-16 unit, rendered once.
class TextLayout : public BalloonLayout {
public:
    TextLayout(const Marl::Graphics::FontDescription& font, const std::wstring& text);
    // Glyphs already rendered, one per unit of the text.
    TextLayout(const Marl::Graphics::FontDescription& font, const std::wstring& text,
               std::vector<Marl::Graphics::GlyphBitmap> glyphs);

    int GetKind() const override { return KindText; }
    void SetRect(const LayoutRect& rect) override;
    LayoutRect GetRect() const override { return rect_; }
    bool IsEmpty() const override { return glyphs_.empty(); }
    int GlyphCount() const override { return static_cast<int>(glyphs_.size()); }

    void Layout(const LayoutRect& area, Marl::Graphics::Vector2& pen, double& lineHeight) override;
    void DrawItems() override;
    int Reveal(int n) override;
    BalloonItem* ItemAt(int index) const override;
    int CountGlyphs() const override { return GlyphCount(); }

    double MaxGlyphWidth() const;
    double MaxGlyphHeight() const;
    double MinGlyphWidth() const;
    double MinGlyphHeight() const;

    const Marl::Graphics::FontDescription& Font() const { return font_; }
    const std::wstring& Text() const { return text_; }

protected:
    void DrawLook(std::uint32_t colour, bool underline);
    // A visible glyph of the run lies under the point.
    bool HitsGlyph(Marl::Graphics::Vector2 point) const;

private:
    LayoutRect rect_;
    Marl::Graphics::FontDescription font_;
    std::wstring text_;
    // The run is the sole owner of its items, so it cannot be copied. IsEmpty and both glyph
    // counts read this list, not text_.
    std::vector<std::unique_ptr<CharItem>> glyphs_;
};

}  // namespace Vorn::GameComponent
