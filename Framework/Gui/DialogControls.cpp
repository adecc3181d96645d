/*
 * Builds small dialogs from plain Win32 windows: a frame made for a WindowsWindow object, child
 * controls with an id and a font, and helpers that read, move and centre them. The control makers
 * all go through CreateChild, so the parent check, the rectangle conversion and the font are
 * handled in one place. When a control later reports to its dialog, the helpers at the end take
 * its id and code out of the message parameters.
 */
#include "Framework/Gui/DialogControls.h"

#include <commctrl.h>

#include "Framework/System/Desktop.h"

namespace Marl::Gui {

HWND CreateDialogFrameWindow(WindowsWindow* object, HWND owner, const std::wstring& title, int width, int height) {
    // The class has to exist first, because CreateWindowExW looks it up by name. The object itself
    // travels as the creation parameter.
    if (!object->RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW))) return nullptr;
    HWND window = CreateWindowExW(0, object->ClassName().c_str(), title.c_str(), WS_POPUPWINDOW | WS_DLGFRAME,
                                  CW_USEDEFAULT, CW_USEDEFAULT, width, height, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), object);
    if (window == nullptr || owner == nullptr) return window;
    // Owned only once it lies at the bottom: under Wine a hidden popup above
    // its owner makes the owner a window-manager window, and without a
    // manager such a window takes seconds to destroy. Showing raises it.
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // For a top-level window this index sets the owner, not a parent.
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    return window;
}

void AddModalDialogFrame(HWND window) {
    if (window == nullptr) return;
    // The present extended bits are read back and kept. The new frame is worked out only when
    // SWP_FRAMECHANGED follows.
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_DLGMODALFRAME);
    // Only the frame changes: a hidden dialog is not activated (and raised).
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

HWND CreateHiddenOwnerWindow(WindowsWindow* object, const std::wstring& title) {
    HWND window = CreateDialogFrameWindow(object, nullptr, title, CW_USEDEFAULT, CW_USEDEFAULT);
    if (window == nullptr) return nullptr;
    // Added after creation, because the shared maker passes no extended style.
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

namespace {

HWND CreateChild(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style,
                 Marl::Graphics::Rect rect, int id, HFONT font) {
    if (parent == nullptr) return nullptr;
    // The rectangle holds edges while the call wants a size: left 10 and right 110 give a width of
    // 100. For a child window the menu argument carries the control id.
    HWND child = CreateWindowExW(0, className, text.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                                 rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    // A control given no font keeps the system font.
    if (child != nullptr && font != nullptr) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

}  // namespace

HWND CreatePushButton(HWND parent, const std::wstring& text, Marl::Graphics::Rect rect, int id, HFONT font) {
    return CreateChild(parent, L"button", text, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, rect, id, font);
}

HWND CreateGroupBox(HWND parent, const std::wstring& text, Marl::Graphics::Rect rect, int id, HFONT font) {
    return CreateChild(parent, L"button", text, WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX, rect, id, font);
}

HWND CreateEditBox(HWND parent, const std::wstring& text, Marl::Graphics::Rect rect, int id, HFONT font) {
    return CreateChild(parent, L"EDIT", text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, id, font);
}

HWND CreateLinkControl(HWND parent, const std::wstring& markup, Marl::Graphics::Rect rect, int id, HFONT font) {
    // The link class comes with the version 6 common controls, registered on request.
    static const bool registered = [] {
        // The local static runs this once, on the first link made and before the control is
        // created. If the class is then still missing, CreateChild returns null.
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LINK_CLASS};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
    return CreateChild(parent, L"SysLink", markup, WS_CHILD | WS_VISIBLE | LWS_TRANSPARENT, rect, id, font);
}

std::wstring LinkMarkup(const std::wstring& address) {
    return L"<A HREF=\"" + address + L"\">" + address + L"</A>";
}

std::wstring ControlText(HWND control, size_t capacity) {
    if (control == nullptr || capacity == 0) return {};
    std::wstring buffer(capacity, L'\0');
    // The capacity counts the terminating zero, so a capacity of 5 reads "Marlow" as "Marl".
    const int length = GetWindowTextW(control, buffer.data(), static_cast<int>(capacity));
    // Cuts off the unused zeros, which would otherwise count as text; an empty title and a failed
    // read both end up empty.
    buffer.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return buffer;
}

void SetControlText(HWND control, const std::wstring& text) { SetWindowTextW(control, text.c_str()); }

void MoveControl(HWND control, Marl::Graphics::Rect rect) {
    MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void CentreOnDesktop(HWND window) {
    if (window == nullptr) return;
    RECT w{};
    GetWindowRect(window, &w);
    const int width = w.right - w.left;
    const int height = w.bottom - w.top;
    const Marl::Graphics::Rect desktop = Marl::System::DesktopRect();
    const Marl::Graphics::Point size = desktop.GetSize();
    // Half the spare space goes on each side: a window 800 wide on a desktop 1920 wide starting at
    // 0 lands at 560. The desktop's own corner is added because it need not be at zero.
    MoveWindow(window, (size.x - width) / 2 + desktop.left, (size.y - height) / 2 + desktop.top, width, height, FALSE);
}

void BringToForeground(HWND window) { SetForegroundWindow(window); }

void InvalidateAll(HWND window) { InvalidateRect(window, nullptr, TRUE); }

int NotificationCode(LPARAM lParam) {
    // WM_NOTIFY structures begin with an NMHDR, whatever the control. Its code is unsigned, though
    // many codes are small negative numbers, hence the cast.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    return header != nullptr ? static_cast<int>(header->code) : 0;
}

// A control's WM_COMMAND packs both values: 0x02000005 is id 5 in the low word and code 0x0200,
// EN_KILLFOCUS, in the high word.
int ControlIdOf(WPARAM wParam) { return LOWORD(wParam); }

int CommandNotificationCode(WPARAM wParam) { return HIWORD(wParam); }

}  // namespace Marl::Gui
