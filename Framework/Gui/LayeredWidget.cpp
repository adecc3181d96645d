#include "Framework/Gui/LayeredWidget.h"

#include "Framework/Gui/LayeredWindow.h"

#include <algorithm>

namespace Marl::Gui {

LayeredWidget::LayeredWidget() : Widget(new LayeredWindow()) {}

void LayeredWidget::SetGeometry(const Marl::Graphics::Rect& rect) {
    StoreGeometry(rect);
    GrowBackBuffer();
}

void LayeredWidget::Repaint() {
    if (!backBuffer_) return;
    POINT destination{left_, top_};
    // The system refuses an empty layered window.
    SIZE size{std::max(Width(), 1), std::max(Height(), 1)};
    // Place and size travel only when they differ from the window's own:
    // each costs the system a window move on top of the picture.
    RECT window{};
    const bool known = GetWindowRect(Handle(), &window) != 0;
    const bool moved = !known || window.left != destination.x || window.top != destination.y;
    const bool resized = !known || window.right - window.left != size.cx || window.bottom - window.top != size.cy;
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, constantAlpha_, AC_SRC_ALPHA};
    // A failed update leaves the window as it is: destroying it here would,
    // on the thread that owns it, end the program through the default
    // destroy event (and from the frame thread it cannot be destroyed).
    UpdateLayeredWindow(Handle(), nullptr, moved ? &destination : nullptr, resized ? &size : nullptr,
                        backBuffer_->MemoryDc(), &source, 0, &blend, ULW_ALPHA);
}

void LayeredWidget::OnPaint(unsigned message, unsigned wParam, int lParam) {
    // The picture lives in the layered window itself; a paint request only
    // needs validating, or it comes again.
    PAINTSTRUCT paint{};
    BeginPaint(Handle(), &paint);
    EndPaint(Handle(), &paint);
    Widget::OnPaint(message, wParam, lParam);
}

void LayeredWidget::RepaintRect(const Marl::Graphics::Rect& rect) {
    SetGeometry(rect);
    Repaint();
}

void LayeredWidget::RepaintXYWH(int x, int y, int width, int height) {
    SetGeometryXYWH(x, y, width, height);
    Repaint();
}

}  // namespace Marl::Gui
