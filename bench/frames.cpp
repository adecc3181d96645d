// Frame rate of the real frame thread, with no characters, from the times of
// its frames over ten seconds. Goal: 30 frames a second within 1% (the
// pacing gives 30 frames every 998 ms, 30.06 a second).
#include "Source/Common/MainThread.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "BenchTime.h"

namespace {

class FrameCounter : public Vorn::Common::FrameObserver {
public:
    void OnFrame() override {
        const double now = BenchTime::WallSeconds();
        if (frames == 0) first = now;
        if (frames > 0) worstGap = std::max(worstGap.load(), now - last);
        last = now;
        ++frames;
    }
    std::atomic<int> frames{0};
    std::atomic<double> first{0.0}, last{0.0}, worstGap{0.0};
};

}  // namespace

int main() {
    Vorn::Common::MainThread thread;
    if (!thread.Start()) return 1;
    Sleep(1000);
    FrameCounter counter;
    Vorn::Common::SetFrameObserver(&counter);
    Sleep(10000);
    Vorn::Common::SetFrameObserver(nullptr);
    thread.Join();
    const int frames = counter.frames;
    const double span = counter.last - counter.first;
    const double rate = frames > 1 ? (frames - 1) / span : 0.0;
    std::printf("frames: %d in %.3f s = %.2f per second (goal 29.70 to 30.30): %s; longest gap %.1f ms\n", frames,
                span, rate, rate >= 29.7 && rate <= 30.3 ? "met" : "NOT met", counter.worstGap * 1000.0);
    return 0;
}
