#pragma once

namespace Marl::Gui {

// The MK_ button bit of a mouse-button message; 65 for anything else.
int MouseButtonMask(unsigned message, unsigned wParam);

}  // namespace Marl::Gui
