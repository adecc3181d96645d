/*
 * Checks that widgets keep their picture in a back buffer and bring it to the screen, by
 * UpdateLayeredWindow's rules for a layered widget and by painting for a plain one. Tests draw
 * with Fill, trigger a repaint or a paint message, and then read the window rectangle or actual
 * screen pixels. Geometry set on a layered widget reaches its window at the next repaint.
 */
#include "Framework/Gui/LayeredWidget.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "MessagePump.h"
#include "ScreenCapture.h"

namespace {

using Marl::Gui::LayeredWidget;
using Marl::Gui::Widget;

// Writes straight into the buffer, so nothing appears until a repaint. The right and bottom edges
// are excluded. Rows are a buffer width apart, not a widget width: 512 for a 64-pixel widget.
// Nothing is clipped, so r has to lie inside the buffer.
void Fill(Widget& widget, const Marl::Graphics::Rect& r, std::uint32_t pixel) {
    Marl::Graphics::BufferedImage* buffer = widget.BackBuffer();
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) buffer->Pixels()[y * buffer->Width() + x] = pixel;
    }
}

TEST(LayeredWidget, IsALayeredToolWindow) {
    LayeredWidget widget;
    EXPECT_EQ(widget.ClassName(), L"LayeredWidget");
    EXPECT_EQ(widget.GetWindow()->ClassName(), L"LayeredWindow");
    LONG exStyle = GetWindowLongW(widget.Handle(), GWL_EXSTYLE);
    EXPECT_EQ(exStyle & (WS_EX_LAYERED | WS_EX_TOOLWINDOW), WS_EX_LAYERED | WS_EX_TOOLWINDOW);
    EXPECT_EQ(Marl::Gui::WindowText(widget.Handle()), L"LayeredWindow");
    EXPECT_EQ(widget.ConstantAlpha(), 255);
}

TEST(LayeredWidget, BackBufferStartsAt512AndOnlyGrows) {
    LayeredWidget layered;
    Widget plain;
    // Both kinds of widget have to follow the same growth rule.
    for (Widget* widget : {static_cast<Widget*>(&layered), &plain}) {
        EXPECT_EQ(widget->BackBuffer()->Width(), 512);
        EXPECT_EQ(widget->BackBuffer()->Height(), 512);
        widget->SetGeometryXYWH(0, 0, 100, 80);
        EXPECT_EQ(widget->BackBuffer()->Width(), 512);
        widget->SetGeometryXYWH(0, 0, 600, 100);
        EXPECT_EQ(widget->BackBuffer()->Width(), 600);
        EXPECT_EQ(widget->BackBuffer()->Height(), 512);
        // Width and height grow independently: the height rises to 700 while the width keeps the
        // 600 reached before.
        widget->SetGeometryXYWH(0, 0, 100, 700);
        EXPECT_EQ(widget->BackBuffer()->Width(), 600);
        EXPECT_EQ(widget->BackBuffer()->Height(), 700);
        EXPECT_EQ(widget->Width(), 100);
        EXPECT_EQ(widget->Height(), 700);
        EXPECT_EQ(widget->DrawingSurface(), widget->BackBuffer());
        EXPECT_EQ(widget->Format(), 7);
    }
}

TEST(LayeredWidget, WindowTakesItsGeometryOnlyAtRepaint) {
    LayeredWidget widget;
    widget.SetGeometryXYWH(0, 0, 10, 10);
    widget.Repaint();
    widget.SetGeometryXYWH(120, 130, 40, 30);
    RECT r{};
    GetWindowRect(widget.Handle(), &r);
    // The new geometry is set, but the window still stands where the last repaint put it.
    EXPECT_EQ(r.left, 0);
    widget.Repaint();
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 130);
    EXPECT_EQ(r.right, 160);
    EXPECT_EQ(r.bottom, 160);
    // A width of 0 still gives a window one pixel wide.
    widget.RepaintXYWH(50, 60, 0, 1);
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right - r.left, 1);
    EXPECT_EQ(r.bottom - r.top, 1);
    // Takes edges rather than a size: 5 to 25 is 20 wide.
    widget.RepaintRect({5, 6, 25, 16});
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right - r.left, 20);
    EXPECT_EQ(r.bottom - r.top, 10);
}

