#include "Framework/Gui/DialogControls.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "Framework/Gui/WindowsWindow.h"
#include "Framework/System/Desktop.h"
#include "support/WindowOrder.h"

using Marl::Gui::WindowsWindow;
using TestSupport::InFrontOf;

namespace {

// A longer name would be cut to 63 characters; a failed call leaves the zeroed buffer, hence an
// empty string.
std::wstring ClassOf(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

// GetWindowRect answers in screen coordinates. Passing null as the source window means the screen,
// and the RECT is converted as two points, its top left and bottom right corners.
RECT RectInParent(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class ProbeDialog : public WindowsWindow {
public:
    std::wstring ClassName() const override { return L"DialogControlsProbe"; }
    // The handle goes into the base class's field, which is how Handle() finds the window
    // afterwards.
    bool Make(HWND owner) {
        handle_ = Marl::Gui::CreateDialogFrameWindow(this, owner, L"probe", 300, 200);
        return handle_ != nullptr;
    }
};

// A hidden dialog frame to put controls on, with a font of its own.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a window.
        ASSERT_TRUE(dialog.Make(nullptr));
        // A stock object belongs to the system, so there is no matching DeleteObject.
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    ProbeDialog dialog;
    HFONT font = nullptr;
};

using Maker = HWND (*)(HWND, const std::wstring&, Marl::Graphics::Rect, int, HFONT);

TEST_F(Controls, EachKindIsMadeWithItsClassStyleTextPlaceIdAndFont) {
    struct Case {
        Maker make;
        const wchar_t* cls;
        DWORD style;
    } cases[] = {
        {Marl::Gui::CreatePushButton, L"Button", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON},
        {Marl::Gui::CreateGroupBox, L"Button", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX},
        {Marl::Gui::CreateEditBox, L"Edit", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL},
    };
    // Counts up per control: all three stay children of the same dialog, and GetDlgItem could not
    // tell them apart by a shared id.
    int id = 40;
    for (const Case& c : cases) {
        HWND control = c.make(dialog.Handle(), L"\u53c2\u7167 text", {12, 30, 112, 52}, id, font);
        ASSERT_NE(control, nullptr) << id;
        // Window class names ignore case, so the comparison does too.
        EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), c.cls), 0) << id;
        // An edit box may take its border bit off and draw the border itself.
        DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
        if (c.make == Marl::Gui::CreateEditBox) style |= WS_BORDER;
        // Compares the whole style, so an unexpected extra bit fails as well as a missing one.
        EXPECT_EQ(style, c.style) << id;
        EXPECT_EQ(GetParent(control), dialog.Handle()) << id;
        EXPECT_EQ(GetDlgItem(dialog.Handle(), id), control) << id;
        EXPECT_EQ(Marl::Gui::ControlText(control, 64), L"\u53c2\u7167 text") << id;
        RECT r = RectInParent(control);
        EXPECT_EQ(r.left, 12) << id;
        EXPECT_EQ(r.top, 30) << id;
        EXPECT_EQ(r.right, 112) << id;
        EXPECT_EQ(r.bottom, 52) << id;
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), font) << id;
        ++id;
    }
}

TEST_F(Controls, NoParentMakesNoControl) {
    EXPECT_EQ(Marl::Gui::CreatePushButton(nullptr, L"OK", {0, 0, 10, 10}, 1, font), nullptr);
    EXPECT_EQ(Marl::Gui::CreateGroupBox(nullptr, L"G", {0, 0, 10, 10}, 2, font), nullptr);
    EXPECT_EQ(Marl::Gui::CreateEditBox(nullptr, L"E", {0, 0, 10, 10}, 3, font), nullptr);
}

