#pragma once
#include <cstdint>

namespace Vorn::Common {

constexpr int FramesPerSecond = 30;
constexpr int TimerPeriodMs = 5;
// The single-precision value of 100/3, used as a double.
constexpr double FrameDurationMs = static_cast<double>(100.0f / 3.0f);

// The schedule of one second's frames. Millisecond arithmetic wraps like
// the multimedia clock.
struct FramePacing {
    std::uint32_t base = 0;
    std::uint32_t frame = 0;
};

// Counts a finished frame at time now and answers how long to wait before
// the next one; every 30 frames the base moves to the next second.
std::uint32_t FinishFrame(FramePacing& pacing, std::uint32_t now);

}  // namespace Vorn::Common
