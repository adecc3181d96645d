/*
 * Holds a local time split into fields, together with its day of year. The Update that reads the
 * clock fills a temporary and passes it to the other Update, which counts the day of year again
 * only when it has to.
 */
#include "Framework/System/LocalTime.h"

#include <windows.h>

namespace Marl::System {

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void LocalTime::Update() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    LocalTime clock;
    clock.year = now.wYear;
    clock.month = now.wMonth;
    clock.dayOfWeek = now.wDayOfWeek;
    clock.day = now.wDay;
    clock.hour = now.wHour;
    clock.minute = now.wMinute;
    clock.second = now.wSecond;
    clock.millisecond = now.wMilliseconds;
    Update(clock);
}

void LocalTime::Update(const LocalTime& clock) {
    // The whole date is compared: the same day of another month or year
    // needs a new day of year too.
    bool dateChanged = clock.year != year || clock.month != month || clock.day != day || dayOfYear == 0;
    year = clock.year;
    month = clock.month;
    dayOfWeek = clock.dayOfWeek;
    day = clock.day;
    hour = clock.hour;
    minute = clock.minute;
    second = clock.second;
    millisecond = clock.millisecond;
    // This must follow the assignments, since DayOfYear reads the members. A held value of 0 means
    // it was never computed, as real dates start at 1.
    if (dateChanged) dayOfYear = DayOfYear();
}

std::uint16_t LocalTime::DayOfYear() const {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int total = day;
    // Adds the full months before the current one: 1 March 2024 gives 1 + 31 + 29 = 61, and 1
    // March 2023 gives 60.
    for (int m = 1; m < month && m <= 12; ++m) total += lengths[m - 1] + (m == 2 && IsLeapYear(year) ? 1 : 0);
    return static_cast<std::uint16_t>(total);
}

}  // namespace Marl::System
