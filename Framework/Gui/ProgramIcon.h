#pragma once
#include <windows.h>

namespace Marl::Gui {

constexpr int ProgramIconResource = 100;

// The program's own icon resource at the given size; null when missing.
HICON LoadProgramIcon(int size);

}  // namespace Marl::Gui
