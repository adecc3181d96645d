#pragma once
#include "Framework/Gui/Widget.h"

namespace Marl::Gui {

// Moves the widget's window into (true) or out of (false) the topmost band,
// keeping its place and size and honouring its extra z-order flags.
void SetTopmostBand(Widget& widget, bool topmost);

// True when a system window of this handle exists and is visible (a popup
// menu's window, say); false for null.
bool IsSystemWindowVisible(void* handle);

}  // namespace Marl::Gui
