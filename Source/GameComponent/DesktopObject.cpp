/*
 * Creates the tree's root on first use and gives it the desktop rectangle, with the edges
 * converted to a width and height.
 */
#include "Source/GameComponent/DesktopObject.h"

#include "Source/GameComponent/DesktopCoordinates.h"

namespace Vorn::GameComponent {

DesktopObject::DesktopObject() {
    Marl::Graphics::Rect r = DesktopRectangle();
    SetRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

DesktopObject& DesktopObject::Instance() {
    static DesktopObject desktop;
    return desktop;
}

}  // namespace Vorn::GameComponent
