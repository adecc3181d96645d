#pragma once

namespace Marl::Gui {

// A system cursor, kept opaque outside the framework.
using CursorHandle = void*;

// The standard arrow.
CursorHandle ArrowCursor();
// The pointing hand shown over links.
CursorHandle HandCursor();
// Shows the cursor now (the arrow for null).
void ShowCursorShape(CursorHandle cursor);

}  // namespace Marl::Gui
