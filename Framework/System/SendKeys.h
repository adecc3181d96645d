#pragma once
#include <string>

namespace Marl::System {

// Presses and releases the keys of a line of key names separated by spaces
// ("CTRL V", "PRESS SHIFT") through the system-action seam: presses one by
// one with a pause between them when there are several, then the releases
// in reverse order in one batch. Answers the number of events inserted; 0,
// sending nothing, when any name is unknown.
int SendKeys(const std::wstring& text);

}  // namespace Marl::System
