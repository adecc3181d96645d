/*
 * Runs the threading wrappers against real threads and kernel objects: Thread with its stop signal
 * and tasks, then Event, Mutex and ScopedLock. The test bodies derive from Thread and leave what
 * they saw in members, which the test reads after a join, or through atomics while the body may
 * still run. A wait answers 0 when it was signalled and 1 when its time ran out, and the checks
 * compare against these numbers.
 */
#include "Framework/Threading/Thread.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

#include "Framework/Threading/CriticalSection.h"
#include "Framework/Threading/Event.h"
#include "Framework/Threading/Mutex.h"
#include "support/CapturedEscapes.h"

using namespace Marl::Threading;

namespace {

// A body that loops until stopped, counting its rounds and remembering what
// its first wait saw.
class LoopingThread : public Thread {
public:
    void Run() override {
        // A zero wait only polls: 1 says that no stop was pending when the body began, 0 that one
        // was.
        firstWait = WaitForStop(0);
        while (IsRunning()) {
            ++rounds;
            if (WaitForStop(1) == 0) break;
        }
    }
    std::atomic<int> rounds{0};
    // -1 is neither of the wait's answers, so it stands for a body that has not recorded one yet.
    std::atomic<int> firstWait{-1};
};

class CountingTask : public Task {
public:
    void Execute() override { ++runs; }
    std::atomic<int> runs{0};
};

// Plain members suffice: they are read after Join, or after RunInline ran the body on the reading
// thread itself.
class RunCounter : public Thread {
public:
    void Run() override {
        ++runs;
        sawRunning = IsRunning();
        sawBusy = IsBusy();
    }
    int runs = 0;
    bool sawRunning = false;
    bool sawBusy = false;
};

}  // namespace

TEST(Thread, JoinWithoutStartReturnsTrueAndLeavesStopSignalled) {
    LoopingThread t;
    EXPECT_TRUE(t.Join());
    EXPECT_FALSE(t.IsRunning());
    // Join signals the stop even with no body to end, and the signal stays set; a fresh thread
    // would answer 1.
    EXPECT_EQ(t.WaitForStop(0), 0);
}

TEST(Thread, SecondStartStopsTheFirstBodyAndStartsFreshWithoutTheOldStop) {
    LoopingThread t;
    ASSERT_TRUE(t.Start());
    while (t.rounds == 0) Sleep(1);
    ASSERT_TRUE(t.Start());
    while (t.rounds == 0 || t.firstWait == -1) Sleep(1);
    EXPECT_EQ(t.firstWait, 1);
    EXPECT_TRUE(t.IsRunning());
    // This body loops until told to stop, so Join has to request the stop itself.
    t.Join();
    EXPECT_FALSE(t.IsRunning());
}

TEST(Thread, WaitForStopPollsAndTimesOut) {
    Thread t;
    EXPECT_EQ(t.WaitForStop(0), 1);
    t.RequestStop();
    // -1 waits without limit, so the stop must be requested first or this would never return.
    EXPECT_EQ(t.WaitForStop(-1), 0);
}

TEST(Thread, TaskRunsInsteadOfRunAndIsDroppedAfterwards) {
    RunCounter t;
    auto task = std::make_shared<CountingTask>();
    ASSERT_TRUE(t.Start(task));
    t.Join();
    EXPECT_EQ(task->runs, 1);
    EXPECT_EQ(t.runs, 0);
    // Only the test's own pointer is left, so the thread has let go of the task and the next Start
    // runs Run.
    EXPECT_EQ(task.use_count(), 1);
    ASSERT_TRUE(t.Start());
    t.Join();
    EXPECT_EQ(t.runs, 1);
}

TEST(Thread, RunInlineRunsOnTheCallerWithRunningSetAndBusyUntouched) {
    RunCounter t;
    EXPECT_TRUE(t.RunInline());
    EXPECT_EQ(t.runs, 1);
    EXPECT_TRUE(t.sawRunning);
    EXPECT_FALSE(t.sawBusy);
    EXPECT_FALSE(t.IsRunning());
}

TEST(Thread, JoinServingMessagesAnswersMessagesSentByTheBody) {
    // The body sends a message to a window of this thread: a plain join
    // would never return.
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    class Sender : public Thread {
    public:
        explicit Sender(HWND w) : window(w) {}
        void Run() override {
            // Holds the message back until the join has requested the stop, so it arrives while
            // the window's thread is already waiting.
            WaitForStop(-1);
            SendMessageW(window, WM_NULL, 0, 0);
            sent = true;
        }
        HWND window;
        std::atomic<bool> sent{false};
    } sender(window);
    ASSERT_TRUE(sender.Start());
    EXPECT_TRUE(sender.JoinServingMessages(10000));
    EXPECT_TRUE(sender.sent);
    DestroyWindow(window);
}

