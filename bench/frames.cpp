// Frame rate of the real frame thread over five seconds.
#include "Source/Common/MainThread.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

namespace {

// The frame thread adds to the count while main reads it, hence the atomic.
class FrameCounter : public Vorn::Common::FrameObserver {
public:
    void OnFrame() override { ++frames; }
    std::atomic<int> frames{0};
};

}  // namespace

int main() {
    FrameCounter counter;
    Vorn::Common::SetFrameObserver(&counter);
    Vorn::Common::MainThread thread;
    if (!thread.Start()) return 1;
    // The first second is left out of the figures, so starting up does not lower the rate.
    Sleep(1000);
    int before = counter.frames;
    DWORD start = GetTickCount();
    Sleep(5000);
    int frames = counter.frames - before;
    DWORD elapsed = GetTickCount() - start;
    // Joined first, so no frame can still call the observer while it is removed.
    thread.Join();
    Vorn::Common::SetFrameObserver(nullptr);
    std::printf("frames: %d in %lu ms = %.2f per second\n", frames,
                static_cast<unsigned long>(elapsed), frames * 1000.0 / elapsed);
    return 0;
}
