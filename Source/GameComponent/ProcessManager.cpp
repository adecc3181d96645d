/*
 * Keeps a list of thread objects, one for each launched program, and works on their windows
 * through the process ids they publish. Each public operation takes the list lock and drops
 * finished threads before using the list. Waiting, whether for a creation or for an end, happens
 * outside the lock on shared pointers that keep the thread objects alive.
 */
#include "Source/GameComponent/ProcessManager.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Framework/System/LaunchedProgram.h"
#include "Source/GameComponent/ProcessThread.h"

namespace Vorn::GameComponent {

// Globals of one file are constructed in written order, so the lock exists before the manager that
// uses it.
Marl::Threading::CriticalSection ProcessListLock;
ProcessManager* ProcessManagerInstance = new ProcessManager();

ProcessManager::~ProcessManager() { CloseAll(); }

// Dropping the last reference runs the thread's destructor, which joins; a thread still busy would
// hold up the caller and the lock.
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
    // The local pointer keeps the object alive here even if another call reaps it from the list
    // meanwhile.
    return thread->WaitForCreation(creationWaitMilliseconds);
}

void ProcessManager::RaiseWindows() {
    Marl::Threading::ScopedLock lock(ProcessListLock);
    Reap();
    for (const auto& thread : threads_) {
        if (void* window = Marl::System::FirstTopLevelWindow(thread->ProcessId())) Marl::System::RaiseToFront(window);
    }
}

void ProcessManager::CloseAll(int boundMilliseconds) {
    std::vector<std::shared_ptr<ProcessThread>> waiting;
    {
        Marl::Threading::ScopedLock lock(ProcessListLock);
        Reap();
        for (const auto& thread : threads_) {
            if (void* window = Marl::System::FirstTopLevelWindow(thread->ProcessId()))
                Marl::System::PostCloseRequest(window);
        }
        // Joins work on a copy, so the lock is free while they last.
        waiting = threads_;
    }
    // A program that hangs must not keep the characters from saving.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMilliseconds);
    // All joins share one deadline: with 5000 ms, a first program that takes 3000 leaves 2000 for
    // the next, and a passed deadline gives 0.
    for (const auto& thread : waiting) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        thread->JoinServingMessages(static_cast<int>(std::max<long long>(0, left.count())));
    }
    Marl::Threading::ScopedLock lock(ProcessListLock);
    Reap();
    for (const auto& thread : threads_) {
        thread->CutOff();
        // Its body still runs on this object: it stays until the process ends.
        new std::shared_ptr<ProcessThread>(thread);
    }
    // The extra reference made above keeps a running thread's count above zero, so clearing does
    // not start its joining destructor.
    threads_.clear();
}

size_t ProcessManager::Count() {
    Marl::Threading::ScopedLock lock(ProcessListLock);
    Reap();
    return threads_.size();
}

}  // namespace Vorn::GameComponent
