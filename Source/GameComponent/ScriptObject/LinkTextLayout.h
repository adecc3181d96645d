#pragma once
#include "Source/GameComponent/ScriptObject/TextLayout.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::GameComponent {

// A clickable run: it changes its look while hovered or pressed and runs its
// code when pressed.
class LinkTextLayout : public TextLayout {
public:
    LinkTextLayout(const Marl::Graphics::FontDescription& normal, const Marl::Graphics::FontDescription& hover,
                   const Marl::Graphics::FontDescription& pressed, Interpreter::TokenList code,
                   const std::wstring& text);
    // Glyphs already rendered.
    LinkTextLayout(const Marl::Graphics::FontDescription& normal, const Marl::Graphics::FontDescription& hover,
                   const Marl::Graphics::FontDescription& pressed, Interpreter::TokenList code,
                   const std::wstring& text, std::vector<Marl::Graphics::GlyphBitmap> glyphs);

    int GetKind() const override { return KindLinkText; }
    void UpdateLayout() override;
    void DrawItems() override;
    bool HoverAt(Marl::Graphics::Vector2 point) override;
    bool PressAt(Marl::Graphics::Vector2 point) override;
    bool ReleaseAt(Marl::Graphics::Vector2 point) override;

    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    const Interpreter::TokenList& Code() const { return code_; }

private:
    void RunCode();

    Interpreter::TokenList code_;
    Marl::Graphics::FontDescription hoverFont_;
    Marl::Graphics::FontDescription pressedFont_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace Vorn::GameComponent
