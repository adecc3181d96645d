/*
 * Pins down the edge rules of the rectangle, point and vector types with small tables of values.
 * Right and bottom edges are exclusive, and rectangles with swapped corners are put in order
 * before they are compared.
 */
#include "Framework/Graphics/Geometry.h"

#include <gtest/gtest.h>

using namespace Marl::Graphics;

// Rectangles that only touch or lie apart give all zeros, not an empty rectangle at the contact
// point. Each row is run through both Intersect and the in-place IntersectWith, which must agree.
TEST(Rect, IntersectTable) {
    struct Case {
        Rect a, b, expected;
    } cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}},     // touching
        {{10, 10, 0, 0}, {5, 5, 15, 15}, {5, 5, 10, 10}},    // first normalised
        {{0, 0, 10, 10}, {3, 3, 3, 3}, {0, 0, 0, 0}},        // point inside
        {{3, 3, 3, 3}, {0, 0, 10, 10}, {0, 0, 0, 0}},
        {{0, 0, 10, 10}, {2, 3, 4, 20}, {2, 3, 4, 10}},
        {{-5, -5, 5, 5}, {0, 0, 10, 10}, {0, 0, 5, 5}},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}},    // apart
        {{0, 0, 0, 10}, {-5, 0, 5, 10}, {0, 0, 0, 10}},      // zero width passes, zero-width result
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersect(c.b), c.expected)
            << c.a.left << "," << c.a.top << "," << c.a.right << "," << c.a.bottom;
        Rect r = c.a;
        r.IntersectWith(c.b);
        EXPECT_EQ(r, c.expected);
    }
}

// Equal rectangles contain each other, but a rectangle of zero size is contained in nothing, not
// even in itself.
TEST(Rect, ContainsTable) {
    struct Case {
        Rect a, b;
        bool expected;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 0, 10, 10}, true},
        {{0, 0, 10, 10}, {5, 5, 11, 6}, false},
        {{0, 0, 10, 10}, {2, 2, 8, 8}, true},
        {{10, 10, 0, 0}, {8, 8, 2, 2}, true},
        {{0, 0, 10, 10}, {2, -1, 8, 8}, false},
        {{0, 0, 10, 10}, {2, 2, 8, 11}, false},
        {{0, 0, 10, 10}, {4, 4, 4, 4}, false},
        {{5, 5, 5, 5}, {5, 5, 5, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.Contains(c.b), c.expected) << c.b.left << "," << c.b.top;
}

TEST(Rect, CornersSizeAndOffset) {
    Rect r{1, 2, 11, 22};
    EXPECT_EQ(r.GetSize(), (Point{10, 20}));
    // The size is a plain difference without reordering, so swapped corners give negative values:
    // 2 - 5 = -3 and 1 - 5 = -4.
    EXPECT_EQ(Rect({5, 5, 2, 1}).GetSize(), (Point{-3, -4}));
    EXPECT_EQ(r.TopLeft(), (Point{1, 2}));
    EXPECT_EQ(r.TopRight(), (Point{11, 2}));
    EXPECT_EQ(r.BottomLeft(), (Point{1, 22}));
    EXPECT_EQ(r.BottomRight(), (Point{11, 22}));
    EXPECT_EQ(r.Offset(Point{-1, 3}), (Rect{0, 5, 10, 25}));
    EXPECT_EQ(r.Offset(2, -2), (Rect{3, 0, 13, 20}));
}

TEST(PointAndVector, Arithmetic) {
    EXPECT_EQ((Point{1, 2}).Add({3, -4}), (Point{4, -2}));
    EXPECT_EQ((Point{1, 2}).Subtract({3, -4}), (Point{-2, 6}));
    // Conversion cuts towards zero: -1.7 becomes -1, where rounding down would give -2.
    EXPECT_EQ((Vector2{-1.7, 2.9}).ToPoint(), (Point{-1, 2}));
    EXPECT_EQ((Vector2{3.0, -6.0}).Divide(2.0), (Vector2{1.5, -3.0}));
    EXPECT_EQ((Vector2{1.0, 2.0}).Add({0.5, -0.5}), (Vector2{1.5, 1.5}));
}
