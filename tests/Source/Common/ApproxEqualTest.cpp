/*
 * Checks ApproxEqual on a table of pairs, each in both orders, since the result must not depend on
 * which value comes first.
 */
#include "Source/Common/ApproxEqual.h"

#include <gtest/gtest.h>

#include <limits>

using Vorn::Common::ApproxEqual;

TEST(ApproxEqual, TableOfPairs) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The tolerance is relative: 1e20 and 1e20 + 1e7 differ by one part in 1e13 and match, while 0
    // and 1e-300 do not.
    struct Case {
        double a, b;
        bool equal;
    } cases[] = {
        {0.0, 0.0, true},
        {0.0, -0.0, true},
        {0.0, 1e-300, false},
        {1e-300, 0.0, false},
        {0.1 + 0.2, 0.3, true},
        {1.0, 1.0 + 1e-13, true},
        {1.0, 1.0 + 1e-11, false},
        {1e20, 1e20 + 1e7, true},
        {-5.0, -5.0, true},
        {-5.0, 5.0, false},
        {1.0, 2.0, false},
        {inf, inf, false},  // inf - inf is NaN
        {nan, nan, false},
        {nan, 1.0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApproxEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(ApproxEqual(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}
