#pragma once
#include <windows.h>

#include <string>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Gui/WindowsWindow.h"

namespace Marl::Gui {

// Makes the hidden, fixed-frame popup window of a small dialog for the
// object (its class registered with the arrow cursor), owned by owner and
// lying below it until shown. Null when no window was made.
HWND CreateDialogFrameWindow(WindowsWindow* object, HWND owner, const std::wstring& title, int width, int height);

// Adds the modal dialog frame to a made window and lets the frame redraw.
void AddModalDialogFrame(HWND window);

// Makes a dialog-framed window of the system's default size for the object
// that is never shown: a tool window, so that the windows it owns get no
// task-bar button. Null when no window was made.
HWND CreateHiddenOwnerWindow(WindowsWindow* object, const std::wstring& title);

// The visible default push button with the given id.
HWND CreatePushButton(HWND parent, const std::wstring& text, Marl::Graphics::Rect rect, int id, HFONT font);
// A visible group-box frame with its caption.
HWND CreateGroupBox(HWND parent, const std::wstring& text, Marl::Graphics::Rect rect, int id, HFONT font);
// A visible one-line edit box with a border that scrolls sideways as the text grows.
HWND CreateEditBox(HWND parent, const std::wstring& text, Marl::Graphics::Rect rect, int id, HFONT font);
// A transparent SysLink control showing the anchor markup.
HWND CreateLinkControl(HWND parent, const std::wstring& markup, Marl::Graphics::Rect rect, int id, HFONT font);
// The markup of a link whose text is its own address.
std::wstring LinkMarkup(const std::wstring& address);

// A control's text (a window's title): at most capacity - 1 units, empty
// for no control.
std::wstring ControlText(HWND control, size_t capacity);
void SetControlText(HWND control, const std::wstring& text);

// Moves and sizes a child and repaints it.
void MoveControl(HWND control, Marl::Graphics::Rect rect);
// Moves a window, keeping its size, so that it sits in the middle of the
// desktop (the divisions truncate), without repainting.
void CentreOnDesktop(HWND window);
// Brings the window to the foreground.
void BringToForeground(HWND window);
// Invalidates all of the window, erasing the background.
void InvalidateAll(HWND window);

// The code of the notification at a WM_NOTIFY's lParam.
int NotificationCode(LPARAM lParam);

// The id of the control behind a WM_COMMAND or a WM_NOTIFY, from its wParam.
int ControlIdOf(WPARAM wParam);
// The notification code that a control's WM_COMMAND carries in its wParam.
int CommandNotificationCode(WPARAM wParam);
// The notification code of an edit box that lost the keyboard focus.
constexpr int EditLostFocus = EN_KILLFOCUS;

}  // namespace Marl::Gui
