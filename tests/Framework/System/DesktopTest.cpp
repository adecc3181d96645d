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

TEST(Desktop, NoButtonIsHeldOnAnIdleDesktop) {
    IsPrimaryButtonDown();  // clears the pressed-since-last-call bit
    EXPECT_FALSE(IsPrimaryButtonDown());
}

TEST(Desktop, WakeDisplaySendsAZeroMoveThenThePowerOnCommand) {
    TestSupport::FakeSystemActions actions;
    WakeDisplay();
    ASSERT_EQ(actions.calls.size(), 2u);
    ASSERT_EQ(actions.calls[0].kind, "input");
    ASSERT_EQ(actions.calls[0].inputs.size(), 1u);
    const INPUT& move = actions.calls[0].inputs[0];
    EXPECT_EQ(move.type, static_cast<DWORD>(INPUT_MOUSE));
    EXPECT_EQ(move.mi.dx, 0);
    EXPECT_EQ(move.mi.dy, 0);
    EXPECT_EQ(move.mi.dwFlags, static_cast<DWORD>(MOUSEEVENTF_MOVE));
    EXPECT_EQ(actions.calls[1].kind, "broadcast");
    EXPECT_EQ(actions.calls[1].a, 0xF170u);
    EXPECT_EQ(actions.calls[1].b, -1);
}

}  // namespace
