/*
 * Creates the layered tool window by handing its styles to CreateStyled.
 */
#include "Framework/Gui/LayeredWindow.h"

namespace Marl::Gui {

bool LayeredWindow::Create(void* parent, void*) {
    return CreateStyled(parent, WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"LayeredWindow");
}

}  // namespace Marl::Gui
