/*
 * Hands out the system's shared arrow and hand cursors, which need no destroying, and makes one
 * current.
 */
#include "Framework/Gui/Cursor.h"

#include <windows.h>

namespace Marl::Gui {

CursorHandle ArrowCursor() { return LoadCursorW(nullptr, IDC_ARROW); }
CursorHandle HandCursor() { return LoadCursorW(nullptr, IDC_HAND); }

void ShowCursorShape(CursorHandle cursor) {
    SetCursor(static_cast<HCURSOR>(cursor != nullptr ? cursor : ArrowCursor()));
}

}  // namespace Marl::Gui
