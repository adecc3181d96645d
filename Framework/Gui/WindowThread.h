#pragma once
#include <functional>

namespace Marl::Gui {

// A window belongs to the thread that makes it and hears its input only
// through that thread's message pump. Threads that pump no messages (the
// frame thread) have their windows made on the thread that does.

// Makes the calling thread the one that runs the work asked of it; its
// message pump (or any wait that serves sent messages) runs it. False when
// another thread serves already or the service could not be set up.
bool ServeWindowCalls();
// Ends the service; called on the serving thread once no other thread asks.
void StopServingWindowCalls();
// Runs work on the serving thread and waits until it has run; at once on
// the calling thread when that thread serves, when none does, or when the
// service ended meanwhile. What the work throws is thrown here.
void RunOnWindowThread(const std::function<void()>& work);

}  // namespace Marl::Gui
