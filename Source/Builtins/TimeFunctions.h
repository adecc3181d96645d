#pragma once

namespace Vorn::Builtins {

// Year, Month, Day, DayOfWeek, DayOfYear, Hour, Minute and Second, read from
// the local-time snapshot, never from the clock.
void RegisterTimeFunctions();

}  // namespace Vorn::Builtins
