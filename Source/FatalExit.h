#pragma once
#include "Source/Common/MainThread.h"

namespace Vorn {

// The end of the program after a script or data error, or any exception
// that escaped a thread's work: the frames stop, the "Error" box, then the
// values of every fully loaded character, then exit code 0. Nothing of the
// object tree is destroyed on the way out: a half-built character may be
// in it, and its windows belong to the user-interface thread. Installed by
// start-up on the user-interface thread for the frames it runs; null
// forgets them.
void InstallFatalExit(Vorn::Common::MainThread* frames);

// On the user-interface thread, where it would end the program (a close,
// the session's end, tear-down): once a fatal exit has begun, the program
// ends as its box's OK would, at once. Returns when none has begun, and on
// the thread of the fatal exit while it is still stopping the frames (its
// box follows).
void YieldToFatalExit();

}  // namespace Vorn
