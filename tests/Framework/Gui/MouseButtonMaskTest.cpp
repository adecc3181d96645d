/*
 * Checks, row by row, which button bit MouseButtonMask derives from a mouse message and its
 * wParam.
 */
#include "Framework/Gui/MouseButtonMask.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    unsigned message;
    unsigned wParam;
    int mask;
};

TEST(MouseButtonMask, EachButtonMessageGivesItsButtonBit) {
    // For X buttons the high word of wParam names the button: 0x00010000 gives MK_XBUTTON1 and
    // 0x00020000 gives MK_XBUTTON2, which is 64. Other high words, and messages that are not
    // button events, give 65. A move with MK_LBUTTON held also gives 65, so held buttons do not
    // count.
    const MaskCase cases[] = {
        {WM_LBUTTONDOWN, 0, MK_LBUTTON},
        {WM_LBUTTONUP, 0, MK_LBUTTON},
        {WM_LBUTTONDBLCLK, 0, MK_LBUTTON},
        {WM_RBUTTONDOWN, 0, MK_RBUTTON},
        {WM_RBUTTONUP, 0, MK_RBUTTON},
        {WM_RBUTTONDBLCLK, 0, MK_RBUTTON},
        {WM_MBUTTONDOWN, 0, MK_MBUTTON},
        {WM_MBUTTONUP, 0, MK_MBUTTON},
        {WM_MBUTTONDBLCLK, 0, MK_MBUTTON},
        {WM_XBUTTONDOWN, 0x00010000, MK_XBUTTON1},
        {WM_XBUTTONUP, 0x00010000, MK_XBUTTON1},
        {WM_XBUTTONDBLCLK, 0x00020000, MK_XBUTTON2},
        {WM_XBUTTONDOWN, 0x00020000, 64},
        {WM_XBUTTONDOWN, 0x00030000, 65},
        {WM_XBUTTONUP, 0, 65},
        {WM_MOUSEWHEEL, 0x00780000, 65},
        {WM_MOUSEMOVE, MK_LBUTTON, 65},
        {WM_KEYDOWN, 0, 65},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(Marl::Gui::MouseButtonMask(c.message, c.wParam), c.mask)
            << "message 0x" << std::hex << c.message << " wParam 0x" << c.wParam;
    }
}

}  // namespace
