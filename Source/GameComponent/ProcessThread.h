#pragma once
#include <atomic>

#include "Framework/System/LaunchedProgram.h"
#include "Framework/Threading/CriticalSection.h"
#include "Framework/Threading/Event.h"
#include "Framework/Threading/Thread.h"
#include "Source/GameComponent/ProcessRequest.h"

namespace Vorn::GameComponent {

// Starts one launched program, waits for it to end and reports its end.
class ProcessThread : public Marl::Threading::Thread {
public:
    explicit ProcessThread(ProcessRequest request) : request_(std::move(request)) {}
    ~ProcessThread() override;

    using Marl::Threading::Thread::Start;
    // Refuses an empty program path, and code without a requester.
    bool Start() override;
    void Run() override;

    // 0 until the program has started; read from other threads.
    unsigned ProcessId() const { return processId_; }
    // Waits at most the given time for the attempt to create the process,
    // never for the program's end; true when it was created.
    bool WaitForCreation(int milliseconds);
    // After this returns the thread hands nothing to its requester, which
    // may be about to go.
    void CutOff();

private:
    enum Creation : int { Pending, Created, Failed };
    void ReportCreation(Creation outcome);

    ProcessRequest request_;
    Marl::System::LaunchedProgram program_;
    std::atomic<unsigned> processId_{0};
    std::atomic<int> creation_{Pending};
    Marl::Threading::Event creationEvent_;
    // Guards the hand-over against a cut-off at the same moment.
    Marl::Threading::CriticalSection deliveryLock_;
    bool cutOff_ = false;
};

}  // namespace Vorn::GameComponent
