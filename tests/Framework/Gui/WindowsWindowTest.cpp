/*
 * Sends real Win32 messages to small windows derived from WindowsWindow and checks which handler
 * runs, what is answered, and how the object's handle and geometry follow the window.
 * RecordingWindow notes the name and message number of each recorded handler call, and its Make
 * must succeed before the handle is of use. The remaining tests cover destruction, class
 * registration, window titles and the tray icon's callback.
 */
#include "Framework/Gui/WindowsWindow.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/WindowMessages.h"
#include "MessagePump.h"

namespace {

// A plain framework window that notes which handler each message reached.
class RecordingWindow : public Marl::Gui::WindowsWindow {
public:
    std::wstring ClassName() const override { return L"RecordingWindow"; }

    // Passes the object itself as the creation parameter, which is how a window procedure can tie
    // a new handle to its object. Several windows share one class name, so registration has to
    // succeed again when the class already exists.
    bool Make(const wchar_t* title = L"") {
        if (!RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW))) return false;
        // A bare WS_POPUP has no frame, so window and client area have the same size, which the
        // geometry test relies on. Without WS_VISIBLE the window starts hidden.
        handle_ = CreateWindowExW(0, ClassName().c_str(), title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), this);
        return handle_ != nullptr;
    }

    LRESULT OnUser() override { return Note("OnUser"); }
    LRESULT OnApp() override { return Note("OnApp"); }
    LRESULT OnDestroy() override { return Note("OnDestroy"); }
    LRESULT OnMenuCommand() override { return Note("OnMenuCommand"); }
    LRESULT OnAcceleratorCommand() override { return Note("OnAcceleratorCommand"); }
    LRESULT OnTimer() override { return Note("OnTimer"); }
    LRESULT OnMouseWheel() override { return Note("OnMouseWheel"); }
    LRESULT OnXButtonDown() override { return Note("OnXButtonDown"); }
    LRESULT OnXButtonDoubleClick() override { return Note("OnXButtonDoubleClick"); }
    LRESULT OnCaptureChanged() override { return Note("OnCaptureChanged"); }
    LRESULT OnEnterSizeMove() override { return Note("OnEnterSizeMove"); }
    LRESULT OnExitSizeMove() override { return Note("OnExitSizeMove"); }
    LRESULT OnWomDone() override { return Note("OnWomDone"); }
    LRESULT OnDisplayChange() override { return Note("OnDisplayChange"); }
    LRESULT OnInitMenuPopup() override { return Note("OnInitMenuPopup"); }

    std::vector<std::string> heard;
    std::vector<UINT> messages;
    // Optional second record owned by the test. Unlike heard it can outlive the window, so calls
    // made during destruction can still be read afterwards.
    std::vector<std::string>* log = nullptr;

private:
    LRESULT Note(const char* name) {
        heard.push_back(name);
        if (log != nullptr) log->push_back(name);
        messages.push_back(message_);
        // A non-zero answer lets the routing test see that the handler's own result travels back
        // through SendMessageW.
        return 7;
    }
};

struct RouteCase {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* handler;  // null: none of the recorded handlers
};

