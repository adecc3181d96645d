/*
 * Turns the messages of one window into calls of virtual handlers and wraps the Win32 calls that
 * act on its handle. Dispatch stores the current message in members, so handlers take no arguments
 * and DefaultProc or the forwarding calls can pass the same message on. Create must succeed before
 * the calls that need a window; handle_ is set at the first creation message and null again once
 * the window is gone. Tray icon events come back through Dispatch as application messages.
 */
#include "Framework/Gui/WindowsWindow.h"

#include <mmsystem.h>
#include <shellapi.h>

#include "Framework/Gui/WindowMessages.h"

namespace Marl::Gui {

WindowsWindow::~WindowsWindow() { DestroyQuietly(); }

void WindowsWindow::DestroyQuietly() {
    if (handle_ == nullptr) return;
    HWND h = handle_;
    handle_ = nullptr;
    // With the user data cleared first, WindowProc finds no object for the final WM_DESTROY and
    // WM_NCDESTROY and gives them to DefWindowProcW. DestroyWindow works only on the thread that
    // created the window, so the object has to be deleted on that thread.
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    DestroyWindow(h);
}

LRESULT WindowsWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // A message sent to this window while a handler runs overwrites these three, so a handler
    // copies what it still needs before making such a call.
    message_ = message;
    wParam_ = wParam;
    lParam_ = lParam;
    switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: return OnDestroy();
    case WM_MOVE: return OnMove();
    case WM_SIZE: return OnSize();
    case WM_ACTIVATE: return OnActivate();
    case WM_SETFOCUS: return OnSetFocus();
    case WM_KILLFOCUS: return OnKillFocus();
    case WM_PAINT: return OnPaint();
    case WM_CLOSE: return OnClose();
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_QUIT: return OnQuit();
    case WM_ERASEBKGND: return OnEraseBackground();
    case WM_ENDSESSION: return OnEndSession();
    case WM_SHOWWINDOW: return OnShowWindow();
    case WM_SETCURSOR: return OnSetCursor();
    case WM_MOUSEACTIVATE: return OnMouseActivate();
    case WM_NOTIFY: return OnNotify();
    case WM_DISPLAYCHANGE: return OnDisplayChange();
    case WM_KEYDOWN: return OnKeyDown();
    case WM_KEYUP: return OnKeyUp();
    case WM_CHAR: return OnChar();
    case WM_SYSKEYDOWN: return OnSysKeyDown();
    case WM_SYSKEYUP: return OnSysKeyUp();
    case WM_SYSCHAR: return OnSysChar();
    case WM_COMMAND: return OnCommand();
    case WM_TIMER: return OnTimer();
    case WM_HSCROLL: return OnHScroll();
    case WM_VSCROLL: return OnVScroll();
    case WM_INITMENUPOPUP: return OnInitMenuPopup();
    case WM_MOUSEMOVE: return OnMouseMove();
    case WM_LBUTTONDOWN: return OnLButtonDown();
    case WM_LBUTTONUP: return OnLButtonUp();
    case WM_LBUTTONDBLCLK: return OnLButtonDoubleClick();
    case WM_RBUTTONDOWN: return OnRButtonDown();
    case WM_RBUTTONUP: return OnRButtonUp();
    case WM_RBUTTONDBLCLK: return OnRButtonDoubleClick();
    case WM_MBUTTONDOWN: return OnMButtonDown();
    case WM_MBUTTONUP: return OnMButtonUp();
    case WM_MBUTTONDBLCLK: return OnMButtonDoubleClick();
    case WM_MOUSEWHEEL: return OnMouseWheel();
    case WM_XBUTTONDOWN: return OnXButtonDown();
    case WM_XBUTTONUP: return OnXButtonUp();
    case WM_XBUTTONDBLCLK: return OnXButtonDoubleClick();
    case WM_CAPTURECHANGED: return OnCaptureChanged();
    case WM_ENTERSIZEMOVE: return OnEnterSizeMove();
    case WM_EXITSIZEMOVE: return OnExitSizeMove();
    case MM_WOM_DONE: return OnWomDone();
    default: break;
    }
    // DestroyWindow fails on a thread that does not own the window, so other threads ask through
    // this message. Unlike DestroyQuietly it leaves the user data in place, and OnDestroy still
    // runs. The test stands ahead of the range checks because 0x8003 would otherwise reach OnApp.
    if (message == WM_APP_DESTROY_WINDOW) {
        DestroyWindow(handle_);
        return 0;
    }
    // The user range is 0x0400 to 0x7FFF and the application range 0x8000 to 0xBFFF, so
    // WM_APP_TRAY_ICON, 0x8002, goes to OnApp. Registered messages start at 0xC000 and get the
    // default.
    if (message >= WM_USER && message < WM_APP) return OnUser();
    if (message >= WM_APP && message <= 0xBFFF) return OnApp();
    return DefaultProc();
}

