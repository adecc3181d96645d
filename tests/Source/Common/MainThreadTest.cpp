#include "Source/Common/MainThread.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

#include "Framework/System/TimeService.h"

namespace {

class FrameCounter : public Vorn::Common::FrameObserver {
public:
    void OnFrame() override { ++frames; }
    std::atomic<int> frames{0};
};

}  // namespace

// The schedule is pinned by the pacing tests and the rate is measured by
// bench_frames; on a loaded machine a stalled thread catches up in a burst,
// so here the real thread only has to run frames.
TEST(MainThread, RunsFramesOnItsOwnThread) {
    FrameCounter counter;
    Vorn::Common::SetFrameObserver(&counter);
    Vorn::Common::MainThread thread;
    ASSERT_TRUE(thread.Start());
    for (int i = 0; i < 100 && counter.frames < 3; ++i) Sleep(50);
    thread.Join();
    Vorn::Common::SetFrameObserver(nullptr);
    EXPECT_GE(counter.frames, 3);
}

// A stop wakes the wait between frames instead of sitting it out; the bound
// is far below a stalled join yet loose enough for a loaded machine.
TEST(MainThread, StopEndsTheWaitBetweenFrames) {
    Vorn::Common::MainThread thread;
    ASSERT_TRUE(thread.Start());
    Sleep(100);
    DWORD start = GetTickCount();
    thread.Join();
    EXPECT_LT(GetTickCount() - start, 2000u);
}

// Scripts read the clock from its snapshot: the timer the object starts on
// the thread that made it keeps the snapshot running.
TEST(MainThread, ItsTimerKeepsTheClockSnapshotRunning) {
    Vorn::Common::MainThread thread;
    Marl::System::TimeService& clock = Marl::System::TimeService::Instance();
    Marl::System::LocalTime stale;
    stale.year = 2001;
    stale.month = 1;
    stale.day = 1;
    clock.Update(stale);
    DWORD start = GetTickCount();
    while (clock.Read().year == 2001 && GetTickCount() - start < 5000) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(20);
    }
    EXPECT_NE(clock.Read().year, 2001);
}
