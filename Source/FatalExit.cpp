#include "Source/FatalExit.h"

#include <atomic>
#include <cstdlib>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Threading/EscapedException.h"
#include "Framework/Threading/Event.h"
#include "Source/Application.h"
#include "Source/Common/FatalError.h"

namespace Vorn {

using Vorn::Common::MainThread;

namespace {

// How long an error met outside the frame thread waits for the frames to
// stop before it gives up writing.
constexpr int FatalStopBoundMs = 2000;
constexpr int PollMs = 10;

enum Writing { Undecided, Write, Skip };

std::atomic<MainThread*> runningFrames{nullptr};
std::atomic<bool> begun{false};
std::atomic<int> writing{Undecided};
std::atomic<bool> finishing{false};
thread_local bool onUserInterfaceThread = false;
thread_local bool fatalExitHere = false;

// An error met while this thread's own error box is up: the box's message
// loop reached one of the thread's windows. It unwinds to that window's
// procedure, whose handler lets it go.
struct FatalExitUnderWay {};

void Pause(int milliseconds) {
    Marl::Threading::Event never;
    never.Wait(milliseconds);
}

[[noreturn]] void WaitForTheEnd() {
    for (;;) Pause(-1);
}

// The frames' scripts change the values: they are written only once the
// frames have stopped.
bool StopFrames() {
    MainThread* frames = runningFrames;
    if (frames == nullptr || MainThread::IsFrameThread()) return true;
    // The frames may wait for a window call of this thread to finish.
    if (onUserInterfaceThread) return frames->JoinServingMessages(FatalStopBoundMs);
    // Only the user-interface thread joins them.
    frames->RequestStop();
    for (int waited = 0; frames->IsBusy(); waited += PollMs) {
        if (waited >= FatalStopBoundMs) return false;
        Pause(PollMs);
    }
    return true;
}

void DecideWriting() {
    if (writing == Undecided) writing = StopFrames() ? Write : Skip;
}

// The box's OK, or a close or the session's end while the box is up: the
// values once, then the end. A second comes to wait for it.
[[noreturn]] void Finish() {
    if (finishing.exchange(true)) WaitForTheEnd();
    if (writing == Write) WriteLoadedCharactersOnce();
    std::_Exit(0);
}

class FatalExit : public Vorn::Common::FatalErrorHandler {
public:
    [[noreturn]] void Fail(const std::wstring& message) override {
        if (begun.exchange(true)) {
            if (fatalExitHere) throw FatalExitUnderWay{};
            // Another thread's error ends the program; this one waits for it.
            WaitForTheEnd();
        }
        fatalExitHere = true;
        DecideWriting();
        Marl::Gui::ShowMessageBox(message, L"Error", Marl::Gui::MessageBoxStopIcon);
        Finish();
    }
};
FatalExit fatalExit;

void EndForEscapedException(std::exception_ptr escaped) {
    // This thread's own error box is up: the program ends with it.
    if (fatalExitHere) return;
    Vorn::Common::ShowFatalErrorFor(escaped);
}

}  // namespace

void InstallFatalExit(MainThread* frames) {
    onUserInterfaceThread = true;
    runningFrames = frames;
    Vorn::Common::SetFatalErrorHandler(&fatalExit);
    Marl::Threading::SetEscapedExceptionHandler(&EndForEscapedException);
}

void YieldToFatalExit() {
    if (!begun) return;
    if (fatalExitHere) {
        if (writing == Undecided) return;
        Finish();
    }
    // Another thread is stopping the frames, which may wait for a window
    // call of this one.
    while (writing == Undecided) {
        MainThread* frames = runningFrames;
        if (frames == nullptr || frames->JoinServingMessages(PollMs)) Pause(PollMs);
    }
    Finish();
}

}  // namespace Vorn