TEST(Thread, JoinServingMessagesGivesUpAfterItsBound) {
    class Stubborn : public Thread {
    public:
        void Run() override {
            while (!release) Sleep(1);
        }
        std::atomic<bool> release{false};
    } t;
    ASSERT_TRUE(t.Start());
    EXPECT_FALSE(t.JoinServingMessages(50));
    // The body still runs after the failed join and uses t's members, so it must end before t
    // leaves scope.
    t.release = true;
    EXPECT_TRUE(t.Join());
}

// The thread's start lies in the runtime, which passes no exception on.
TEST(Thread, AnExceptionLeavingTheBodyOrTheTaskGoesToTheHandlerAndEndsTheThread) {
    TestSupport::CapturedEscapes escapes;
    class Throwing : public Thread {
    public:
        void Run() override { throw std::runtime_error("body"); }
    } body;
    class ThrowingTask : public Task {
    public:
        void Execute() override { throw std::bad_alloc(); }
    };
    Thread worker;
    ASSERT_TRUE(body.Start());
    EXPECT_TRUE(body.Join());
    ASSERT_TRUE(worker.Start(std::make_shared<ThrowingTask>()));
    EXPECT_TRUE(worker.Join());
    EXPECT_FALSE(body.IsBusy());
    EXPECT_FALSE(worker.IsBusy());
    // Joining body before worker starts fixes the order of the two texts. The bad_alloc text
    // differs between libraries, so it is asked for, not spelled out.
    EXPECT_EQ(escapes.Seen(), (std::vector<std::string>{"body", std::bad_alloc().what()}));
}

TEST(Event, AutoResetSetBeforeWaitIsConsumedOnce) {
    Event e;
    EXPECT_EQ(e.Wait(0), 1);
    e.Set();
    EXPECT_EQ(e.Wait(0), 0);
    // The wait before took the signal, so the event is unset again without a Reset.
    EXPECT_EQ(e.Wait(0), 1);
    e.Set();
    e.Reset();
    EXPECT_EQ(e.Wait(0), 1);
}

TEST(Mutex, CreateAnswersWhetherTheNameExisted) {
    Mutex first, second;
    EXPECT_EQ(first.Create(L"LanternmothTest_Mutex_Exists"), 0);
    // The name lasts only while a handle to it is open, so first must still be alive here.
    EXPECT_EQ(second.Create(L"LanternmothTest_Mutex_Exists"), 1);
}

TEST(Mutex, OwnerTakesItOnceAndOneReleaseFreesItForOthers) {
    Mutex owner;
    ASSERT_EQ(owner.Create(L"LanternmothTest_Mutex_Once"), 0);
    // Windows counts how often the owner takes a mutex and wants a release for each, so after a
    // second take the single Release below would not free it.
    owner.Wait();  // must not take it a second time
    std::atomic<bool> acquired{false};
    class Waiter : public Thread {
    public:
        explicit Waiter(std::atomic<bool>& a) : acquired(a) {}
        void Run() override {
            Mutex m;
            m.Create(L"LanternmothTest_Mutex_Once");
            m.Wait();
            acquired = true;
        }
        std::atomic<bool>& acquired;
    } waiter(acquired);
    ASSERT_TRUE(waiter.Start());
    Sleep(100);
    EXPECT_FALSE(acquired);
    owner.Release();
    // Polls for about 2 seconds at most, 200 rounds of 10 ms, and leaves once the waiter has the
    // mutex.
    for (int i = 0; i < 200 && !acquired; ++i) Sleep(10);
    EXPECT_TRUE(acquired);
    waiter.Join();
}

TEST(ScopedLock, LeavesTheLockWhenAnExceptionPasses) {
    CriticalSection lock;
    try {
        ScopedLock guard(lock);
        throw 1;
    } catch (int) {
    }
    // The second entry must come from another thread: Windows lets the thread that holds a
    // critical section enter it again, so a lock left behind would go unnoticed on this one.
    class Other : public Thread {
    public:
        explicit Other(CriticalSection& l) : lock(l) {}
        void Run() override {
            ScopedLock guard(lock);
            entered = true;
        }
        CriticalSection& lock;
        std::atomic<bool> entered{false};
    } other(lock);
    ASSERT_TRUE(other.Start());
    other.Join();
    EXPECT_TRUE(other.entered);
}
