#pragma once
#include "Framework/Graphics/Geometry.h"

namespace Vorn::GameComponent {

// Scripts and the object tree count from the top-left corner of the virtual
// screen; window positions add the virtual screen's origin.
Marl::Graphics::Rect DesktopRectangle();
Marl::Graphics::Point DesktopCursorPosition();

}  // namespace Vorn::GameComponent
