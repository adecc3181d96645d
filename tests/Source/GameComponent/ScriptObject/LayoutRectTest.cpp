/*
 * Pins down the edge rules of layout rectangles: containment, intersection, union and the point
 * test, above all for empty, touching and negative sizes.
 */
#include "Source/GameComponent/ScriptObject/LayoutRect.h"

#include <gtest/gtest.h>

using Vorn::GameComponent::LayoutRect;
using Vorn::GameComponent::RectContainsPoint;

TEST(LayoutRectTest, ContainsAllowsSharedEdgesButNotEmptyRectangles) {
    LayoutRect area{0, 0, 30, 20};
    EXPECT_TRUE(area.Contains({0, 0, 30, 20}));
    EXPECT_TRUE(area.Contains({20, 10, 10, 10}));
    EXPECT_FALSE(area.Contains({20, 15, 10, 10}));
    EXPECT_FALSE(area.Contains({}));
    EXPECT_FALSE(LayoutRect{}.Contains({}));
    // Width -30 from x = 30 reaches back to 0, so this is the area from (0, 0) to (30, 20).
    EXPECT_TRUE((LayoutRect{30, 20, -30, -20}).Contains({5, 5, 5, 5}));
}

TEST(LayoutRectTest, IntersectAndUnite) {
    LayoutRect a{0, 0, 10, 10};
    a.Intersect({5, 5, 10, 10});
    EXPECT_EQ(a, (LayoutRect{5, 5, 5, 5}));
    LayoutRect touching{0, 0, 10, 10};
    touching.Intersect({10, 0, 5, 5});
    // Touching leaves the zero rectangle, not one of width 0 at x = 10.
    EXPECT_EQ(touching, LayoutRect{});
    LayoutRect u;
    u.Unite({2, 3, 4, 5});
    EXPECT_EQ(u, (LayoutRect{2, 3, 4, 5}));
    u.Unite({0, 0, 1, 1});
    // The first rectangle reaches to (6, 8), so adding the origin gives that size; an empty one
    // adds nothing.
    EXPECT_EQ(u, (LayoutRect{0, 0, 6, 8}));
    u.Unite({});
    EXPECT_EQ(u, (LayoutRect{0, 0, 6, 8}));
}

TEST(LayoutRectTest, PointTestExcludesRightAndBottom) {
    LayoutRect r{10, 10, 5, 5};
    EXPECT_TRUE(RectContainsPoint(r, 10, 10));
    EXPECT_TRUE(RectContainsPoint(r, 14.9, 14.9));
    EXPECT_FALSE(RectContainsPoint(r, 15, 12));
    EXPECT_FALSE(RectContainsPoint(r, 12, 15));
    EXPECT_FALSE(RectContainsPoint({10, 10, 0, 5}, 10, 10));
}
