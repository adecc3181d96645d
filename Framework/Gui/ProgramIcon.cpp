/*
 * Loads the program's icon from the running executable's resources and hands a window its large
 * and small versions.
 */
#include "Framework/Gui/ProgramIcon.h"

namespace Marl::Gui {

HICON LoadProgramIcon(int size) {
    // A null module name means the process's executable, even when the caller sits in a DLL.
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconResource), IMAGE_ICON, size, size, 0));
}

void SetProgramIcons(HWND window) {
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadProgramIcon(256)));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadProgramIcon(16)));
}

}  // namespace Marl::Gui
