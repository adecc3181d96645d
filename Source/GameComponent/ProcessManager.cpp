#include "Source/GameComponent/ProcessManager.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Framework/System/LaunchedProgram.h"
#include "Source/GameComponent/ProcessThread.h"

namespace Vorn::GameComponent {

Marl::Threading::CriticalSection ProcessListLock;
ProcessManager* ProcessManagerInstance = new ProcessManager();

ProcessManager::~ProcessManager() { CloseAll(); }

void ProcessManager::Reap() {
    threads_.erase(std::remove_if(threads_.begin(), threads_.end(),
                                  [](const std::shared_ptr<ProcessThread>& t) { return !t->IsBusy(); }),
                   threads_.end());
}

bool ProcessManager::Launch(ProcessRequest request, int creationWaitMilliseconds) {
    std::shared_ptr<ProcessThread> thread;
    {
        Marl::Threading::ScopedLock lock(ProcessListLock);
        Reap();
        thread = std::make_shared<ProcessThread>(std::move(request));
        threads_.push_back(thread);
        // A refused start never ran: the next reaping drops it.
        if (!thread->Start()) return false;
    }
    // Outside the lock, so that raising and closing windows are not held up.
    if (creationWaitMilliseconds <= 0) return true;
    return thread->WaitForCreation(creationWaitMilliseconds);
}

void ProcessManager::RaiseWindows() {
    Marl::Threading::ScopedLock lock(ProcessListLock);
    Reap();
    for (const auto& thread : threads_) {
        if (void* window = Marl::System::FirstTopLevelWindow(thread->ProcessId())) Marl::System::RaiseToFront(window);
    }
}

void ProcessManager::CloseAll() {
    {
        Marl::Threading::ScopedLock lock(ProcessListLock);
        Reap();
        for (const auto& thread : threads_) {
            if (void* window = Marl::System::FirstTopLevelWindow(thread->ProcessId()))
                Marl::System::PostCloseRequest(window);
        }
    }
    // Every launched program is waited for; one that ignores the request
    // keeps the tear-down waiting, as nothing else may end it for the user.
    for (;;) {
        {
            Marl::Threading::ScopedLock lock(ProcessListLock);
            Reap();
            if (threads_.empty()) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

size_t ProcessManager::Count() {
    Marl::Threading::ScopedLock lock(ProcessListLock);
    Reap();
    return threads_.size();
}

}  // namespace Vorn::GameComponent
