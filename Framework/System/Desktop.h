#pragma once
#include "Framework/Graphics/Geometry.h"

namespace Marl::System {

Marl::Graphics::Point VirtualScreenOrigin();
// The virtual screen (or the primary screen's size at the virtual origin when
// the monitors differ in colour format).
Marl::Graphics::Rect DesktopRect();
// The rule behind it, from the system metrics given.
Marl::Graphics::Rect DesktopRectFrom(Marl::Graphics::Point origin, bool sameDisplayFormat,
                                     Marl::Graphics::Point virtualSize, Marl::Graphics::Point screenSize);
Marl::Graphics::Point CursorPosition();
// The primary mouse button (the right one when the buttons are swapped) is
// down or was pressed since the last asking.
bool IsPrimaryButtonDown();
// A zero mouse move and the display-power command with -1 (power on), both
// through the system-action seam.
void WakeDisplay();

}  // namespace Marl::System
