#pragma once
#include <memory>
#include <vector>

#include "Framework/Threading/CriticalSection.h"
#include "Source/GameComponent/ProcessRequest.h"

namespace Vorn::GameComponent {

class ProcessThread;

// Guards the list of launched programs: the frame thread launches and
// raises, the user-interface thread raises and closes, and the programs'
// own threads end on their own.
extern Marl::Threading::CriticalSection ProcessListLock;

// Keeps the programs that scripts launched, one waiting thread each.
class ProcessManager {
public:
    ProcessManager() = default;
    // Asks every program still running to close and waits for them all.
    virtual ~ProcessManager();
    ProcessManager(const ProcessManager&) = delete;
    ProcessManager& operator=(const ProcessManager&) = delete;

    // Starts the program's waiting thread. A refused request answers false.
    // With a wait, the answer is whether the process was created within it
    // (false when the thread has not managed by then); without one, true
    // once the thread runs. Never waits for the program's end.
    bool Launch(ProcessRequest request, int creationWaitMilliseconds = 0);
    // Brings the first window of every running launched program to the front.
    void RaiseWindows();
    // Asks every running program to close and waits for them at most the
    // bound, serving messages sent to this thread meanwhile. A program still
    // running then is cut off from its requester and left to end on its own.
    void CloseAll(int boundMilliseconds = CloseBoundMilliseconds);
    static constexpr int CloseBoundMilliseconds = 5000;
    size_t Count();

private:
    // With the lock held: forgets every thread whose body has returned.
    void Reap();

    std::vector<std::shared_ptr<ProcessThread>> threads_;
};

// Made before WinMain runs; deleted by the tear-down.
extern ProcessManager* ProcessManagerInstance;

}  // namespace Vorn::GameComponent