TEST(WindowsWindow, DispatcherRoutesEachMessageToItsOwnHandler) {
    // The rows include the range edges: WM_USER and 0x7FFF go to OnUser, 0xBFFF still goes to
    // OnApp, and 0xC000 goes to neither. WM_COMMAND splits on the high word of wParam, 0 for a
    // menu and 1 for an accelerator. A non-zero lParam means a control sent it, and then neither
    // command handler may run.
    const RouteCase cases[] = {
        {WM_USER, 0, 0, "OnUser"},
        {0x7FFF, 0, 0, "OnUser"},
        {Marl::Gui::WM_APP_TRAY_ICON, 0, WM_LBUTTONDOWN, "OnApp"},
        {Marl::Gui::WM_APP_POPUP_MENU, 0, 0, "OnApp"},
        {Marl::Gui::WM_APP_SET_CURSOR, 0, 0, "OnApp"},
        {Marl::Gui::WM_APP_SPEECH_TEXT, 0, 0, "OnApp"},
        {0xBFFF, 0, 0, "OnApp"},
        {0xC000, 0, 0, nullptr},
        {WM_COMMAND, 5, 0, "OnMenuCommand"},
        {WM_COMMAND, MAKEWPARAM(5, 1), 0, "OnAcceleratorCommand"},
        {WM_COMMAND, 5, 1234, nullptr},
        {WM_TIMER, 1, 0, "OnTimer"},
        {WM_MOUSEWHEEL, 0, 0, "OnMouseWheel"},
        {WM_XBUTTONDOWN, MAKEWPARAM(0, 1), 0, "OnXButtonDown"},
        {WM_XBUTTONDBLCLK, MAKEWPARAM(0, 2), 0, "OnXButtonDoubleClick"},
        {WM_CAPTURECHANGED, 0, 0, "OnCaptureChanged"},
        {WM_ENTERSIZEMOVE, 0, 0, "OnEnterSizeMove"},
        {WM_EXITSIZEMOVE, 0, 0, "OnExitSizeMove"},
        {MM_WOM_DONE, 0, 0, "OnWomDone"},
        {WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600), "OnDisplayChange"},
        {WM_INITMENUPOPUP, 0, 0, "OnInitMenuPopup"},
    };
    RecordingWindow window;
    ASSERT_TRUE(window.Make());
    for (const RouteCase& c : cases) {
        // Creating the window and the earlier rows may have left notes, so each row starts with
        // empty records.
        window.heard.clear();
        window.messages.clear();
        // The window belongs to this thread, so SendMessageW runs the window procedure directly
        // and the notes are complete when it returns.
        LRESULT result = SendMessageW(window.Handle(), c.message, c.wParam, c.lParam);
        if (c.handler == nullptr) {
            EXPECT_TRUE(window.heard.empty()) << "message 0x" << std::hex << c.message;
            continue;
        }
        // This has to stop the test on failure, because the next checks read element 0.
        ASSERT_EQ(window.heard.size(), 1u) << "message 0x" << std::hex << c.message;
        EXPECT_EQ(window.heard[0], c.handler);
        EXPECT_EQ(window.messages[0], c.message);
        EXPECT_EQ(result, 7);
    }
}

