/*
 * Brackets one window paint: the constructor opens the device context and fills its background,
 * the drawing methods work on that context, and the destructor closes it. Without a context the
 * drawing steps are skipped.
 */
#include "Framework/Gui/PaintSession.h"

namespace Marl::Gui {

PaintSession::PaintSession(HWND window, HFONT font) : window_(window) {
    dc_ = BeginPaint(window, &paint_);
    if (dc_ == nullptr) return;
    if (font != nullptr) SelectObject(dc_, font);
    SetBkColor(dc_, GetSysColor(COLOR_BTNFACE));
    FillRect(dc_, &paint_.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
}

PaintSession::~PaintSession() {
    if (dc_ == nullptr) return;
    // Takes the caller's font out of the context before the context is handed back, since a font
    // still selected cannot be deleted.
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    EndPaint(window_, &paint_);
}

Marl::Graphics::Rect PaintSession::Measure(const std::wstring& text, int left, int top) const {
    // Starting from an empty rectangle leaves just the text's size in r: 80 by 16 at (10, 20)
    // gives {10, 20, 90, 36}.
    RECT r{};
    if (dc_ != nullptr) DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT);
    return {left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
}

void PaintSession::Draw(const std::wstring& text, Marl::Graphics::Rect rect, bool centred) const {
    if (dc_ == nullptr) return;
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &r, centred ? DT_CENTER : DT_LEFT);
}

void PaintSession::Blit(const Marl::Graphics::BufferedImage& buffer, Marl::Graphics::Point destination,
                        Marl::Graphics::Point size) const {
    if (dc_ == nullptr || buffer.MemoryDc() == nullptr) return;
    BitBlt(dc_, destination.x, destination.y, size.x, size.y, buffer.MemoryDc(), 0, 0, SRCCOPY | CAPTUREBLT);
}

std::uint32_t PaintSession::ButtonFaceColour() {
    const COLORREF c = GetSysColor(COLOR_BTNFACE);
    // COLORREF keeps red in its low byte, so red and blue trade places: 0x00030201 becomes
    // 0xFF010203.
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace Marl::Gui
