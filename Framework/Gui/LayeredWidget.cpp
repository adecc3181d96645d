#include "Framework/Gui/LayeredWidget.h"

#include "Framework/Gui/LayeredWindow.h"

namespace Marl::Gui {

LayeredWidget::LayeredWidget() : Widget(new LayeredWindow()) {}

void LayeredWidget::SetGeometry(const Marl::Graphics::Rect& rect) {
    StoreGeometry(rect);
    GrowBackBuffer();
}

void LayeredWidget::Repaint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Handle(), &paint);
    if (backBuffer_) {
        POINT destination{left_, top_};
        // The system refuses an empty layered window.
        SIZE size{Width() < 2 ? 1 : Width(), Height() < 2 ? 1 : Height()};
        POINT source{0, 0};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, constantAlpha_, AC_SRC_ALPHA};
        // A failed update leaves the window as it is: destroying it here would,
        // on the thread that owns it, end the program through the default
        // destroy event (and from the frame thread it cannot be destroyed).
        UpdateLayeredWindow(Handle(), dc, &destination, &size, backBuffer_->MemoryDc(), &source, 0, &blend,
                            ULW_ALPHA);
    }
    EndPaint(Handle(), &paint);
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
