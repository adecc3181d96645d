/*
 * Moves a value one call nearer to either bound and holds it there, whichever bound is the larger,
 * through one private routine that both public step calls share.
 */
#include "Framework/Counter/RootCounter.h"

#include <algorithm>

namespace Marl::Counter {

void RootCounter::Step(bool toEnd) {
    bool down = toEnd == (end < begin);
    if (down) {
        if (step > 0) {
            // Widened so that a step past the lowest int clamps instead of wrapping.
            value = static_cast<int>(std::max<long long>(static_cast<long long>(value) - step, std::min(begin, end)));
            return;
        }
        // At step -3 tick runs -1, -2, -3 and the third call moves; counts left over from the
        // other direction are undone first.
        if (--tick <= step) {
            tick = 0;
            if (value > std::min(begin, end)) --value;
        }
        value = std::max(value, std::min(begin, end));
    } else {
        if (step > 0) {
            value = static_cast<int>(std::min<long long>(static_cast<long long>(value) + step, std::max(begin, end)));
            return;
        }
        if (++tick >= -static_cast<long long>(step)) {
            tick = 0;
            if (value < std::max(begin, end)) ++value;
        }
        value = std::min(value, std::max(begin, end));
    }
}

}  // namespace Marl::Counter
