#pragma once
#include <cstdint>

#include "Framework/Gui/Widget.h"

namespace Marl::Gui {

// A widget shown as a per-pixel-alpha layered window: its back buffer holds
// premultiplied pixels, and the window takes its place, size and picture
// only at the next Repaint.
class LayeredWidget : public Widget {
public:
    LayeredWidget();
    ~LayeredWidget() override = default;

    std::wstring ClassName() const override { return L"LayeredWidget"; }
    void SetGeometry(const Marl::Graphics::Rect& rect) override;
    void Repaint() override;
    // The rectangle is the new screen geometry, not a dirty area.
    void RepaintRect(const Marl::Graphics::Rect& rect) override;
    void RepaintXYWH(int x, int y, int width, int height) override;
    void OnPaint(unsigned message, unsigned wParam, int lParam) override;

    std::uint8_t ConstantAlpha() const { return constantAlpha_; }

private:
    std::uint8_t constantAlpha_ = 255;
};

}  // namespace Marl::Gui
