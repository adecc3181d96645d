#pragma once
#include <windows.h>

#include <string>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Threading/EscapedException.h"

// Registers the window class of Derived and routes every message of its
// windows to the object stored in the window's user data.
template <class Derived>
class WindowsBaseWindow {
public:
    bool RegisterWindowClass(HCURSOR cursor) {
        Derived* self = static_cast<Derived*>(this);
        std::wstring name = self->ClassName();
        WNDCLASSEXW existing{};
        existing.cbSize = sizeof(existing);
        // A name is registered once; a later call with another cursor changes nothing and still
        // returns true.
        if (GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &existing)) return true;
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        // CS_DBLCLKS is what makes Windows send double-click messages; the redraw styles repaint
        // the whole client area when its size changes. No background brush is set, so the default
        // erase paints nothing.
        wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
        wc.lpfnWndProc = &WindowsBaseWindow::WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = cursor;
        wc.lpszClassName = name.c_str();
        return RegisterClassExW(&wc) != 0;
    }

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        Derived* object = nullptr;
        if (message == WM_NCCREATE && lParam != 0) {
            object = static_cast<Derived*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
            if (object != nullptr) object->AttachHandle(hwnd);
        } else {
            object = reinterpret_cast<Derived*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        }
        if (object == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
        LRESULT result = 0;
        try {
            result = object->Dispatch(message, wParam, lParam);
        } catch (...) {
            Marl::Threading::HandleEscapedException();
        }
        if (message == WM_NCDESTROY) object->DetachHandle(hwnd);
        return result;
    }
};

namespace Marl::Gui {

// A Win32 window as an object: one dispatcher, one virtual handler per
// message kind, each defaulting to the system's handling.
class WindowsWindow : public WindowsBaseWindow<WindowsWindow> {
public:
    WindowsWindow() = default;
    // The window's user data points at this one object, so a copy would hold a handle whose
    // messages go elsewhere.
    WindowsWindow(const WindowsWindow&) = delete;
    WindowsWindow& operator=(const WindowsWindow&) = delete;

    // A subclass that needs a different class cursor must return a different name, since the first
    // registration of a name stays.
    virtual std::wstring ClassName() const { return L"WindowsWindow"; }
    virtual LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    virtual ~WindowsWindow();
    virtual bool Create(void* unused1, void* unused2);
    virtual void SetTitle(const std::wstring& title);
    // Without activation when the z-order flags ask for none.
    virtual void Show();
    virtual void Hide();
    virtual bool IsVisible() const;
    virtual void Activate();
    virtual HWND SetParent(HWND parent);
    virtual void SetOwner(HWND owner);
    virtual void SetMouseActivateReply(int reply);
    virtual LRESULT DefaultProc();
    virtual LRESULT ForwardTo(HWND target);
    virtual LRESULT ForwardToParent();

