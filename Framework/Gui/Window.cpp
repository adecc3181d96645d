/*
 * Creates and places the native window and turns its messages into calls on the owning widget.
 * Each message handler picks a widget operation and a fixed reply, and Forward makes the call with
 * the message values stored in the window. Without an owner widget those messages get DefaultProc
 * instead, so the owner should be set before creation. Sizes given to the placement methods mean
 * the client area, and a framed window adds its borders to them.
 */
#include "Framework/Gui/Window.h"

#include "Framework/Gui/Widget.h"

namespace Marl::Gui {

Window::~Window() {
    title_.clear();
    DestroyQuietly();
}

void Window::SetTitle(const std::wstring& title) {
    title_ = title;
    SetWindowTextW(handle_, title_.c_str());
}

bool Window::Create(void* parent, void*) { return CreateStyled(parent, 0, L"Window"); }

bool Window::CreateStyled(void* parent, DWORD exStyle, const wchar_t* title) {
    // The class must be registered first, since CreateWindowExW looks it up by the name
    // ClassName() gives.
    if (!RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW))) return false;
    // The void pointer must have been made from a WindowsWindow*, because this cast can neither
    // check nor adjust it. For a WS_POPUP window the handle passed here becomes the owner, not a
    // parent.
    HWND owner = parent != nullptr ? static_cast<WindowsWindow*>(parent)->Handle() : nullptr;
    // Passing this as the last argument makes the object available to the window procedure in the
    // creation messages.
    HWND h = CreateWindowExW(exStyle, ClassName().c_str(), title, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), this);
    handle_ = h;
    return h != nullptr;
}

void Window::Resize(int width, int height) {
    Marl::Graphics::Rect w = WindowRect();
    if (HasFrame()) {
        // Here the rectangle's fields are border thicknesses, not edges. With 8 left, 8 right, 31
        // top and 8 bottom, a 300 by 200 client area needs a 316 by 239 window.
        Marl::Graphics::Rect in = FrameInsets();
        width += in.left + in.right;
        height += in.top + in.bottom;
    }
    // FALSE means no repaint is triggered, so the caller must invalidate what should be redrawn.
    MoveWindow(handle_, w.left, w.top, width, height, FALSE);
}

void Window::Move(int x, int y) {
    // Keeps the outer size as it is, so no border is added here.
    Marl::Graphics::Rect w = WindowRect();
    MoveWindow(handle_, x, y, w.right - w.left, w.bottom - w.top, FALSE);
}

void Window::SetBounds(int x, int y, int width, int height) {
    if (HasFrame()) {
        Marl::Graphics::Rect in = FrameInsets();
        width += in.left + in.right;
        height += in.top + in.bottom;
    }
    // The position is the window's outer corner, while the size was given for the client area.
    MoveWindow(handle_, x, y, width, height, FALSE);
}

bool Window::SetParentWindow(WindowsWindow* parent) {
    // The test keeps Handle() from being called on a null parent; null detaches the window.
    HWND previous = parent != nullptr ? SetParent(parent->Handle()) : SetParent(nullptr);
    return previous != nullptr;
}

LRESULT Window::Forward(Event event, LRESULT result) {
    // Only a window without an owner widget gets the system's default handling here.
    if (ownerWidget_ == nullptr) return DefaultProc();
    (ownerWidget_->*event)(message_, static_cast<unsigned>(wParam_), static_cast<int>(lParam_));
    // The widget operations return nothing, so the reply was fixed by the caller whatever the
    // listeners did.
    return result;
}

