#include "Framework/Gui/ProgramIcon.h"

namespace Marl::Gui {

HICON LoadProgramIcon(int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconResource), IMAGE_ICON, size, size, 0));
}

}  // namespace Marl::Gui
