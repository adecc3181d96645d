/*
 * Tests a date and time record that keeps its day of the year up to date, and the shared service
 * that hands such records between threads. Update fills a record from another one or from the
 * clock. The last test has one thread switch the service between two dates while another reads,
 * and accepts only a complete copy of either.
 */
#include "Framework/System/LocalTime.h"

#include <gtest/gtest.h>

#include "Framework/System/TimeService.h"
#include "Framework/Threading/Thread.h"

#include <atomic>

using Marl::System::LocalTime;

namespace {

// Leaves dayOfYear unset, so a right value after Update must have been worked out there.
LocalTime Date(int year, int month, int day, int hour = 0) {
    LocalTime t;
    t.year = static_cast<std::uint16_t>(year);
    t.month = static_cast<std::uint16_t>(month);
    t.day = static_cast<std::uint16_t>(day);
    t.hour = static_cast<std::uint16_t>(hour);
    return t;
}

TEST(LocalTime, DayOfYearCountsTheMonthsBefore) {
    struct Case {
        int year, month, day, dayOfYear;
    };
    // March 1 is day 31 + 29 + 1 = 61 in a leap year and 60 otherwise. 1900 is no leap year, being
    // divisible by 100 but not by 400, while 2000 is one.
    const Case cases[] = {{2024, 3, 1, 61},   {2025, 3, 1, 60},    {2025, 1, 1, 1},   {2024, 12, 31, 366},
                          {2025, 12, 31, 365}, {1900, 3, 1, 60},   {2000, 3, 1, 61}, {2024, 2, 29, 60}};
    for (const Case& c : cases)
        EXPECT_EQ(Date(c.year, c.month, c.day).DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
}

TEST(LocalTime, DayOfYearFollowsEveryDateChange) {
    LocalTime held;
    held.Update(Date(2024, 3, 1));
    EXPECT_EQ(held.dayOfYear, 61);
    held.Update(Date(2025, 3, 1));  // same day and month, another year
    EXPECT_EQ(held.dayOfYear, 60);
    // The day stays 1, so the change must be noticed by the month: 31 + 28 + 31 + 1 = 91.
    held.Update(Date(2025, 4, 1));  // same day of month, another month
    EXPECT_EQ(held.dayOfYear, 91);
    held.Update(Date(2025, 4, 1, 13));
    EXPECT_EQ(held.dayOfYear, 91);
    EXPECT_EQ(held.hour, 13);
}

TEST(LocalTime, UpdateReadsTheClock) {
    LocalTime held;
    held.Update();
    EXPECT_GE(held.year, 2000);
    EXPECT_GE(held.month, 1);
    EXPECT_LE(held.month, 12);
    EXPECT_EQ(held.dayOfYear, held.DayOfYear());
}

// A writer switching between two whole dates must never let a reader see a
// mix of the two.
class DateWriter : public Marl::Threading::Thread {
public:
    void Run() override {
        for (int i = 0; i < 20000; ++i)
            Marl::System::TimeService::Instance().Update(i % 2 ? Date(2024, 3, 1, 1) : Date(2025, 12, 31, 23));
        done = true;
    }
    // Atomic because the test thread polls it while Run is still working.
    std::atomic<bool> done{false};
};

TEST(TimeService, ReaderSeesWholeUpdates) {
    auto& service = Marl::System::TimeService::Instance();
    EXPECT_GE(service.Read().year, 2000);
    // Set before the writer starts; otherwise the first read could return the clock's date, which
    // is neither of the two.
    service.Update(Date(2024, 3, 1, 1));
    DateWriter writer;
    ASSERT_TRUE(writer.Start());
    int reads = 0;
    // The second condition forces at least one read even if the writer finishes first.
    while (!writer.done || reads == 0) {
        LocalTime t = service.Read();
        ++reads;
        bool first = t.year == 2024 && t.month == 3 && t.day == 1 && t.hour == 1 && t.dayOfYear == 61;
        bool second = t.year == 2025 && t.month == 12 && t.day == 31 && t.hour == 23 && t.dayOfYear == 365;
        ASSERT_TRUE(first || second) << t.year << "-" << t.month << "-" << t.day << " " << t.hour;
    }
    writer.Join();
    // Puts the clock's time back, since the service is shared with the rest of the process.
    service.Update();
}

}  // namespace
