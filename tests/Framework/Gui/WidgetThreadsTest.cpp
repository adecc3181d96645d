#include <windows.h>

#include <functional>

#include <gtest/gtest.h>

#include "Framework/Gui/LayeredWidget.h"
#include "MessagePump.h"
#include "ScreenCapture.h"

namespace {

using Marl::Gui::LayeredWidget;

// Runs work on a second thread, as the frame thread's draw pass does, while
// this thread pumps the messages Win32 carries over to the window's owner.
void OnFrameThread(const std::function<void()>& work) { GuiTest::RunWhileDraining(work, 5); }

TEST(LayeredWidgetThreads, FrameThreadMovesShowsAndRepaints) {
    LayeredWidget widget;
    Marl::Graphics::BufferedImage* buffer = widget.BackBuffer();
    OnFrameThread([&] {
        widget.SetGeometryXYWH(600, 300, 8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) buffer->Pixels()[y * buffer->Width() + x] = 0xFFFF00FF;
        widget.GetWindow()->SetZOrderFlags(SWP_NOACTIVATE);
        ShowWindow(widget.Handle(), SW_SHOWNOACTIVATE);
        widget.Repaint();
    });
    RECT r{};
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.left, 600);
    EXPECT_EQ(r.top, 300);
    EXPECT_EQ(r.right - r.left, 8);
    // The point lies 4 pixels inside the 8 x 8 widget at (600, 300).
    EXPECT_TRUE(GuiTest::EventuallyTrue([] { return GuiTest::ScreenPixel(604, 304) == 0xFF00FF; }));
}

TEST(LayeredWidgetThreads, FailedUpdateOnTheFrameThreadKeepsTheWindow) {
    GuiTest::DrainMessages();
    LayeredWidget widget;
    HWND h = widget.Handle();
    // UpdateLayeredWindow fails on a window without this style.
    SetWindowLongW(h, GWL_EXSTYLE, GetWindowLongW(h, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    OnFrameThread([&] { widget.RepaintXYWH(20, 20, 4, 4); });
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(widget.Handle(), h);
    EXPECT_EQ(GuiTest::DrainMessages(), std::nullopt);
}

}  // namespace
