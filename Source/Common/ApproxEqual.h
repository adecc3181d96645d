#pragma once

namespace Vorn::Common {

// Relative equality of doubles: equal when min(|a|, |b|) >= |a - b| * 1e12.
// So 0 equals only 0, and NaN equals nothing.
bool ApproxEqual(double a, double b);

}  // namespace Vorn::Common
