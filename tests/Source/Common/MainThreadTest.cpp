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

// The frame thread's real pacing over a few seconds (tolerant: Wine's
// timers are coarse on a loaded machine).
TEST(MainThread, RunsAbout30FramesASecond) {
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
    EXPECT_GE(frames, 28 * 3);
    EXPECT_LE(frames, 32 * 3);
}

TEST(MainThread, StopEndsALongWaitAtOnce) {
    Vorn::Common::MainThread thread;
    ASSERT_TRUE(thread.Start());
    Sleep(100);
    DWORD start = GetTickCount();
    thread.Join();
    EXPECT_LT(GetTickCount() - start, 200u);
}
