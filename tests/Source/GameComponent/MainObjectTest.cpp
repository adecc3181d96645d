#include "Source/GameComponent/MainObject.h"

#include <gtest/gtest.h>

using Vorn::GameComponent::MainObject;

namespace {

// The point is in the window's client pixels whatever the scale, and stays
// signed when the cursor is left of or above the window.
TEST(MainObject, TrayMenuPointIsSignedClientPixels) {
    struct Case {
        Marl::Graphics::Point cursor;
        Marl::Graphics::Vector2 position;
        Marl::Graphics::Point expected;
    };
    const Case cases[] = {
        {{500, 400}, {300.0, 200.0}, {200, 200}},
        {{100, 50}, {300.0, 200.0}, {-200, -150}},
        {{0, 0}, {0.0, 0.0}, {0, 0}},
        {{10, 10}, {2.5, 3.5}, {7, 6}},
    };
    for (const Case& c : cases) {
        Marl::Graphics::Point got = MainObject::TrayMenuPoint(c.cursor, c.position);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
    }
}

}  // namespace