LRESULT WindowsWindow::OnCommand() {
    // A control puts its handle in lParam and is left to the default. Otherwise the high word is 1
    // for an accelerator and 0 for a menu item.
    if (lParam_ != 0) return DefaultProc();
    if (HIWORD(wParam_) != 0) return OnAcceleratorCommand();
    return OnMenuCommand();
}

bool WindowsWindow::Create(void*, void*) {
    if (!RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW))) return false;
    // Passing this as the creation parameter lets WindowProc tie the handle to the object at
    // WM_NCCREATE, so OnCreate has a valid handle_ before this call returns.
    HWND h = CreateWindowExW(0, ClassName().c_str(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                             GetModuleHandleW(nullptr), this);
    handle_ = h;
    return h != nullptr;
}

void WindowsWindow::SetTitle(const std::wstring& title) { SetWindowTextW(handle_, title.c_str()); }
// A window stacked without activation is shown without it too, on top as
// SW_SHOW puts it. Under Wine an activated window is handed to the window
// manager, and without one its destruction waits seconds for the X server.
void WindowsWindow::Show() {
    if ((zOrderFlags_ & SWP_NOACTIVATE) == 0) {
        ShowWindow(handle_, SW_SHOW);
        return;
    }
    if (IsWindowVisible(handle_)) return;
    SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | zOrderFlags_);
}

void WindowsWindow::Hide() { ShowWindow(handle_, SW_HIDE); }
bool WindowsWindow::IsVisible() const { return IsWindowVisible(handle_) != FALSE; }
void WindowsWindow::Activate() { SetActiveWindow(handle_); }

HWND WindowsWindow::SetParent(HWND parent) {
    LONG style = GetWindowLongW(handle_, GWL_STYLE);
    if (parent != nullptr) {
        SetWindowLongW(handle_, GWL_STYLE, style | WS_CHILD);
        return ::SetParent(handle_, parent);
    }
    // Already top-level: detaching again would hide, restack and activate
    // the window, and under Wine an activated window is slow to destroy.
    HWND desktop = GetAncestor(handle_, GA_PARENT);
    // GA_PARENT leaves owners out, where GetParent would give the owner of an owned popup.
    if (desktop != nullptr && desktop == GetDesktopWindow()) return desktop;
    HWND previous = ::SetParent(handle_, nullptr);
    SetWindowLongW(handle_, GWL_STYLE, style | WS_POPUP);
    return previous;
}

