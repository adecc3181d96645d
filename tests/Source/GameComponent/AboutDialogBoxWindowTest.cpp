/*
 * Drives a real about box through Win32 messages and checks its layout, painting, link and hiding.
 * The fixture fills one AboutSource that the box reads through a pointer, so a test may change
 * values before or after the box is made. The title and the link appear with the first paint,
 * which is why tests call Show and then PaintNow before looking at them. The test's thread owns
 * the window and has to pump its messages itself.
 */
#include "Source/GameComponent/AboutDialogBoxWindow.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/Graphics/Image32.h"
#include "Framework/Gui/WindowsWindow.h"
#include "Framework/IO/AssetStore.h"
#include "Framework/System/Desktop.h"
#include "Framework/System/OpenDocument.h"
#include "Source/GameComponent/PreparedImage.h"
#include "support/TempFolder.h"
#include "support/TgaBytes.h"

using Vorn::GameComponent::AboutDialogBoxWindow;
using Vorn::GameComponent::AboutSource;
using TestSupport::SolidTga;

namespace {

// PeekMessage returns at once when the queue is empty, so this handles what is waiting and never
// blocks.
void Drain() {
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Paints whatever waits, twice, so that a repaint asked for by a paint runs too.
// Invalidated first: a window shown while other programs' windows come and
// go may have been handed no update region of its own yet.
void PaintNow(HWND window) {
    for (int i = 0; i < 3; ++i) {
        if (i == 0) InvalidateRect(window, nullptr, TRUE);
        // UpdateWindow sends WM_PAINT straight to the window, and does so just when there is an
        // update region; Drain then handles what the paint posted.
        UpdateWindow(window);
        Drain();
    }
}

// Takes the opener's place for as long as it lives, so a clicked link is written down and no
// browser starts. The destructor takes it out again, because SetOpener was given the address of a
// local object.
class RecordingOpener : public Marl::System::DocumentOpener {
public:
    RecordingOpener() { Marl::System::SetOpener(this); }
    ~RecordingOpener() override { Marl::System::SetOpener(nullptr); }
    bool Open(const std::wstring& address) override {
        opened.push_back(address);
        return true;
    }
    std::vector<std::wstring> opened;
};

// Stands for the character's own window, the box's owner.
class OwnerWindow : public Marl::Gui::WindowsWindow {
public:
    std::wstring ClassName() const override { return L"AboutOwnerWindow"; }
    // The class must be registered before CreateWindowExW can find it by name. The window is not
    // shown; it lends its handle as the owner.
    OwnerWindow() {
        RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW));
        handle_ = CreateWindowExW(0, ClassName().c_str(), L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), this);
    }
};

