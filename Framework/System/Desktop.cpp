/*
 * Reads screen and mouse state from Windows and wakes the display. DesktopRect collects the system
 * metrics and leaves the choice between them to DesktopRectFrom, which works on plain numbers;
 * button state and synthetic input go through Actions().
 */
#include "Framework/System/Desktop.h"

#include <windows.h>

#include "Framework/System/SystemActions.h"

namespace Marl::System {

Marl::Graphics::Point VirtualScreenOrigin() {
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
}

Marl::Graphics::Rect DesktopRectFrom(Marl::Graphics::Point origin, bool sameDisplayFormat,
                                     Marl::Graphics::Point virtualSize, Marl::Graphics::Point screenSize) {
    // The origin is the same in both cases. With origin (-1920, 0), virtual size 3840 x 1080 and
    // screen size 1920 x 1080, the right edge is 1920 for equal formats and 0 for differing ones.
    Marl::Graphics::Point size = sameDisplayFormat ? virtualSize : screenSize;
    return {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

Marl::Graphics::Rect DesktopRect() {
    return DesktopRectFrom(VirtualScreenOrigin(), GetSystemMetrics(SM_SAMEDISPLAYFORMAT) != 0,
                           {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)},
                           {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

Marl::Graphics::Point CursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

bool IsPrimaryButtonDown() { return Actions().PrimaryButtonDown(); }

void WakeDisplay() {
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Without the absolute flag the move is relative, and its distances are still zero, so the
    // pointer stays where it is.
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    Actions().SendInput(&move, 1);
    Actions().BroadcastSystemCommand(SC_MONITORPOWER, -1);
}

}  // namespace Marl::System
