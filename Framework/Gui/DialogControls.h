#pragma once
#include <windows.h>

#include <string>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Gui/WindowsWindow.h"

namespace Marl::Gui {

// Makes the hidden, fixed-frame popup window of a small dialog for the
// object (its class registered with the arrow cursor), owned by owner.
// Null when no window was made.
HWND CreateDialogFrameWindow(WindowsWindow* object, HWND owner, const std::wstring& title, int width, int height);

// Adds the modal dialog frame to a made window and lets the frame redraw.
void AddModalDialogFrame(HWND window);

// The visible default push button with the given id.
HWND CreatePushButton(HWND parent, const std::wstring& text, Marl::Graphics::Rect rect, int id, HFONT font);
// A transparent SysLink control showing the anchor markup.
HWND CreateLinkControl(HWND parent, const std::wstring& markup, Marl::Graphics::Rect rect, int id, HFONT font);
// The markup of a link whose text is its own address.
std::wstring LinkMarkup(const std::wstring& address);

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

}  // namespace Marl::Gui