TEST_F(Controls, ControlTextReadsUpToItsCapacity) {
    HWND edit = Marl::Gui::CreateEditBox(dialog.Handle(), L"", {0, 0, 100, 18}, 5, nullptr);
    ASSERT_NE(edit, nullptr);
    // Longer than the title buffer of WindowText: an edit box's text is read whole.
    const std::wstring path = L"C:\\" + std::wstring(5000, L'd') + L"\\\u30c4\u30fc\u30eb.exe";
    Marl::Gui::SetControlText(edit, path);
    // The capacity includes the terminating zero. The path has 5011 characters, so 5012 returns it
    // whole and 5011 drops the last one; 4 leaves room for three, and 1 or 0 for none.
    struct Case {
        size_t capacity;
        std::wstring text;
    } cases[] = {
        {66560, path},
        {path.size() + 1, path},
        {path.size(), path.substr(0, path.size() - 1)},
        {4, L"C:\\"},
        {1, L""},
        {0, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(Marl::Gui::ControlText(edit, c.capacity), c.text) << c.capacity;
    Marl::Gui::SetControlText(edit, L"");
    EXPECT_EQ(Marl::Gui::ControlText(edit, 64), L"");
    EXPECT_EQ(Marl::Gui::ControlText(nullptr, 64), L"");
}

TEST(CommandWords, TheIdAndTheCodeAreTheUnsignedHalvesOfWParam) {
    // The id is the low word and the code the high word. The 0xFFFF case would give -1 if either
    // half were sign-extended.
    struct Case {
        WPARAM wParam;
        int id;
        int code;
    } cases[] = {
        {MAKEWPARAM(500, EN_KILLFOCUS), 500, 0x0200},
        {MAKEWPARAM(0, BN_CLICKED), 0, 0},
        {MAKEWPARAM(0xFFFF, 0xFFFF), 0xFFFF, 0xFFFF},
        {MAKEWPARAM(302, EN_CHANGE), 302, 0x0300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Marl::Gui::ControlIdOf(c.wParam), c.id) << c.wParam;
        EXPECT_EQ(Marl::Gui::CommandNotificationCode(c.wParam), c.code) << c.wParam;
    }
    EXPECT_EQ(Marl::Gui::EditLostFocus, 0x0200);
}

TEST_F(Controls, TheDialogFrameIsAHiddenPopupOfTheGivenOuterSize) {
    HWND h = dialog.Handle();
    EXPECT_EQ(ClassOf(h), L"DialogControlsProbe");
    EXPECT_EQ(Marl::Gui::WindowText(h), L"probe");
    const DWORD style = static_cast<DWORD>(GetWindowLongW(h, GWL_STYLE));
    // Masking first tests that these bits are set while leaving room for others.
    EXPECT_EQ(style & (WS_POPUPWINDOW | WS_DLGFRAME), static_cast<DWORD>(WS_POPUPWINDOW | WS_DLGFRAME));
    EXPECT_FALSE(IsWindowVisible(h));
    RECT r{};
    GetWindowRect(h, &r);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 200);
}

TEST_F(Controls, CentringKeepsTheSizeAndPutsTheMiddleOnTheDesktopsMiddle) {
    HWND h = dialog.Handle();
    // Starts off centre with an odd width and height so that the halving has a remainder on an
    // even-sized desktop: for a width of 1024, (1024 - 301) / 2 is 361.
    MoveWindow(h, 3, 7, 301, 201, FALSE);
    Marl::Gui::CentreOnDesktop(h);
    RECT r{};
    GetWindowRect(h, &r);
    EXPECT_EQ(r.right - r.left, 301);
    EXPECT_EQ(r.bottom - r.top, 201);
    const Marl::Graphics::Rect desktop = Marl::System::DesktopRect();
    // The halves truncate.
    EXPECT_EQ(r.left, desktop.left + (desktop.right - desktop.left - 301) / 2);
    EXPECT_EQ(r.top, desktop.top + (desktop.bottom - desktop.top - 201) / 2);
    // No window at all changes nothing and fails quietly.
    Marl::Gui::CentreOnDesktop(nullptr);
}

TEST_F(Controls, MovingAControlGivesItTheRectangle) {
    HWND button = Marl::Gui::CreatePushButton(dialog.Handle(), L"OK", {0, 0, 10, 10}, 9, font);
    ASSERT_NE(button, nullptr);
    // The rectangle holds edges, not a size: 15 to 105 is a width of 90. Taking 105 as the width
    // would put the right edge at 120.
    Marl::Gui::MoveControl(button, {15, 25, 105, 47});
    RECT r = RectInParent(button);
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 25);
    EXPECT_EQ(r.right, 105);
    EXPECT_EQ(r.bottom, 47);
}

