#include "Framework/Gui/PopupMenuWindow.h"

#include <windows.h>

namespace Marl::Gui {

void* FindPopupMenuWindow() { return FindWindowW(L"#32768", nullptr); }

void PutInTopmostBand(void* window) {
    if (window == nullptr) return;
    SetWindowPos(static_cast<HWND>(window), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void EndPopupMenu() { EndMenu(); }

}  // namespace Marl::Gui
