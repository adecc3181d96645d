#pragma once
#include "Framework/Graphics/Geometry.h"

namespace Marl::System {

Marl::Graphics::Point VirtualScreenOrigin();
// The virtual screen (or the primary screen's size at the virtual origin when
// the monitors differ in colour format).
Marl::Graphics::Rect DesktopRect();
Marl::Graphics::Point CursorPosition();

}  // namespace Marl::System
