#include "Source/Common/MainThread.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

class FrameCounter : public Vorn::Common::FrameObserver {
public:
    void OnFrame() override { ++frames; }
    std::atomic<int> frames{0};
};

}  // namespace

// The schedule itself is pinned by the pacing tests; here the real thread
// must run frames and never outrun 30 a second. A loaded machine may run
// fewer, so only the upper bound is tight (bench_frames measures the rate).
TEST(MainThread, RunsFramesAndNeverMoreThan30ASecond) {
    FrameCounter counter;
    Vorn::Common::SetFrameObserver(&counter);
    Vorn::Common::MainThread thread;
    ASSERT_TRUE(thread.Start());
    Sleep(500);
    int before = counter.frames;
    Sleep(3000);
    int frames = counter.frames - before;
    thread.Join();
    Vorn::Common::SetFrameObserver(nullptr);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 31 * 3);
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
