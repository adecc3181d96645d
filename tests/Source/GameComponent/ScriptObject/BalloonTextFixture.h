/*
 * Builds text with predictable measurements and stands in for the view and the balloon that show
 * it. The glyph helpers make characters of equal size without a real font, and Run joins them with
 * a plain font into a TextLayout. FakeOwner gives the text a buffer whose ink can be counted and
 * counts the calls it receives. FakeBalloon borrows such an owner for its buffer but records stale
 * marks and transitions itself.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/GlyphBitmap.h"
#include "Source/GameComponent/BalloonTransition.h"
#include "Source/GameComponent/ScriptObject/BalloonTextOwner.h"
#include "Source/GameComponent/ScriptObject/LinkTextLayout.h"
#include "Source/GameComponent/ScriptObject/TextLayerBalloon.h"
#include "Source/GameComponent/ScriptObject/TextLayout.h"

namespace BalloonTextTest {

// A glyph of fixed metrics whose box fills its whole cell with full ink;
// blanks and control characters get no bits, as real fonts give them.
inline Marl::Graphics::GlyphBitmap SolidGlyph(wchar_t ch, int advance, int height) {
    Marl::IO::ByteBuffer bits;
    Marl::Graphics::Rect box{};
    // A space and everything below it keep an empty box and no bits, but still get their advance.
    if (ch > L' ') {
        // A row can be longer than the advance because of padding, so the buffer is sized by the
        // stride and the loop fills the padding too.
        int stride = Marl::Graphics::GlyphBitmap::RowBytes(Marl::Graphics::GlyphFormatGray8, advance);
        bits.Resize(stride * height);
        // Full ink in this format is 64, not 255.
        for (int i = 0; i < stride * height; ++i) bits.Data()[i] = 64;
        box = {0, 0, advance, height};
    }
    return Marl::Graphics::GlyphBitmap(static_cast<std::uint16_t>(ch), Marl::Graphics::GlyphFormatGray8, advance,
                                       height, box, std::move(bits));
}

// Makes one glyph per character, blanks included, so glyph i belongs to character i of the text.
inline std::vector<Marl::Graphics::GlyphBitmap> SolidGlyphs(const std::wstring& text, int advance, int height) {
    std::vector<Marl::Graphics::GlyphBitmap> glyphs;
    for (wchar_t c : text) glyphs.push_back(SolidGlyph(c, advance, height));
    return glyphs;
}

// The default colour is opaque black; an alpha of 0 would leave no ink for InkedPixels to count.
inline Marl::Graphics::FontDescription PlainFont(std::uint32_t colour = 0xff000000u) {
    Marl::Graphics::FontDescription font;
    font.colour = colour;
    return font;
}

// The text and its glyphs are built from the same string, which keeps their counts equal. The
// caller owns the result.
inline std::unique_ptr<Vorn::GameComponent::TextLayout> Run(const std::wstring& text, int advance, int height,
                                                           std::uint32_t colour = 0xff000000u) {
    return std::make_unique<Vorn::GameComponent::TextLayout>(PlainFont(colour), text,
                                                             SolidGlyphs(text, advance, height));
}

// A view stand-in that records what the text tree asks of it.
class FakeOwner : public Vorn::GameComponent::BalloonTextOwner {
public:
    // A size of 0 or less becomes 1, so the buffer has at least one pixel even when a test does
    // not care about drawing.
    FakeOwner(int width = 0, int height = 0) : buffer(width > 0 ? width : 1, height > 0 ? height : 1) {}

    Marl::Graphics::PaintDevice* GetTextBuffer() override { return &buffer; }
    void MarkContentStale() override { ++staleMarks; }
    void ShowLinkCursor() override { ++handCursors; }
    Marl::Graphics::Vector2 CursorInContent() const override { return cursor; }
    Vorn::Interpreter::ScriptEngine* LinkEngine() override { return engine; }

    // The position is not checked; it must lie inside the buffer.
    std::uint32_t Pixel(int x, int y) const { return buffer.Pixels()[y * buffer.Width() + x]; }
    int InkedPixels() const {
        int n = 0;
        // Looks at the alpha byte only, so black text counts as ink while untouched pixels do not.
        for (int i = 0; i < buffer.Width() * buffer.Height(); ++i) n += (buffer.Pixels()[i] >> 24) != 0;
        return n;
    }

    Marl::Graphics::BufferedImage buffer;
    int staleMarks = 0;
    int handCursors = 0;
    Marl::Graphics::Vector2 cursor{-1000, -1000};
    // Null until a test supplies one; the owner does not own it.
    Vorn::Interpreter::ScriptEngine* engine = nullptr;
};

// A balloon stand-in for text layers: a draw buffer, stale marks and the
// pushed transitions.
class FakeBalloon : public Vorn::GameComponent::TextLayerBalloon {
public:
    FakeBalloon() : owner(240, 60) {}
    Marl::Graphics::PaintDevice* GetTextBuffer() override { return owner.GetTextBuffer(); }
    // Counted here and not in owner, whose own staleMarks does not change through this call.
    void MarkContentStale() override { ++staleMarks; }
    void ShowLinkCursor() override {}
    Marl::Graphics::Vector2 CursorInContent() const override { return {-1000, -1000}; }
    Vorn::Interpreter::ScriptEngine* LinkEngine() override { return nullptr; }
    void PushTransition(const Vorn::GameComponent::BalloonTransition& t) override { pushed.push_back(t); }

    FakeOwner owner;
    int staleMarks = 0;
    std::vector<Vorn::GameComponent::BalloonTransition> pushed;
};

}  // namespace BalloonTextTest
