#include "Source/Common/FramePacing.h"

namespace Vorn::Common {

std::uint32_t FinishFrame(FramePacing& pacing, std::uint32_t now) {
    pacing.frame += 1;
    std::uint32_t elapsed = now - pacing.base;
    auto target = static_cast<std::uint32_t>(static_cast<double>(pacing.frame) * FrameDurationMs);
    std::uint32_t wait = target > elapsed ? target - elapsed : 0;
    if (pacing.frame >= static_cast<std::uint32_t>(FramesPerSecond)) {
        // On time, the new base lies 1 ms before the wait ends; late, the
        // lateness is forgiven.
        pacing.base = target + wait + now - 1000;
        pacing.frame = 0;
    }
    return wait;
}

}  // namespace Vorn::Common
