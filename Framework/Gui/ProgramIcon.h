#pragma once
#include <windows.h>

namespace Marl::Gui {

constexpr int ProgramIconResource = 100;

// The program's own icon resource at the given size; null when missing.
HICON LoadProgramIcon(int size);

// Gives the window the program's icon, 256 pixels as its big icon and 16 as
// its small one; without the resource it keeps the default icon.
void SetProgramIcons(HWND window);

}  // namespace Marl::Gui
