#include "Source/GameComponent/ScriptObject/LinkTextLayout.h"

#include <utility>

#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::GameComponent {

LinkTextLayout::LinkTextLayout(const Marl::Graphics::FontDescription& normal,
                               const Marl::Graphics::FontDescription& hover,
                               const Marl::Graphics::FontDescription& pressed, Interpreter::TokenList code,
                               const std::wstring& text)
    : TextLayout(normal, text), code_(std::move(code)), hoverFont_(hover), pressedFont_(pressed) {}

LinkTextLayout::LinkTextLayout(const Marl::Graphics::FontDescription& normal,
                               const Marl::Graphics::FontDescription& hover,
                               const Marl::Graphics::FontDescription& pressed, Interpreter::TokenList code,
                               const std::wstring& text, std::vector<Marl::Graphics::GlyphBitmap> glyphs)
    : TextLayout(normal, text, std::move(glyphs)), code_(std::move(code)), hoverFont_(hover), pressedFont_(pressed) {}

void LinkTextLayout::UpdateLayout() {
    BalloonTextOwner* owner = GetOwner();
    if (!hovered_ || owner == nullptr) return;
    Marl::Graphics::Vector2 p = owner->CursorInContent();
    if (RectContainsPoint(GetRect(), p.x, p.y)) return;
    owner->MarkContentStale();
    hovered_ = false;
}

void LinkTextLayout::DrawItems() {
    const Marl::Graphics::FontDescription& look = pressed_ ? pressedFont_ : hovered_ ? hoverFont_ : Font();
    DrawLook(look.colour, look.font.lfUnderline != 0);
}

bool LinkTextLayout::HoverAt(Marl::Graphics::Vector2 point) {
    if (!HitsGlyph(point)) return false;
    if (BalloonTextOwner* owner = GetOwner()) {
        owner->ShowLinkCursor();
        owner->MarkContentStale();
    }
    hovered_ = true;
    return true;
}

bool LinkTextLayout::PressAt(Marl::Graphics::Vector2 point) {
    if (!HitsGlyph(point)) return false;
    if (BalloonTextOwner* owner = GetOwner()) owner->MarkContentStale();
    RunCode();
    pressed_ = true;
    return true;
}

bool LinkTextLayout::ReleaseAt(Marl::Graphics::Vector2 point) {
    if (!IsVisible()) return false;
    if (BalloonTextOwner* owner = GetOwner()) owner->MarkContentStale();
    pressed_ = false;
    return true;
}

void LinkTextLayout::RunCode() {
    BalloonTextOwner* owner = GetOwner();
    Interpreter::ScriptEngine* engine = owner != nullptr ? owner->LinkEngine() : nullptr;
    if (engine == nullptr) return;
    engine->EvaluateSetting(code_, false);
}

}  // namespace Vorn::GameComponent
