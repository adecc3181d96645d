#pragma once
#include <cstdint>

namespace Marl::System {

// The local date and time; the first eight fields are those of the Win32
// SYSTEMTIME, in its order.
struct LocalTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;      // 1 to 12
    std::uint16_t dayOfWeek = 0;  // 0 Sunday to 6 Saturday
    std::uint16_t day = 0;        // day of month
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t millisecond = 0;
    std::uint16_t dayOfYear = 0;  // 1 to 366

    // Reads the clock (GetLocalTime).
    void Update();
    // Takes the eight clock fields of the given time; the day of year is
    // recomputed whenever the date differs from the one held.
    void Update(const LocalTime& clock);
    std::uint16_t DayOfYear() const;
};

bool IsLeapYear(unsigned year);

}  // namespace Marl::System