    virtual LRESULT OnUser() { return DefaultProc(); }
    virtual LRESULT OnApp() { return DefaultProc(); }
    // Runs inside CreateWindowExW; an override that returns -1 makes the creation fail.
    virtual LRESULT OnCreate() { return DefaultProc(); }
    virtual LRESULT OnDestroy() { return DefaultProc(); }
    virtual LRESULT OnMove() { return DefaultProc(); }
    virtual LRESULT OnSize() { return DefaultProc(); }
    virtual LRESULT OnActivate() { return DefaultProc(); }
    virtual LRESULT OnSetFocus() { return DefaultProc(); }
    virtual LRESULT OnKillFocus() { return DefaultProc(); }
    // The default validates the window. An override must do so too, usually with BeginPaint and
    // EndPaint, or WM_PAINT keeps coming.
    virtual LRESULT OnPaint() { return DefaultProc(); }
    // The default destroys the window, so an override that returns without it keeps the window
    // open.
    virtual LRESULT OnClose() { return DefaultProc(); }
    virtual LRESULT OnQueryEndSession() { return DefaultProc(); }
    virtual LRESULT OnEndSession() { return DefaultProc(); }
    virtual LRESULT OnQuit() { return DefaultProc(); }
    virtual LRESULT OnEraseBackground() { return DefaultProc(); }
    virtual LRESULT OnShowWindow() { return DefaultProc(); }
    virtual LRESULT OnSetCursor() { return DefaultProc(); }
    // Does not ask the system: the stored reply alone decides whether a click activates the
    // window.
    virtual LRESULT OnMouseActivate() { return mouseActivateReply_; }
    virtual LRESULT OnNotify() { return DefaultProc(); }
    virtual LRESULT OnDisplayChange() { return DefaultProc(); }
    virtual LRESULT OnKeyDown() { return DefaultProc(); }
    virtual LRESULT OnKeyUp() { return DefaultProc(); }
    virtual LRESULT OnChar() { return DefaultProc(); }
    // The default turns Alt+F4 into a close request, which an override loses unless it calls
    // DefaultProc.
    virtual LRESULT OnSysKeyDown() { return DefaultProc(); }
    virtual LRESULT OnSysKeyUp() { return DefaultProc(); }
    virtual LRESULT OnSysChar() { return DefaultProc(); }
    virtual LRESULT OnCommand();
    virtual LRESULT OnMenuCommand() { return DefaultProc(); }
    virtual LRESULT OnAcceleratorCommand() { return DefaultProc(); }
    virtual LRESULT OnTimer() { return DefaultProc(); }
    virtual LRESULT OnHScroll() { return DefaultProc(); }
    virtual LRESULT OnVScroll() { return DefaultProc(); }
    virtual LRESULT OnInitMenuPopup() { return DefaultProc(); }
    virtual LRESULT OnMouseMove() { return DefaultProc(); }
    virtual LRESULT OnLButtonDown() { return DefaultProc(); }
    virtual LRESULT OnLButtonUp() { return DefaultProc(); }
    virtual LRESULT OnLButtonDoubleClick() { return DefaultProc(); }
    virtual LRESULT OnRButtonDown() { return DefaultProc(); }
    // The default produces WM_CONTEXTMENU from this message.
    virtual LRESULT OnRButtonUp() { return DefaultProc(); }
    virtual LRESULT OnRButtonDoubleClick() { return DefaultProc(); }
    virtual LRESULT OnMButtonDown() { return DefaultProc(); }
    virtual LRESULT OnMButtonUp() { return DefaultProc(); }
    virtual LRESULT OnMButtonDoubleClick() { return DefaultProc(); }
    virtual LRESULT OnMouseWheel() { return DefaultProc(); }
    virtual LRESULT OnXButtonDown() { return DefaultProc(); }
    virtual LRESULT OnXButtonUp() { return DefaultProc(); }
    virtual LRESULT OnXButtonDoubleClick() { return DefaultProc(); }
    virtual LRESULT OnCaptureChanged() { return DefaultProc(); }
    virtual LRESULT OnEnterSizeMove() { return DefaultProc(); }
    virtual LRESULT OnExitSizeMove() { return DefaultProc(); }
    virtual LRESULT OnWomDone() { return DefaultProc(); }

    HWND Handle() const { return handle_; }
    int ZOrderFlags() const { return zOrderFlags_; }
    void SetZOrderFlags(int flags) { zOrderFlags_ = flags; }
    Marl::Graphics::Point ClientToScreen(Marl::Graphics::Point p) const;
    Marl::Graphics::Point ScreenToClient(Marl::Graphics::Point p) const;
    Marl::Graphics::Rect WindowRect() const;
    Marl::Graphics::Rect ClientRectOnScreen() const;
    int ClientWidth() const;
    int ClientHeight() const;
    Marl::Graphics::Rect FrameInsets() const;
    void SetClientSize(int width, int height);
    bool AddTrayIcon(void* unused1, void* unused2, HICON icon, const std::wstring& tip);
    bool RemoveTrayIcon();

    // Called by the window procedure only: the object forgets its window as
    // soon as the window goes, however it was destroyed.
    void AttachHandle(HWND hwnd) { handle_ = hwnd; }
    void DetachHandle(HWND hwnd) {
        // The comparison keeps a call for some other window from clearing the current handle.
        if (handle_ == hwnd) handle_ = nullptr;
    }

protected:
    // Destroys the window without routing its last messages to this object:
    // a destructor must raise no events in classes already torn down.
    void DestroyQuietly();
    HWND handle_ = nullptr;
    UINT message_ = 0;
    WPARAM wParam_ = 0;
    LPARAM lParam_ = 0;
    int mouseActivateReply_ = MA_ACTIVATE;
    // SWP_ flags that Show adds to its SetWindowPos call; SWP_NOACTIVATE is also what makes it
    // take that path.
    int zOrderFlags_ = 0;
};

// The title of a window; empty when it has none.
std::wstring WindowText(HWND window);

}  // namespace Marl::Gui
