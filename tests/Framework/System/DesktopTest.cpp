/*
 * Checks the desktop rectangle, the mouse button state and the waking of the display. The
 * rectangle is compared with live system metrics and also computed from fixed figures. Waking runs
 * against a fake that records the system calls.
 */
#include "Framework/System/Desktop.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/FakeSystemActions.h"

using namespace Marl::System;

namespace {

TEST(Desktop, RectStartsAtTheVirtualOriginAndHasTheScreensSize) {
    Marl::Graphics::Point origin = VirtualScreenOrigin();
    Marl::Graphics::Rect rect = DesktopRect();
    EXPECT_EQ(rect.left, origin.x);
    EXPECT_EQ(rect.top, origin.y);
    EXPECT_EQ(rect.right - rect.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(rect.bottom - rect.top, GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TEST(Desktop, MixedColourFormatsGiveThePrimarySizeAtTheVirtualOrigin) {
    // With equal colour formats the full size is added to the origin: -1280 + 3200 = 1920 and -200
    // + 1224 = 1024. Otherwise the primary size is used: -1280 + 1920 = 640 and -200 + 1080 = 880.
    struct Case {
        bool same;
        Marl::Graphics::Rect rect;
    } cases[] = {{true, {-1280, -200, 1920, 1024}}, {false, {-1280, -200, 640, 880}}};
    for (const Case& c : cases) {
        Marl::Graphics::Rect r = DesktopRectFrom({-1280, -200}, c.same, {3200, 1224}, {1920, 1080});
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
}

TEST(Desktop, NoButtonIsHeldOnAnIdleDesktop) {
    IsPrimaryButtonDown();  // clears the pressed-since-last-call bit
    EXPECT_FALSE(IsPrimaryButtonDown());
}

TEST(Desktop, WakeDisplaySendsAZeroMoveThenThePowerOnCommand) {
    // Must exist before WakeDisplay is called, so that the calls land in its list.
    TestSupport::FakeSystemActions actions;
    WakeDisplay();
    ASSERT_EQ(actions.calls.size(), 2u);
    ASSERT_EQ(actions.calls[0].kind, "input");
    ASSERT_EQ(actions.calls[0].inputs.size(), 1u);
    const INPUT& move = actions.calls[0].inputs[0];
    EXPECT_EQ(move.type, static_cast<DWORD>(INPUT_MOUSE));
    EXPECT_EQ(move.mi.dx, 0);
    EXPECT_EQ(move.mi.dy, 0);
    // Without the absolute flag the move is relative, so 0, 0 leaves the pointer where it is.
    EXPECT_EQ(move.mi.dwFlags, static_cast<DWORD>(MOUSEEVENTF_MOVE));
    EXPECT_EQ(actions.calls[1].kind, "broadcast");
    EXPECT_EQ(actions.calls[1].a, 0xF170u);
    EXPECT_EQ(actions.calls[1].b, -1);
}

}  // namespace
