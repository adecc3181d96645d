/*
 * Evaluates the rounding and random built-ins as script text and checks the numbers that come
 * back. Fixed results stand in tables for ExpectOutcomes, where an error message is an outcome
 * like any other. Rand varies from call to call, so it is called many times and each result is
 * checked against its range.
 */
#include <gtest/gtest.h>

#include "BuiltinFixture.h"

using namespace BuiltinsTest;

namespace {
class Maths : public BuiltinFixture {};
}  // namespace

TEST_F(Maths, RoundingHalvesAwayFromZero) {
    // Round takes -2.5 to -3, away from zero, while Floor goes down (-1.5 to -2) and Ceil goes up
    // (-1.5 to -1). The text "7.5" is read as a number first.
    const Expectation cases[] = {
        {L"Round()", L"num 0"},
        {L"Round(2.5)", L"num 3"},
        {L"Round(-2.5)", L"num -3"},
        {L"Round(-0.5)", L"num -1"},
        {L"Round(0.49)", L"num 0"},
        {L"Round(-0.49)", L"num 0"},
        {L"Round(0)", L"num 0"},
        {L"Round(\"7.5\")", L"num 8"},
        {L"Floor()", L"num 0"},
        {L"Floor(1.5)", L"num 1"},
        {L"Floor(-1.5)", L"num -2"},
        {L"Floor(-2)", L"num -2"},
        {L"Ceil()", L"num 0"},
        {L"Ceil(1.2)", L"num 2"},
        {L"Ceil(-1.5)", L"num -1"},
        {L"Ceil(3)", L"num 3"},
    };
    ExpectOutcomes(cases);
}

// Results beyond the signed 32-bit range, NaN and infinities all give the
// smallest int, as the integer conversion does; the empty text is +infinity.
TEST_F(Maths, ResultsOutsideTheIntegerRangeGiveTheSmallestInt) {
    // The rows sit on both sides of the limit: 2147483647.4 rounds to the largest int, while
    // 2147483647.5 rounds to 2147483648, which no longer fits.
    const Expectation cases[] = {
        {L"Floor(1e10)", L"num -2147483648"},
        {L"Floor(\"\")", L"num -2147483648"},
        {L"Ceil(-1e10)", L"num -2147483648"},
        {L"Round(2147483647.4)", L"num 2147483647"},
        {L"Round(2147483647.5)", L"num -2147483648"},
        {L"Floor(-2147483648.5)", L"num -2147483648"},
        {L"Floor(-2147483648)", L"num -2147483648"},
        {L"Ceil(2147483646.5)", L"num 2147483647"},
        {L"Ceil(2147483647.5)", L"num -2147483648"},
        {L"Round(\"\")", L"num -2147483648"},
        {L"Rand(1e10)", L"num -2147483648"},
        {L"Rand(\"\")", L"num -2147483648"},
        {L"Rand(-1e10)", L"num -2147483648"},
        {L"Rand(2147483648)", L"num -2147483648"},
        {L"Rand(-2147483648.5)", L"num -2147483648"},
    };
    ExpectOutcomes(cases);
    // The limit loses its fraction before the range check, so 2147483647.9 still counts as
    // 2147483647 and the largest possible result is one less.
    for (int i = 0; i < 200; ++i) {
        double value = Number(L"Rand(2147483647.9)");
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2147483646);
    }
}

TEST_F(Maths, RandStaysWithinItsRange) {
    // The upper limit is excluded and cut to a whole number, so 1.9 acts as 1 and leaves only 0.
    const Expectation cases[] = {
        {L"Rand()", L"num 0"},
        {L"Rand(1)", L"num 0"},
        {L"Rand(1.9)", L"num 0"},
        {L"Rand(0.9)", L"num 0"},
        {L"Rand(0)", L"num 0"},
        {L"Rand(1, 2)", L"呼び出された命令Randが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);

    bool seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
        double value = Number(L"Rand(10.7)");
        // The range checks come before the value is used as an index into seen.
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 9);
        ASSERT_EQ(value, static_cast<int>(value));
        seen[static_cast<int>(value)] = true;
    }
    // The limit 10.7 acts as 10. With 2000 draws, the chance that one of the ten values never
    // turns up is negligible.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(seen[i]) << i;
    // A negative limit turns the range round: results lie between -3 and 0.
    for (int i = 0; i < 200; ++i) {
        double value = Number(L"Rand(-3)");
        ASSERT_LE(value, 0);
        ASSERT_GE(value, -3);
    }
}
