/*
 * Maps the press, release and double-click messages of a button to one MK_ bit, so that a press
 * and its release give the same value.
 */
#include "Framework/Gui/MouseButtonMask.h"

#include <windows.h>

namespace Marl::Gui {

int MouseButtonMask(unsigned message, unsigned wParam) {
    constexpr int none = 65;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return MK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return MK_RBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return MK_MBUTTON;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
    case WM_XBUTTONDBLCLK:
        // Both side buttons share these messages; the high word tells them apart.
        if (HIWORD(wParam) == XBUTTON1) return MK_XBUTTON1;
        if (HIWORD(wParam) == XBUTTON2) return MK_XBUTTON2;
        return none;
    default: return none;
    }
}

}  // namespace Marl::Gui
