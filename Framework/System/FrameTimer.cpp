/*
 * Requests a timer resolution for as long as a FrameTimer lives. The request and its release must
 * name the same value, so periodMs must not change in between.
 */
#include "Framework/System/FrameTimer.h"

#include <windows.h>
#include <mmsystem.h>

namespace Marl::System {

FrameTimer::FrameTimer(int fps, int period, double duration)
    : framesPerSecond(fps), periodMs(period), frameDurationMs(duration) {
    timeBeginPeriod(static_cast<UINT>(periodMs));
}

FrameTimer::~FrameTimer() { timeEndPeriod(static_cast<UINT>(periodMs)); }

std::uint32_t MillisecondClock() { return timeGetTime(); }

}  // namespace Marl::System
