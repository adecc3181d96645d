#pragma once
#include "Framework/Graphics/Geometry.h"

namespace Vorn::GameComponent {

// Scripts and the object tree count from the top-left corner of the virtual
// screen; window positions add the virtual screen's origin.
Marl::Graphics::Rect DesktopRectangle();
Marl::Graphics::Point DesktopCursorPosition();

// While it lives, every DesktopCursorPosition of the thread that made it
// answers the one reading it took: a frame asks once per character, and
// each reading is a round trip to the window system. Other threads read
// afresh.
class HeldCursorPosition {
public:
    HeldCursorPosition();
    ~HeldCursorPosition();
    HeldCursorPosition(const HeldCursorPosition&) = delete;
    HeldCursorPosition& operator=(const HeldCursorPosition&) = delete;

private:
    Marl::Graphics::Point point_;
    const Marl::Graphics::Point* previous_;
};

}  // namespace Vorn::GameComponent