LRESULT Window::OnUser() { return Forward(&Widget::OnUser, 0); }
LRESULT Window::OnApp() { return Forward(&Widget::OnApp, 0); }
// Replying 0 lets creation go on; -1 would cancel it.
LRESULT Window::OnCreate() { return Forward(&Widget::OnCreate, 0); }
LRESULT Window::OnDestroy() { return Forward(&Widget::OnDestroy, 0); }
LRESULT Window::OnMove() { return Forward(&Widget::OnMove, 0); }
LRESULT Window::OnSize() { return Forward(&Widget::OnSize, 0); }
LRESULT Window::OnPaint() { return Forward(&Widget::OnPaint, 0); }
// DefaultProc, which would destroy the window, is not called, so closing is up to the widget.
LRESULT Window::OnClose() { return Forward(&Widget::OnClose, 0); }
// Replying 1 agrees to the end of the session.
LRESULT Window::OnQueryEndSession() { return Forward(&Widget::OnQueryEndSession, 1); }
LRESULT Window::OnEndSession() { return Forward(&Widget::OnEndSession, 0); }
// The widget must set the cursor itself, because Forward does not call DefaultProc when there is
// an owner.
LRESULT Window::OnSetCursor() { return Forward(&Widget::OnCursorEnter, 0); }
// The reply, held in the window, tells Windows whether the click activates it.
LRESULT Window::OnMouseActivate() { return Forward(&Widget::OnMouseActivate, mouseActivateReply_); }
LRESULT Window::OnDisplayChange() { return Forward(&Widget::OnResolutionChange, 0); }
LRESULT Window::OnKeyDown() { return Forward(&Widget::OnKeyDown, 0); }
LRESULT Window::OnKeyUp() { return Forward(&Widget::OnKeyUp, 0); }
LRESULT Window::OnChar() { return Forward(&Widget::OnChar, 0); }
LRESULT Window::OnSysKeyDown() { return Forward(&Widget::OnSysKeyDown, 0); }
LRESULT Window::OnSysKeyUp() { return Forward(&Widget::OnSysKeyUp, 0); }
LRESULT Window::OnSysChar() { return Forward(&Widget::OnSysChar, 0); }
LRESULT Window::OnMenuCommand() { return Forward(&Widget::OnMenuItem, 0); }
LRESULT Window::OnAcceleratorCommand() { return Forward(&Widget::OnAccelerator, 0); }
LRESULT Window::OnTimer() { return Forward(&Widget::OnTimer, 0); }
LRESULT Window::OnHScroll() { return Forward(&Widget::OnHScroll, 0); }
LRESULT Window::OnVScroll() { return Forward(&Widget::OnVScroll, 0); }
LRESULT Window::OnInitMenuPopup() { return Forward(&Widget::OnInitMenuPopup, 0); }
LRESULT Window::OnMouseMove() { return Forward(&Widget::OnMouseMove, 0); }
// All buttons share three widget operations; the forwarded message number keeps them distinct.
LRESULT Window::OnLButtonDown() { return Forward(&Widget::OnMouseDown, 0); }
LRESULT Window::OnLButtonUp() { return Forward(&Widget::OnMouseUp, 0); }
LRESULT Window::OnLButtonDoubleClick() { return Forward(&Widget::OnMouseDoubleClick, 0); }
LRESULT Window::OnRButtonDown() { return Forward(&Widget::OnMouseDown, 0); }
LRESULT Window::OnRButtonUp() { return Forward(&Widget::OnMouseUp, 0); }
LRESULT Window::OnRButtonDoubleClick() { return Forward(&Widget::OnMouseDoubleClick, 0); }
LRESULT Window::OnMButtonDown() { return Forward(&Widget::OnMouseDown, 0); }
LRESULT Window::OnMButtonUp() { return Forward(&Widget::OnMouseUp, 0); }
LRESULT Window::OnMButtonDoubleClick() { return Forward(&Widget::OnMouseDoubleClick, 0); }
LRESULT Window::OnMouseWheel() { return Forward(&Widget::OnMouseWheel, 0); }
LRESULT Window::OnXButtonDown() { return Forward(&Widget::OnMouseDown, 0); }
LRESULT Window::OnXButtonUp() { return Forward(&Widget::OnMouseUp, 0); }
LRESULT Window::OnXButtonDoubleClick() { return Forward(&Widget::OnMouseDoubleClick, 0); }
LRESULT Window::OnCaptureChanged() { return Forward(&Widget::OnCaptureChanged, 0); }
// Start and end of a drag reach the same operation, told apart by the message number.
LRESULT Window::OnEnterSizeMove() { return Forward(&Widget::OnSizeMove, 0); }
LRESULT Window::OnExitSizeMove() { return Forward(&Widget::OnSizeMove, 0); }
LRESULT Window::OnWomDone() { return Forward(&Widget::OnWomDone, 0); }

}  // namespace Marl::Gui
