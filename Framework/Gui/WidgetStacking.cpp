/*
 * Changes a widget's topmost state and tests raw window handles, turning away null before calling
 * Windows.
 */
#include "Framework/Gui/WidgetStacking.h"

namespace Marl::Gui {

void SetTopmostBand(Widget& widget, bool topmost) {
    if (widget.Handle() == nullptr) return;
    SetWindowPos(widget.Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | widget.GetWindow()->ZOrderFlags());
}

bool IsSystemWindowVisible(void* handle) {
    // The window's ancestors must be visible too; being covered by other windows does not count as
    // hidden.
    return handle != nullptr && IsWindowVisible(static_cast<HWND>(handle)) != FALSE;
}

}  // namespace Marl::Gui
