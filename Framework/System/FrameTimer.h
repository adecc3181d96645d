#pragma once
#include <cstdint>

namespace Marl::System {

// The frame loop's pacing record. It raises the multimedia timer resolution
// for its lifetime, so the resolution is given back on every way out.
struct FrameTimer {
    FrameTimer(int framesPerSecond, int periodMs, double frameDurationMs);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    int framesPerSecond;
    int periodMs;
    double frameDurationMs;
};

// The multimedia millisecond clock; wraps after about 49.7 days.
std::uint32_t MillisecondClock();

}  // namespace Marl::System
