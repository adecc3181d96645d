#pragma once

namespace Marl::Numeric {

// The process-wide uniform real in [0, 1) behind the script's random
// functions; seeded from the millisecond clock on first use.
double RandomReal();

}  // namespace Marl::Numeric
