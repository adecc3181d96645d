#include "Framework/Gui/Cursor.h"

#include <windows.h>

namespace Marl::Gui {

CursorHandle ArrowCursor() { return LoadCursorW(nullptr, IDC_ARROW); }

void ShowCursorShape(CursorHandle cursor) {
    SetCursor(static_cast<HCURSOR>(cursor != nullptr ? cursor : ArrowCursor()));
}

}  // namespace Marl::Gui