TEST(WindowsWindow, DestroyMessageDestroysWindowAndObjectForgetsHandle) {
    RecordingWindow window;
    ASSERT_TRUE(window.Make());
    HWND h = window.Handle();
    EXPECT_EQ(SendMessageW(h, Marl::Gui::WM_APP_DESTROY_WINDOW, 0, 0), 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(window.Handle(), nullptr);
    // OnDestroy stands alone in the list, so the request message itself reached none of the
    // recorded handlers.
    EXPECT_EQ(window.heard, std::vector<std::string>{"OnDestroy"});
    // A dead handle must not be used again: these are quiet no-ops.
    window.Show();
    EXPECT_FALSE(window.IsVisible());
}

TEST(WindowsWindow, DestructorDestroysWindowWithoutReachingHandlers) {
    HWND h = nullptr;
    std::vector<std::string> log;
    {
        RecordingWindow window;
        ASSERT_TRUE(window.Make());
        // Attached only after Make, so notes from creation don't count. RecordingWindow has no
        // destructor of its own: the window goes down in a base class destructor, when the
        // overrides above no longer apply.
        window.log = &log;
        h = window.Handle();
    }
    EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(log.empty());
}

TEST(WindowsWindow, MouseActivateAnswersTheStoredReply) {
    RecordingWindow window;
    ASSERT_TRUE(window.Make());
    EXPECT_EQ(SendMessageW(window.Handle(), WM_MOUSEACTIVATE, 0, 0), MA_ACTIVATE);
    // The reply is read again for each message, so a change takes effect on a window that already
    // exists.
    window.SetMouseActivateReply(MA_NOACTIVATE);
    EXPECT_EQ(SendMessageW(window.Handle(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
}

// A class of its own, so that its first registration is made here.
class CursorProbeWindow : public Marl::Gui::WindowsWindow {
public:
    std::wstring ClassName() const override { return L"CursorProbeWindow"; }
};

TEST(WindowsWindow, SecondRegistrationKeepsFirstCursor) {
    CursorProbeWindow window;
    HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    ASSERT_TRUE(window.RegisterWindowClass(cross));
    // A class that is already registered counts as success, but the arrow passed here is ignored
    // and the cross stays.
    EXPECT_TRUE(window.RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW)));
    WNDCLASSEXW info{};
    // GetClassInfoExW needs the structure's size filled in before the call.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), L"CursorProbeWindow", &info));
    EXPECT_EQ(info.hCursor, cross);
    EXPECT_EQ(info.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
}

TEST(WindowsWindow, PlainCreateMakesNoParentlessChild) {
    Marl::Gui::WindowsWindow window;
    EXPECT_FALSE(window.Create(nullptr, nullptr));
    // A refused creation must leave the handle null, so the object still counts as having no
    // window.
    EXPECT_EQ(window.Handle(), nullptr);
}

TEST(WindowsWindow, EraseBackgroundGetsDefaultHandling) {
    RecordingWindow window;
    ASSERT_TRUE(window.Make());
    HDC dc = GetDC(window.Handle());
    // No class brush: the default handling erases nothing and answers 0.
    EXPECT_EQ(SendMessageW(window.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
    ReleaseDC(window.Handle(), dc);
}

TEST(WindowsWindow, GeometryFollowsTheWindow) {
    RecordingWindow window;
    ASSERT_TRUE(window.Make());
    // Left 30 plus width 50 gives right 80, and top 40 plus height 60 gives bottom 100.
    MoveWindow(window.Handle(), 30, 40, 50, 60, FALSE);
    Marl::Graphics::Rect r = window.WindowRect();
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 80);
    EXPECT_EQ(r.bottom, 100);
    Marl::Graphics::Rect c = window.ClientRectOnScreen();
    EXPECT_EQ(c.left, 30);
    EXPECT_EQ(window.ClientWidth(), 50);
    EXPECT_EQ(window.ClientHeight(), 60);
    Marl::Graphics::Rect in = window.FrameInsets();
    EXPECT_EQ(in.left + in.top + in.right + in.bottom, 0);
    window.SetClientSize(20, 25);
    EXPECT_EQ(window.ClientWidth(), 20);
    EXPECT_EQ(window.ClientHeight(), 25);
    // Client point (1, 2) plus the origin (30, 40) is screen point (31, 42). The resize just
    // before must therefore leave the origin where it was.
    Marl::Graphics::Point p = window.ClientToScreen({1, 2});
    EXPECT_EQ(p.x, 31);
    EXPECT_EQ(p.y, 42);
    p = window.ScreenToClient({31, 42});
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
}

TEST(WindowTitles, UntitledWindowsAreLeftOut) {
    RecordingWindow titled;
    RecordingWindow untitled;
    ASSERT_TRUE(titled.Make(L"TitleListProbe_\u30e9\u30f3\u30bf\u30f3"));
    ASSERT_TRUE(untitled.Make());
    EXPECT_EQ(Marl::Gui::WindowText(untitled.Handle()), L"");
    EXPECT_EQ(Marl::Gui::WindowText(titled.Handle()), L"TitleListProbe_\u30e9\u30f3\u30bf\u30f3");
    Marl::Gui::WindowTitleList titles;
    int found = 0;
    // Other windows on the desktop may appear in the list too, so the test counts its own title
    // instead of comparing the whole list.
    for (const std::wstring& t : titles) {
        EXPECT_FALSE(t.empty());
        if (t == L"TitleListProbe_\u30e9\u30f3\u30bf\u30f3") ++found;
    }
    EXPECT_EQ(found, 1);
}

TEST(TrayIcon, CallbackMessageReachesTheWindow) {
    RecordingWindow window;
    ASSERT_TRUE(window.Make());
    // The tip of 300 characters is longer than the 128-character field of NOTIFYICONDATAW, so an
    // over-long tip is tried as well.
    window.AddTrayIcon(nullptr, nullptr, LoadIconW(nullptr, IDI_APPLICATION), std::wstring(300, L'x'));
    // No notification area on this display: post the icon's callback instead.
    PostMessageW(window.Handle(), Marl::Gui::WM_APP_TRAY_ICON, Marl::Gui::TrayIconId, WM_RBUTTONDOWN);
    // A posted message waits in the queue, so the handler runs only once the queue is drained.
    GuiTest::DrainMessages();
    ASSERT_EQ(window.heard, std::vector<std::string>{"OnApp"});
    window.RemoveTrayIcon();
}

}  // namespace
