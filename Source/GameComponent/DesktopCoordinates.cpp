/*
 * Converts system screen positions to coordinates that start at the virtual screen's corner, and
 * can hold one cursor reading for a thread.
 */
#include "Source/GameComponent/DesktopCoordinates.h"

#include "Framework/System/Desktop.h"

namespace Vorn::GameComponent {

Marl::Graphics::Rect DesktopRectangle() {
    Marl::Graphics::Rect r = Marl::System::DesktopRect();
    Marl::Graphics::Point origin = Marl::System::VirtualScreenOrigin();
    // With the origin at x = -1920, a left edge of -1920 becomes 0 and a right edge of 1920
    // becomes 3840.
    return {r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
}

namespace {

thread_local const Marl::Graphics::Point* heldCursor = nullptr;

Marl::Graphics::Point ReadCursorPosition() {
    Marl::Graphics::Point p = Marl::System::CursorPosition();
    Marl::Graphics::Point origin = Marl::System::VirtualScreenOrigin();
    return {p.x - origin.x, p.y - origin.y};
}

}  // namespace

Marl::Graphics::Point DesktopCursorPosition() { return heldCursor != nullptr ? *heldCursor : ReadCursorPosition(); }

// Takes a fresh reading even inside another holder, whose pointer is kept for the destructor to
// restore; holders must therefore end in reverse order.
HeldCursorPosition::HeldCursorPosition() : point_(ReadCursorPosition()), previous_(heldCursor) { heldCursor = &point_; }

HeldCursorPosition::~HeldCursorPosition() { heldCursor = previous_; }

}  // namespace Vorn::GameComponent
