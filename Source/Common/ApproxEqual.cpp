/*
 * Compares two doubles with a tolerance that scales with their size.
 */
#include "Source/Common/ApproxEqual.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Common {

bool ApproxEqual(double a, double b) {
    return std::min(std::fabs(a), std::fabs(b)) >= std::fabs(a - b) * 1e12;
}

}  // namespace Vorn::Common
