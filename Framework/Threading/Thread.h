#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "Framework/Threading/Event.h"

namespace Marl::Threading {

// A unit of work handed to a thread instead of overriding Run.
class Task {
public:
    virtual void Execute() = 0;
    virtual ~Task() = default;
};

class AbstractThread {
public:
    virtual ~AbstractThread() = default;
    virtual bool Start(std::shared_ptr<Task> task) = 0;
    virtual bool Start() = 0;
    virtual bool Join() = 0;
    virtual bool RunInline() = 0;
    virtual bool IsBusy() const = 0;
    virtual bool IsRunning() const = 0;
    virtual void RequestStop() = 0;
    virtual int WaitForStop(int milliseconds) = 0;
};

// A worker thread with a cooperative stop: the body loops while IsRunning
// and does its waiting in WaitForStop.
class Thread : public AbstractThread {
public:
    Thread();
    ~Thread() override;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    bool Start(std::shared_ptr<Task> task) override;
    bool Start() override;
    bool Join() override;
    bool RunInline() override;
    bool IsBusy() const override;
    bool IsRunning() const override;
    void RequestStop() override;
    // 0 when a stop was requested, 1 on time-out, 2 when the wait failed.
    int WaitForStop(int milliseconds) override;
    virtual void Run();

    // Joins like Join, but keeps answering messages sent to the calling
    // thread's windows while it waits (the body may be inside a window call
    // that this thread must serve). False when the body is still running
    // after the time-out (negative: no limit); the thread is then kept.
    bool JoinServingMessages(int milliseconds);

    static unsigned __stdcall ThreadEntry(void* argument);

protected:
    // For a thread that must count as busy from its start on, before its
    // body begins (someone may reap it in between).
    void SetBusy(bool busy) { busy_ = busy; }

private:
    void WaitAndForget();

    std::atomic<bool> busy_{false};
    std::atomic<bool> running_{false};
    void* handle_ = nullptr;
    unsigned threadId_ = 0;
    Event stopEvent_;
    std::shared_ptr<Task> task_;
};

}  // namespace Marl::Threading
