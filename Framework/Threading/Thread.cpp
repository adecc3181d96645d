#include "Framework/Threading/Thread.h"

#include <windows.h>
#include <process.h>

#include "Framework/Threading/EscapedException.h"

namespace Marl::Threading {

Thread::Thread() = default;

Thread::~Thread() {
    RequestStop();
    WaitAndForget();
    task_.reset();
}

bool Thread::Start(std::shared_ptr<Task> task) {
    task_ = std::move(task);
    return Start();
}

bool Thread::Start() {
    Join();
    // Flag and event are prepared before the thread exists, so the body cannot start with a
    // cleared flag or with the signal that Join has just left set.
    running_ = true;
    stopEvent_.Reset();
    uintptr_t h = _beginthreadex(nullptr, 0, &Thread::ThreadEntry, this, 0, &threadId_);
    handle_ = reinterpret_cast<void*>(h);
    return handle_ != nullptr;
}

bool Thread::Join() {
    RequestStop();
    WaitAndForget();
    return true;
}

void Thread::WaitAndForget() {
    if (handle_ == nullptr) return;
    if (WaitForSingleObject(handle_, INFINITE) == WAIT_OBJECT_0) CloseHandle(handle_);
    handle_ = nullptr;
}

bool Thread::JoinServingMessages(int milliseconds) {
    RequestStop();
    if (handle_ == nullptr) return true;
    DWORD start = GetTickCount();
    for (;;) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32.
        DWORD waited = GetTickCount() - start;
        DWORD left = INFINITE;
        if (milliseconds >= 0) {
            if (waited >= static_cast<DWORD>(milliseconds)) return false;
            // Served messages use up the same limit: with 2000 allowed and 500 gone, the next wait
            // gets 1500.
            left = static_cast<DWORD>(milliseconds) - waited;
        }
        DWORD result = MsgWaitForMultipleObjects(1, &handle_, FALSE, left, QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) break;
        if (result == WAIT_OBJECT_0 + 1) {
            // Peeking delivers the messages sent by other threads.
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
            continue;
        }
        if (result == WAIT_TIMEOUT) return false;
        WaitForSingleObject(handle_, INFINITE);
        break;
    }
    CloseHandle(handle_);
    handle_ = nullptr;
    return true;
}

bool Thread::RunInline() {
    stopEvent_.Reset();
    running_ = true;
    Run();
    running_ = false;
    return true;
}

bool Thread::IsBusy() const { return busy_; }
bool Thread::IsRunning() const { return running_; }

void Thread::RequestStop() {
    running_ = false;
    stopEvent_.Set();
}

int Thread::WaitForStop(int milliseconds) { return stopEvent_.Wait(milliseconds); }

void Thread::Run() {}

unsigned __stdcall Thread::ThreadEntry(void* argument) {
    auto* self = static_cast<Thread*>(argument);
    self->busy_ = true;
    try {
        if (self->task_) {
            std::shared_ptr<Task> task = self->task_;
            task->Execute();
            task.reset();
            std::shared_ptr<Task> finished = std::move(self->task_);
            finished.reset();
        } else {
            self->Run();
        }
    } catch (...) {
        HandleEscapedException();
    }
    self->busy_ = false;
    return 0;
}

}  // namespace Marl::Threading
