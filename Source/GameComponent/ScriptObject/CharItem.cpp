/*
 * Builds a glyph's cell from its bitmap and draws it where the layout has put it.
 */
#include "Source/GameComponent/ScriptObject/CharItem.h"

#include <utility>

namespace Vorn::GameComponent {

namespace {
constexpr std::uint16_t Tab = 0x0009;
constexpr std::uint16_t LineFeed = 0x000A;
constexpr std::uint16_t CarriageReturn = 0x000D;
}  // namespace

CharItem::CharItem(const Marl::Graphics::FontDescription& font, std::uint16_t character) : colour_(font.colour) {
    glyph_.Create(font, character);
    PlaceCell();
}

CharItem::CharItem(const Marl::Graphics::FontDescription& font, Marl::Graphics::GlyphBitmap glyph)
    : glyph_(std::move(glyph)), colour_(font.colour) {
    PlaceCell();
}

// Sizes the cell at the origin; a layout moves it later. A tab is eight advances wide: an advance
// of 6 gives 48.
void CharItem::PlaceCell() {
    double width = glyph_.Advance();
    if (glyph_.Character() == Tab) width *= 8;
    rect_ = {0.0, 0.0, width, static_cast<double>(glyph_.Height())};
}

bool CharItem::IsEmpty() const {
    return glyph_.Character() == 0 || glyph_.Advance() < 1 || glyph_.Height() < 1 || glyph_.Bits().Size() == 0;
}

// Tabs and line ends keep their cell in the layout but paint nothing. Positions are cut to whole
// pixels, and a null device is accepted because the owner may have no buffer yet.
void CharItem::DrawInto(Marl::Graphics::PaintDevice* device) {
    std::uint16_t c = glyph_.Character();
    if (device == nullptr || c == Tab || c == LineFeed || c == CarriageReturn) return;
    glyph_.Draw(device, {static_cast<int>(rect_.x), static_cast<int>(rect_.y)}, colour_, underline_);
}

}  // namespace Vorn::GameComponent
