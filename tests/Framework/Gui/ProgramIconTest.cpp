/*
 * Checks how a program without an icon resource sets its window icons. IconProbe notes each
 * WM_SETICON as it passes through Dispatch, so the test sees the order and the handles that
 * SetProgramIcons sends, and afterwards asks the window itself.
 */
#include "Framework/Gui/ProgramIcon.h"

#include <windows.h>

#include <vector>

#include <gtest/gtest.h>

#include "Framework/Gui/DialogControls.h"
#include "Framework/Gui/WindowsWindow.h"

namespace {

// Notes the icon requests that reach it.
class IconProbe : public Marl::Gui::WindowsWindow {
public:
    std::wstring ClassName() const override { return L"ProgramIconProbe"; }
    bool Make() {
        handle_ = Marl::Gui::CreateDialogFrameWindow(this, nullptr, L"icons", 100, 100);
        return handle_ != nullptr;
    }
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETICON) requests.push_back({wParam, reinterpret_cast<HICON>(lParam)});
        // The request still goes on to the base class after being noted, so the window handles it
        // as usual and can answer WM_GETICON later.
        return WindowsWindow::Dispatch(message, wParam, lParam);
    }
    struct Request {
        WPARAM kind;
        HICON icon;
    };
    std::vector<Request> requests;
};

// The test program carries no icon resource of its own.
TEST(ProgramIcon, AProgramWithoutTheResourceSetsBothIconsToTheDefault) {
    EXPECT_EQ(Marl::Gui::LoadProgramIcon(16), nullptr);
    EXPECT_EQ(Marl::Gui::LoadProgramIcon(256), nullptr);
    IconProbe window;
    ASSERT_TRUE(window.Make());
    Marl::Gui::SetProgramIcons(window.Handle());
    // Both requests are sent even though loading gave null, the big icon before the small one. A
    // null handle takes an icon away, so the window then answers 0 for it.
    ASSERT_EQ(window.requests.size(), 2u);
    EXPECT_EQ(window.requests[0].kind, static_cast<WPARAM>(ICON_BIG));
    EXPECT_EQ(window.requests[1].kind, static_cast<WPARAM>(ICON_SMALL));
    EXPECT_EQ(window.requests[0].icon, nullptr);
    EXPECT_EQ(window.requests[1].icon, nullptr);
    EXPECT_EQ(SendMessageW(window.Handle(), WM_GETICON, ICON_BIG, 0), 0);
}

}  // namespace
