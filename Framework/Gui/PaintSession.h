#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/Geometry.h"

namespace Marl::Gui {

// One WM_PAINT pass of a window drawn with GDI text on the button face:
// begins the paint with the font selected and the paint area filled, and
// ends it (the stock system font selected back) when the object goes.
class PaintSession {
public:
    PaintSession(HWND window, HFONT font);
    ~PaintSession();
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;

    // The text's rectangle when drawn at (left, top).
    Marl::Graphics::Rect Measure(const std::wstring& text, int left, int top) const;
    // Draws the text within rect, centred or left aligned.
    void Draw(const std::wstring& text, Marl::Graphics::Rect rect, bool centred) const;
    // Copies size pixels of the buffer's top-left corner to destination.
    void Blit(const Marl::Graphics::BufferedImage& buffer, Marl::Graphics::Point destination,
              Marl::Graphics::Point size) const;

    // The button-face colour as opaque 0xAARRGGBB.
    static std::uint32_t ButtonFaceColour();

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

}  // namespace Marl::Gui
