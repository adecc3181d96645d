#pragma once
#include <optional>

namespace GuiTest {

// Dispatches everything waiting in this thread's queue; answers the exit
// code of a WM_QUIT found there, if any.
std::optional<int> DrainMessages();

}  // namespace GuiTest
