#include "Framework/System/Desktop.h"

#include <windows.h>

#include "Framework/System/SystemActions.h"

namespace Marl::System {

Marl::Graphics::Point VirtualScreenOrigin() {
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
}

Marl::Graphics::Rect DesktopRect() {
    Marl::Graphics::Point origin = VirtualScreenOrigin();
    bool same = GetSystemMetrics(SM_SAMEDISPLAYFORMAT) != 0;
    int width = GetSystemMetrics(same ? SM_CXVIRTUALSCREEN : SM_CXSCREEN);
    int height = GetSystemMetrics(same ? SM_CYVIRTUALSCREEN : SM_CYSCREEN);
    return {origin.x, origin.y, origin.x + width, origin.y + height};
}

Marl::Graphics::Point CursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

bool IsPrimaryButtonDown() {
    int button = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    return GetAsyncKeyState(button) != 0;
}

void WakeDisplay() {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    Actions().SendInput(&move, 1);
    Actions().BroadcastSystemCommand(SC_MONITORPOWER, -1);
}

}  // namespace Marl::System