// For a top-level window this slot holds the owner, not the parent: the window then stays above
// its owner.
void WindowsWindow::SetOwner(HWND owner) {
    SetWindowLongPtrW(handle_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void WindowsWindow::SetMouseActivateReply(int reply) { mouseActivateReply_ = reply; }
LRESULT WindowsWindow::DefaultProc() { return DefWindowProcW(handle_, message_, wParam_, lParam_); }
LRESULT WindowsWindow::ForwardTo(HWND target) { return SendMessageW(target, message_, wParam_, lParam_); }
LRESULT WindowsWindow::ForwardToParent() { return ForwardTo(GetParent(handle_)); }

Marl::Graphics::Point WindowsWindow::ClientToScreen(Marl::Graphics::Point p) const {
    POINT pt{p.x, p.y};
    ::ClientToScreen(handle_, &pt);
    return {pt.x, pt.y};
}

Marl::Graphics::Point WindowsWindow::ScreenToClient(Marl::Graphics::Point p) const {
    POINT pt{p.x, p.y};
    ::ScreenToClient(handle_, &pt);
    return {pt.x, pt.y};
}

Marl::Graphics::Rect WindowsWindow::WindowRect() const {
    RECT r{};
    GetWindowRect(handle_, &r);
    return {r.left, r.top, r.right, r.bottom};
}

Marl::Graphics::Rect WindowsWindow::ClientRectOnScreen() const {
    RECT r{};
    GetClientRect(handle_, &r);
    Marl::Graphics::Point origin = ClientToScreen({0, 0});
    return {origin.x, origin.y, origin.x + (r.right - r.left), origin.y + (r.bottom - r.top)};
}

int WindowsWindow::ClientWidth() const {
    Marl::Graphics::Rect r = ClientRectOnScreen();
    return r.right - r.left;
}

int WindowsWindow::ClientHeight() const {
    Marl::Graphics::Rect r = ClientRectOnScreen();
    return r.bottom - r.top;
}

Marl::Graphics::Rect WindowsWindow::FrameInsets() const {
    Marl::Graphics::Rect w = WindowRect();
    Marl::Graphics::Rect c = ClientRectOnScreen();
    // A window at 100,100 to 500,400 with its client area at 108,131 to 492,392 gives insets of 8,
    // 31, 8 and 8.
    return {c.left - w.left, c.top - w.top, w.right - c.right, w.bottom - c.bottom};
}

void WindowsWindow::SetClientSize(int width, int height) {
    Marl::Graphics::Rect w = WindowRect();
    Marl::Graphics::Rect in = FrameInsets();
    // With those insets a client size of 640 by 480 needs a window of 656 by 519.
    MoveWindow(handle_, w.left, w.top, width + in.left + in.right, height + in.top + in.bottom, FALSE);
}

// The size goes into cbSize, from which the shell tells the layout it is given; a 64-bit build has
// a larger structure and stops here.
static_assert(sizeof(NOTIFYICONDATAW) == 956, "the tray icon call expects the full structure");

// The shell tells icons apart by window and id together. With one fixed id a window has at most
// one icon, and RemoveTrayIcon needs the same live handle that AddTrayIcon used.
static NOTIFYICONDATAW TrayIconData(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = TrayIconId;
    return data;
}

bool WindowsWindow::AddTrayIcon(void*, void*, HICON icon, const std::wstring& tip) {
    NOTIFYICONDATAW data = TrayIconData(handle_);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_APP_TRAY_ICON;
    data.hIcon = icon;
    // Cuts a long tip to fit and always ends it with a null, which a plain copy of the string
    // would not ensure.
    lstrcpynW(data.szTip, tip.c_str(), static_cast<int>(sizeof(data.szTip) / sizeof(wchar_t)));
    return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

bool WindowsWindow::RemoveTrayIcon() {
    NOTIFYICONDATAW data = TrayIconData(handle_);
    return Shell_NotifyIconW(NIM_DELETE, &data) != FALSE;
}

std::wstring WindowText(HWND window) {
    wchar_t buffer[1024] = {};
    // The count includes the closing null, so a title longer than 1023 characters is cut.
    int length = GetWindowTextW(window, buffer, 1024);
    return length > 0 ? std::wstring(buffer, static_cast<size_t>(length)) : std::wstring();
}

}  // namespace Marl::Gui