Marl::Graphics::Rect ClientRect(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// GetWindowRect answers in screen coordinates. Mapping from a null window, with the RECT taken as
// two points, turns both corners into the parent's client coordinates.
Marl::Graphics::Rect ChildRect(HWND parent, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

// Reads what is really on the screen, so a window lying above would be read instead. COLORREF
// keeps red in its low byte; the result is turned round to 0xRRGGBB, so red 0x20, green 0x40 and
// blue 0xC0 give 0x2040C0.
std::uint32_t ScreenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

class AboutDialog : public testing::Test {
protected:
    AboutDialog() {
        source.appName = L"Lantern Sample";
        source.objectName = L"Moth";
        source.version = L"1.2.3";
        source.url = L"https://example.org/moth";
        source.copyright = L"(C) 2026 Lanternmoth";
        source.window = owner.Handle();
    }
    // Handles messages still waiting while the owner window exists; the members are destroyed
    // after this body.
    ~AboutDialog() override { Drain(); }

    // Its window exists by the time the constructor body copies the handle into the source.
    OwnerWindow owner;
    AboutSource source;
};

}  // namespace

TEST_F(AboutDialog, IsMadeHiddenAsASmallFixedFrameBoxOwnedByTheCharacter) {
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    ASSERT_NE(h, nullptr);
    wchar_t className[64]{};
    GetClassNameW(h, className, 64);
    EXPECT_STREQ(className, L"AboutDialogBoxWindow");
    EXPECT_EQ(Marl::Gui::WindowText(h), L"AboutDialogBoxWindow");
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_EQ(GetWindow(h, GW_OWNER), owner.Handle());
    const LONG style = GetWindowLongW(h, GWL_STYLE);
    // WS_POPUPWINDOW combines several bits, so the masked value is compared with the full set; a
    // test against zero would pass with one of them.
    EXPECT_EQ(style & (WS_POPUPWINDOW | WS_DLGFRAME), WS_POPUPWINDOW | WS_DLGFRAME);
    EXPECT_NE(GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME, 0);
    const Marl::Graphics::Rect client = ClientRect(h);
    EXPECT_EQ(client.right, 380);
    EXPECT_EQ(client.bottom, 190);

    HWND ok = box.OkButton();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(Marl::Gui::WindowText(ok), L"OK");
    EXPECT_EQ(GetDlgCtrlID(ok), 0);
    EXPECT_NE(GetWindowLongW(ok, GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
    const Marl::Graphics::Rect button = ChildRect(h, ok);
    // Centred in the client area: (380 - 90) / 2 = 145.
    EXPECT_EQ(button.left, 145);
    EXPECT_EQ(button.top, 150);
    EXPECT_EQ(button.right - button.left, 90);
    EXPECT_EQ(button.bottom - button.top, 22);
    EXPECT_NE(SendMessageW(ok, WM_GETFONT, 0, 0), 0);
    // No link before the first paint.
    EXPECT_EQ(box.LinkControl(), nullptr);
}

TEST_F(AboutDialog, ShowsCentredOnTheDesktopAndTitledOnceItHasPainted) {
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    box.Show();
    PaintNow(h);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(Marl::Gui::WindowText(h), L"Moth について");

    RECT w{};
    GetWindowRect(h, &w);
    const Marl::Graphics::Rect desktop = Marl::System::DesktopRect();
    // The desktop's left and top are added because the rectangle need not start at 0. A window 400
    // wide on a desktop from 100 to 1700 would start at (1600 - 400) / 2 + 100 = 700.
    EXPECT_EQ(w.left, (desktop.right - desktop.left - (w.right - w.left)) / 2 + desktop.left);
    EXPECT_EQ(w.top, (desktop.bottom - desktop.top - (w.bottom - w.top)) / 2 + desktop.top);
    // With all values set the content fits: the box keeps its size.
    EXPECT_EQ(ClientRect(h).bottom, 190);
}

TEST_F(AboutDialog, TheLinkShowsTheAddressAndIsFixedByTheFirstPaint) {
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    box.Show();
    PaintNow(h);
    HWND link = box.LinkControl();
    ASSERT_NE(link, nullptr);
    wchar_t className[64]{};
    GetClassNameW(link, className, 64);
    // Window class names ignore case, so the comparison does too.
    EXPECT_EQ(_wcsicmp(className, L"SysLink"), 0);
    EXPECT_EQ(GetDlgCtrlID(link), 1);
    EXPECT_EQ(GetParent(link), h);
    EXPECT_EQ(box.LinkAddress(), L"https://example.org/moth");

    // The source changes after the first paint. Another full paint must keep the same control and
    // the old address, so the link is not built again from the source.
    source.url = L"https://example.org/other";
    InvalidateRect(h, nullptr, TRUE);
    PaintNow(h);
    EXPECT_EQ(box.LinkControl(), link);
    EXPECT_EQ(box.LinkAddress(), L"https://example.org/moth");
}

TEST_F(AboutDialog, ClickingTheLinkOpensItsAddressThroughTheShell) {
    RecordingOpener opener;
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    box.Show();
    PaintNow(h);
    ASSERT_NE(box.LinkControl(), nullptr);

    // Two conditions have to meet: the code must be NM_CLICK and the wParam must be 1, the link's
    // id. The header names id 1 throughout, so the second message, sent with wParam 0, shows that
    // the wParam decides.
    NMHDR header{box.LinkControl(), 1, static_cast<UINT>(NM_RETURN)};
    SendMessageW(h, WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&header));
    EXPECT_TRUE(opener.opened.empty());
    header.code = static_cast<UINT>(NM_CLICK);
    SendMessageW(h, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    EXPECT_TRUE(opener.opened.empty());
    SendMessageW(h, WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&header));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], L"https://example.org/moth");
}

TEST_F(AboutDialog, OkAndTheCloseBoxOnlyHideAndAShowBringsItBack) {
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    box.Show();
    PaintNow(h);
    SendMessageW(box.OkButton(), BM_CLICK, 0, 0);
    Drain();
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_TRUE(IsWindow(h));

    box.Show();
    EXPECT_TRUE(IsWindowVisible(h));
    // Left to the default handling, WM_CLOSE would destroy the window; the handle has to stay
    // valid so that the next Show can use it.
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(box.Handle(), h);

    // Moved away, it comes back to the centre.
    SetWindowPos(h, nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The box is already hidden here, so this Show has to make it visible and move it back.
    box.Show();
    EXPECT_TRUE(IsWindowVisible(h));
    RECT w{};
    GetWindowRect(h, &w);
    const Marl::Graphics::Rect desktop = Marl::System::DesktopRect();
    EXPECT_EQ(w.left, (desktop.right - desktop.left - (w.right - w.left)) / 2 + desktop.left);

    // Every command whose id is the button's hides it, whoever sent it.
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(h));
    box.Show();
    // The button's id is 0, so a command with id 5 must leave the box visible.
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(5, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindowVisible(h));
}