TEST(Notifications, TheCodeComesFromTheHeaderAndNoHeaderGivesZero) {
    NMHDR header{};
    // The header field is unsigned while common controls use negative codes, so the value has to
    // come back as a signed -2.
    header.code = static_cast<UINT>(-2);
    EXPECT_EQ(Marl::Gui::NotificationCode(reinterpret_cast<LPARAM>(&header)), -2);
    EXPECT_EQ(Marl::Gui::NotificationCode(0), 0);
    EXPECT_EQ(Marl::Gui::LinkMarkup(L"https://example.org/"),
              L"<A HREF=\"https://example.org/\">https://example.org/</A>");
}

TEST(HiddenOwnerWindow, IsAnInvisibleToolWindowThatOwnsTheDialog) {
    WindowsWindow owner;
    HWND window = Marl::Gui::CreateHiddenOwnerWindow(&owner, L"OwnerProbeTitle");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(owner.Handle(), window);
    EXPECT_EQ(ClassOf(window), L"WindowsWindow");
    EXPECT_EQ(Marl::Gui::WindowText(window), L"OwnerProbeTitle");
    const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    EXPECT_EQ(style & (WS_POPUPWINDOW | WS_DLGFRAME), static_cast<DWORD>(WS_POPUPWINDOW | WS_DLGFRAME));
    EXPECT_NE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_FALSE(IsWindowVisible(window));
    // The owner window has no owner itself; it stands at the top of the chain.
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);

    // Declared after the owner and therefore destroyed before it. Windows destroys owned windows
    // together with their owner, so the order of these objects matters.
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Make(window));
    EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), window);
}

// A hidden owned dialog above its owner would make the owner slow to
// destroy under Wine; it stays below while the owner is restacked.
TEST(HiddenOwnerWindow, AnOwnedDialogLiesBelowItsOwnerUntilShown) {
    WindowsWindow owner;
    ASSERT_NE(Marl::Gui::CreateHiddenOwnerWindow(&owner, L"OwnerProbeTitle"), nullptr);
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Make(owner.Handle()));
    EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), owner.Handle());
    EXPECT_TRUE(InFrontOf(owner.Handle(), dialog.Handle()));
    // Moves the owner in the stacking order alone; place, size and activation are held by the
    // flags.
    SetWindowPos(owner.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(InFrontOf(owner.Handle(), dialog.Handle()));
}

// Changing a hidden window's frame neither activates nor raises it.
TEST(HiddenOwnerWindow, FramesAreMadeWithoutActivation) {
    // May be null when this thread has no active window; what matters is that the same value is
    // found afterwards.
    HWND active = GetActiveWindow();
    WindowsWindow owner;
    ASSERT_NE(Marl::Gui::CreateHiddenOwnerWindow(&owner, L"OwnerProbeTitle"), nullptr);
    EXPECT_EQ(GetActiveWindow(), active);
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Make(owner.Handle()));
    Marl::Gui::AddModalDialogFrame(dialog.Handle());
    EXPECT_EQ(GetActiveWindow(), active);
    // Checked after the frame change, since that is the step that could have raised the dialog.
    EXPECT_TRUE(InFrontOf(owner.Handle(), dialog.Handle()));
}

}  // namespace
