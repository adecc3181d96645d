#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cmath>
#include <limits>

#include "Source/Interpreter/BoolValue.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/StrValue.h"

using namespace Vorn::Interpreter;

TEST(NumValueConversions, Table) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int toInt;
        const wchar_t* text;
        bool truth;
    } cases[] = {
        {0.0, 0, L"0", false},
        {-0.0, 0, L"0", false},
        {2.7, 2, L"2", true},
        {-2.7, -2, L"-2", true},
        {0.5, 0, L"0", true},
        {-0.5, 0, L"0", true},
        {1.0, 1, L"1", true},
        {-1.0, -1, L"-1", true},
        {5e-324, 0, L"0", true},
        {1073741824.5, 1073741824, L"1073741824", true},
        {-1073741824.75, -1073741824, L"-1073741824", true},
        {-2147483648.0, INT_MIN, L"-2147483648", true},
        {4503599627370497.0, INT_MIN, L"-2147483648", true},
        {2147483647.9, 2147483647, L"2147483647", true},
        {-2147483648.9, INT_MIN, L"-2147483648", true},
        {2147483648.0, INT_MIN, L"-2147483648", true},
        {-2147483649.0, INT_MIN, L"-2147483648", true},
        {1e10, INT_MIN, L"-2147483648", true},
        {-1e300, INT_MIN, L"-2147483648", true},
        {inf, INT_MIN, L"-2147483648", true},
        {-inf, INT_MIN, L"-2147483648", true},
        {nan, INT_MIN, L"-2147483648", true},
    };
    for (const Case& c : cases) {
        NumValue v(c.value);
        EXPECT_EQ(v.TypeId(), 1);
        EXPECT_EQ(v.ToInt(), c.toInt) << c.value;
        EXPECT_EQ(v.ToString(), c.text) << c.value;
        EXPECT_EQ(v.ToBool(), c.truth) << c.value;
        if (!std::isnan(c.value)) {
            EXPECT_EQ(v.ToNumber(), c.value);
        }
    }
}

TEST(NumValueConversions, TruncationAgreesWithTheLanguageConversion) {
    // Doubles of every magnitude around the 32-bit range, both signs.
    std::uint64_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;
        const double value = (i % 2 == 0 ? 1 : -1) * std::ldexp(unit, i % 40 - 4);
        const int expected = value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : INT_MIN;
        ASSERT_EQ(NumValue::Truncate(value), expected) << value;
    }
}

// INT_MIN % -1 is undefined in C++ because the quotient does not fit an int, so a plain % must not
// be reached with it. Otherwise the result takes the sign of the left side: 7 and -3 give 1, -7
// and 3 give -1.
TEST(NumValueConversions, RemainderNeverTraps) {
    EXPECT_EQ(NumValue::Remainder(INT_MIN, -1), 0);
    EXPECT_EQ(NumValue::Remainder(7, -1), 0);
    EXPECT_EQ(NumValue::Remainder(7, -3), 1);
    EXPECT_EQ(NumValue::Remainder(-7, 3), -1);
    EXPECT_EQ(NumValue::Remainder(INT_MIN, 2), 0);
    EXPECT_EQ(NumValue::Remainder(INT_MIN, INT_MIN), 0);
}

// Integer and number conversion follow different rules: "2.5" and "+3" are 0 as int but 2.5 and 3
// as number. Empty text becomes infinity as a number, and truth depends only on whether there is
// text, so "false" is true.
TEST(StrValueConversions, Table) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const wchar_t* text;
        int toInt;
        double toNumber;
        bool truth;
    } cases[] = {
        {L"", 0, inf, false},
        {L"12", 12, 12.0, true},
        {L"-12", -12, -12.0, true},
        {L"2.5", 0, 2.5, true},
        {L"+3", 0, 3.0, true},
        {L"false", 0, 0.0, true},
    };
    for (const Case& c : cases) {
        StrValue v(c.text);
        EXPECT_EQ(v.TypeId(), 2);
        EXPECT_EQ(v.ToInt(), c.toInt) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(v.ToNumber(), c.toNumber) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(v.ToBool(), c.truth);
        EXPECT_EQ(v.ToString(), c.text);
    }
}

TEST(BoolValueConversions, Table) {
    BoolValue t(true), f(false);
    EXPECT_EQ(t.TypeId(), 3);
    EXPECT_EQ(t.ToInt(), 1);
    EXPECT_EQ(f.ToInt(), 0);
    EXPECT_EQ(t.ToNumber(), 1.0);
    EXPECT_EQ(f.ToNumber(), 0.0);
    EXPECT_EQ(t.ToString(), L"true");
    EXPECT_EQ(f.ToString(), L"false");
    EXPECT_TRUE(t.ToBool());
    EXPECT_FALSE(f.ToBool());
}
