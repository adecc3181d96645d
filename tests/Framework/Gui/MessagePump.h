#pragma once
#include <functional>
#include <optional>

namespace GuiTest {

// Dispatches everything waiting in this thread's queue; answers the exit
// code of a WM_QUIT found there, if any.
std::optional<int> DrainMessages();

// Runs work on a second thread while this one drains its messages every
// pauseMs milliseconds, as the user-interface thread does while the frame
// thread runs; returns once work has.
void RunWhileDraining(const std::function<void()>& work, unsigned pauseMs);

}  // namespace GuiTest
