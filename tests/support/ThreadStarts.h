#pragma once

namespace TestSupport {

// Wine on a loaded machine can die of SIGSEGV when a process ends while one
// of its threads is still starting (GoogleTest starts such a thread for
// SCOPED_TRACE). A test program waits here, a bounded time, before it ends.
void WaitUntilThreadsHaveStarted(unsigned maxMilliseconds);

// True when every other thread of this process has reached its own code.
bool AllThreadsHaveStarted();

}  // namespace TestSupport