TEST_F(AboutDialog, GrowsDownwardOnceWhenTheContentDoesNotFit) {
    // Six lines in place of one need more height than the 190 the box starts with.
    source.copyright = L"line one\nline two\nline three\nline four\nline five\nline six";
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    box.Show();
    PaintNow(h);
    const int grown = ClientRect(h).bottom;
    EXPECT_GT(grown, 190);
    EXPECT_EQ(ClientRect(h).right, 380);
    const Marl::Graphics::Rect button = ChildRect(h, box.OkButton());
    // The button moves down with the lower edge and keeps its distance: 190 - 150 = 40 before, the
    // same 40 after.
    EXPECT_EQ(button.top, grown - 40);
    EXPECT_EQ(button.left, 145);
    EXPECT_EQ(button.bottom - button.top, 22);

    // The growth happens while painting, so a second paint of the same content must not add to it.
    InvalidateRect(h, nullptr, TRUE);
    PaintNow(h);
    EXPECT_EQ(ClientRect(h).bottom, grown);
}

TEST_F(AboutDialog, EmptyValuesLeaveOutTheirTextAndTheLink) {
    source.objectName.clear();
    source.url.clear();
    source.version.clear();
    source.copyright.clear();
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    box.Show();
    PaintNow(h);
    // Without an object name the title is the suffix alone, its leading space included.
    EXPECT_EQ(Marl::Gui::WindowText(h), L" について");
    EXPECT_EQ(box.LinkControl(), nullptr);
    EXPECT_EQ(box.LinkAddress(), L"");
    EXPECT_EQ(ClientRect(h).bottom, 190);
}

TEST_F(AboutDialog, ThePictureIsComposedOverTheButtonFaceAtItsPlace) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"about.tga", SolidTga(20, 10, 0xFF2040C0));
    // The colours are given as alpha, red, green, blue: the first picture is opaque, this one has
    // alpha 0 throughout.
    folder.WriteFile(L"half.tga", SolidTga(20, 10, 0x00000000));
    Marl::IO::AssetStore assets(folder.Path(), L"");
    source.image = Vorn::GameComponent::PreparedImage(assets, L"about.tga");
    source.dlgImageName = L"about.tga";
    source.dlgImagePosX = 5;
    source.dlgImagePosY = 30;
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    box.Show();
    // Kept above ordinary windows, because the colour is read from the screen and not from the
    // window.
    SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PaintNow(h);

    // The picture covers x 5 to 24 and y 30 to 39 of the client area, so this point lies well
    // inside it.
    POINT inside{15, 35};
    ClientToScreen(h, &inside);
    bool seen = false;
    // Painting may reach the screen later than the window handles it, so the pixel is tried up to
    // 40 times with 50 ms between, about two seconds in all.
    for (int i = 0; i < 40 && !seen; ++i) {
        PaintNow(h);
        seen = ScreenPixel(inside.x, inside.y) == 0x2040C0;
        if (!seen) Sleep(50);
    }
    EXPECT_TRUE(seen) << std::hex << ScreenPixel(inside.x, inside.y);
    // A transparent picture shows the button face.
    source.image = Vorn::GameComponent::PreparedImage(assets, L"half.tga");
    source.dlgImageName = L"half.tga";
    InvalidateRect(h, nullptr, TRUE);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t faceRgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    seen = false;
    for (int i = 0; i < 40 && !seen; ++i) {
        PaintNow(h);
        seen = ScreenPixel(inside.x, inside.y) == faceRgb;
        if (!seen) Sleep(50);
    }
    EXPECT_TRUE(seen) << std::hex << ScreenPixel(inside.x, inside.y);
}

TEST(AboutDialogWithoutCharacter, ActsOnNothing) {
    // A null source still gives a box that shows, paints and hides; it has no owner handle or name
    // to take from anywhere.
    AboutDialogBoxWindow box(nullptr);
    ASSERT_NE(box.Handle(), nullptr);
    box.Show();
    PaintNow(box.Handle());
    EXPECT_EQ(Marl::Gui::WindowText(box.Handle()), L" について");
    SendMessageW(box.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(box.Handle()));
}

namespace {
DWORD WINAPI ShowFromThread(void* box) {
    static_cast<AboutDialogBoxWindow*>(box)->Show();
    return 0;
}
}  // namespace

// Scripts show the box from the frame thread while this thread pumps.
TEST_F(AboutDialog, ShowsWhenAskedFromAnotherThread) {
    AboutDialogBoxWindow box(&source);
    HWND h = box.Handle();
    // The window belongs to this thread, so messages sent to it from the other one are answered
    // just while this thread pumps. The wait therefore wakes on messages as well: WAIT_OBJECT_0 +
    // 1 means that some have arrived and are drained, while the thread's end or five seconds
    // without either ends the loop.
    HANDLE thread = CreateThread(nullptr, 0, ShowFromThread, &box, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) Drain();
    CloseHandle(thread);
    PaintNow(h);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(Marl::Gui::WindowText(h), L"Moth について");
}
