#pragma once

namespace Marl::Gui {

// The system's window of the popup menu that is showing (class "#32768"),
// or null when there is none.
void* FindPopupMenuWindow();

// Moves a system window, such as a popup menu's, into the topmost band,
// keeping its place and size. Null: nothing.
void PutInTopmostBand(void* window);

// Dismisses the popup menu the calling thread shows, if any, as a click
// elsewhere would: its modal loop returns.
void EndPopupMenu();

}  // namespace Marl::Gui