TEST(LayeredWidget, ShowsOpaquePixelsOfItsBackBufferOnScreen) {
    LayeredWidget widget;
    widget.SetGeometryXYWH(300, 200, 64, 32);
    // Clears to alpha 0 first, so whatever the two later fills leave out is transparent.
    Fill(widget, {0, 0, 64, 32}, 0x00000000);
    Fill(widget, {10, 5, 30, 15}, 0xFFFF0000);
    Fill(widget, {40, 20, 50, 30}, 0xFF0000FF);
    ShowWindow(widget.Handle(), SW_SHOWNOACTIVATE);
    widget.Repaint();
    // The screen may lag behind the update, so the pixels are polled. With the widget at (300,
    // 200), screen (310, 205) is the red block's first pixel and (329, 214) its last; (345, 225)
    // lies inside the blue one.
    EXPECT_TRUE(GuiTest::EventuallyTrue([] {
        return GuiTest::ScreenPixel(310, 205) == 0xFF0000 && GuiTest::ScreenPixel(329, 214) == 0xFF0000 &&
               GuiTest::ScreenPixel(345, 225) == 0x0000FF;
    })) << std::hex << GuiTest::ScreenPixel(310, 205) << " " << GuiTest::ScreenPixel(345, 225);
    // Transparent pixels do not show the buffer's colours.
    EXPECT_NE(GuiTest::ScreenPixel(302, 202), 0xFF0000u);
    // Column 31 of the widget, just right of the red block, whose last column is 29.
    EXPECT_NE(GuiTest::ScreenPixel(331, 210), 0xFF0000u);
}

TEST(LayeredWidget, PaintMessageRepaintsFromTheBackBuffer) {
    LayeredWidget widget;
    widget.SetGeometryXYWH(420, 200, 16, 16);
    Fill(widget, {0, 0, 16, 16}, 0xFF00FF00);
    ShowWindow(widget.Handle(), SW_SHOWNOACTIVATE);
    // No Repaint is called here: the message alone has to place the window and show the buffer.
    SendMessageW(widget.Handle(), WM_PAINT, 0, 0);
    RECT r{};
    GetWindowRect(widget.Handle(), &r);
    EXPECT_EQ(r.left, 420);
    EXPECT_TRUE(GuiTest::EventuallyTrue([] { return GuiTest::ScreenPixel(428, 208) == 0x00FF00; }));
}

TEST(LayeredWidget, FailedUpdateKeepsTheWindowAndTheLoop) {
    // Empties the queue so that messages left by earlier tests cannot affect the last check.
    GuiTest::DrainMessages();
    LayeredWidget widget;
    widget.SetGeometryXYWH(10, 10, 8, 8);
    HWND h = widget.Handle();
    // Without the layered style the update is refused.
    SetWindowLongW(h, GWL_EXSTYLE, GetWindowLongW(h, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    POINT origin{10, 10};
    SIZE size{8, 8};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Makes the same kind of update directly to prove that it fails in this state; otherwise the
    // Repaint below might succeed and test nothing.
    ASSERT_FALSE(UpdateLayeredWindow(h, nullptr, &origin, &size, widget.BackBuffer()->MemoryDc(), &source, 0, &blend,
                                     ULW_ALPHA));
    widget.Repaint();
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(widget.Handle(), h);
    EXPECT_EQ(GuiTest::DrainMessages(), std::nullopt);
}

TEST(Widget, PaintMessageCopiesTheBackBufferToTheWindow) {
    Widget widget;
    widget.SetGeometryXYWH(500, 200, 16, 16);
    Fill(widget, {0, 0, 16, 16}, 0xFF0000FF);
    ShowWindow(widget.Handle(), SW_SHOWNOACTIVATE);
    InvalidateRect(widget.Handle(), nullptr, FALSE);
    UpdateWindow(widget.Handle());
    EXPECT_TRUE(GuiTest::EventuallyTrue([&] {
        // Invalidated again on each try, because UpdateWindow sends no paint message when there is
        // nothing to paint.
        InvalidateRect(widget.Handle(), nullptr, FALSE);
        UpdateWindow(widget.Handle());
        return GuiTest::ScreenPixel(508, 208) == 0x0000FF;
    })) << std::hex << GuiTest::ScreenPixel(508, 208);
}

}  // namespace
