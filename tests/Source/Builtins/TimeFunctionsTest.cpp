/*
 * Pins the script time functions to a fixed clock. The fixture stores a known LocalTime in the
 * shared TimeService before each test, and the tests evaluate script text through the base
 * fixture. An outcome is written as a type word and a value, such as "num 3", or as the error
 * message of a failed call.
 */
#include <gtest/gtest.h>

#include "BuiltinFixture.h"
#include "Framework/System/TimeService.h"

using namespace BuiltinsTest;

namespace {
// Wednesday 13 March 2024, 09:05:07.
class Time : public BuiltinFixture {
protected:
    void SetUp() override {
        Marl::System::LocalTime clock;
        clock.year = 2024;
        clock.month = 3;
        clock.dayOfWeek = 3;
        clock.day = 13;
        clock.hour = 9;
        clock.minute = 5;
        clock.second = 7;
        Marl::System::TimeService::Instance().Update(clock);
    }
    // The service is one instance for the whole process, so the fixed time must not stay behind
    // for later tests.
    void TearDown() override { Marl::System::TimeService::Instance().Update(); }
};
}  // namespace

TEST_F(Time, FieldsComeFromTheSnapshot) {
    // SetUp gives no day of the year: 73 follows from the date in a leap year, 31 + 29 + 13.
    const Expectation cases[] = {
        {L"Year()", L"num 2024"},   {L"Month()", L"num 3"},   {L"Day()", L"num 13"},
        {L"DayOfYear()", L"num 73"}, {L"Hour()", L"num 9"},    {L"Minute()", L"num 5"},
        {L"Second()", L"num 7"},    {L"DayOfWeek()", L"num 3"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Time, DayOfWeekNamesTheDayInTwoLanguages) {
    // Case does not matter in the language code, and a code without names, such as DE, gives the
    // number.
    const Expectation cases[] = {
        {L"DayOfWeek(\"jp\")", L"str 水"},
        {L"DayOfWeek(\"JP\")", L"str 水"},
        {L"DayOfWeek(\"En\")", L"str Wednesday"},
        {L"DayOfWeek(\"DE\")", L"num 3"},
        {L"DayOfWeek(\"\")", L"num 3"},
        {L"DayOfWeek(\"JP\", 1)", L"呼び出された命令DayOfWeekが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Time, PlainFieldsTakeNoArgument) {
    const Expectation cases[] = {
        {L"Year(1)", L"呼び出された命令Yearが')'で閉じられていません。"},
        {L"Second(\"x\")", L"呼び出された命令Secondが')'で閉じられていません。"},
        {L"Month(", L"呼び出された命令Monthが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Time, EveryWeekdayHasBothNames) {
    const wchar_t* japanese[] = {L"日", L"月", L"火", L"水", L"木", L"金", L"土"};
    const wchar_t* english[] = {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday"};
    for (int day = 0; day < 7; ++day) {
        // Only the weekday changes while the date stays, so the name must come from the dayOfWeek
        // field, where 0 is Sunday.
        Marl::System::LocalTime clock = Marl::System::TimeService::Instance().Read();
        clock.dayOfWeek = static_cast<std::uint16_t>(day);
        Marl::System::TimeService::Instance().Update(clock);
        EXPECT_EQ(Text(L"DayOfWeek(\"jp\")"), japanese[day]);
        EXPECT_EQ(Text(L"DayOfWeek(\"en\")"), english[day]);
        EXPECT_EQ(Number(L"DayOfWeek()"), day);
    }
}
