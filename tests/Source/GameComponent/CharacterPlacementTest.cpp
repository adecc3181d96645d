/*
 * Checks two pure calculations on a character's drawn rectangle. BackIntoDesktopPosition moves a
 * rectangle back into a 1920 by 1080 desktop and answers a position in order units, and
 * ShownBufferPixel maps a shown pixel to the buffer pixel behind it. Both take the scale as a
 * divisor, so each has its own test for scale zero. The tables run one call for each row and share
 * no state.
 */
#include "Source/GameComponent/CharacterPlacement.h"

#include <gtest/gtest.h>

using namespace Vorn::GameComponent;
using Marl::Graphics::Point;
using Marl::Graphics::Vector2;

namespace {

struct BackCase {
    ObjectRect drawn;
    double scale;
    Vector2 expected;
};

// A right edge past the desktop gives desktop width minus drawn width: 1850 + 100 is 1950, so x
// becomes 1920 - 100 = 1820. The left rule alone would put the 2000 wide case at 0, but the right
// rule gives 1920 - 2000 = -80.
TEST(CharacterPlacement, BackIntoDesktop) {
    const Vector2 base{0.0, 0.0};
    const BackCase cases[] = {
        {{-30.0, 100.0, 100.0, 50.0}, 1.0, {0.0, 100.0}},
        {{1850.0, 100.0, 100.0, 50.0}, 1.0, {1820.0, 100.0}},
        {{100.0, -5.0, 100.0, 50.0}, 1.0, {100.0, 0.0}},
        {{100.0, 1060.0, 100.0, 50.0}, 1.0, {100.0, 1030.0}},
        // Wider than the desktop: the right rule wins.
        {{-10.0, 0.0, 2000.0, 50.0}, 1.0, {-80.0, 0.0}},
        // Scaled: the new position is divided back into order units.
        {{-30.0, 10.0, 200.0, 100.0}, 2.0, {0.0, 5.0}},
    };
    for (const BackCase& c : cases) {
        Vector2 got = BackIntoDesktopPosition(c.drawn, 1920.0, 1080.0, c.scale, base, {});
        EXPECT_DOUBLE_EQ(got.x, c.expected.x) << c.drawn.x;
        EXPECT_DOUBLE_EQ(got.y, c.expected.y) << c.drawn.y;
    }
}

// The base is added after the clamp: x goes from -30 to 0 and then to 48.
TEST(CharacterPlacement, BackIntoDesktopAddsTheBasePosition) {
    Vector2 got = BackIntoDesktopPosition({-30.0, 0.0, 100.0, 50.0}, 1920.0, 1080.0, 1.0, {48.0, 64.0}, {});
    EXPECT_DOUBLE_EQ(got.x, 48.0);
    EXPECT_DOUBLE_EQ(got.y, 64.0);
}

// With no scale to divide by, the answer is the last argument unchanged.
TEST(CharacterPlacement, BackIntoDesktopAtScaleZeroStays) {
    Vector2 got = BackIntoDesktopPosition({-30.0, 0.0, 0.0, 0.0}, 1920.0, 1080.0, 0.0, {}, {5.0, 6.0});
    EXPECT_DOUBLE_EQ(got.x, 5.0);
    EXPECT_DOUBLE_EQ(got.y, 6.0);
}

struct PixelCase {
    Vector2 p;
    double scale;
    int flip;
    Point expected;
};

// Bit 1 of flip mirrors x and bit 2 mirrors y, as size - 1 - pixel: 96 - 1 - 0 = 95. At scale 2
// the shown x of 1 still belongs to buffer column 0, which mirrors to 95.
TEST(CharacterPlacement, ShownPixelMirrorsTheWayThePictureIsDrawn) {
    const Point size{96, 128};
    const PixelCase cases[] = {
        {{0.0, 0.0}, 1.0, 0, {0, 0}},
        {{95.0, 127.0}, 1.0, 0, {95, 127}},
        // Flipped: the left edge column shows the buffer's last column.
        {{0.0, 5.0}, 1.0, 1, {95, 5}},
        {{95.0, 5.0}, 1.0, 1, {0, 5}},
        {{5.0, 0.0}, 1.0, 2, {5, 127}},
        {{0.0, 127.0}, 1.0, 3, {95, 0}},
        {{20.0, 40.0}, 2.0, 0, {10, 20}},
        {{1.0, 0.0}, 2.0, 1, {95, 0}},
    };
    for (const PixelCase& c : cases) {
        Point got;
        ASSERT_TRUE(ShownBufferPixel(c.p, c.scale, c.flip, size, got));
        EXPECT_EQ(got.x, c.expected.x) << c.p.x << " flip " << c.flip;
        EXPECT_EQ(got.y, c.expected.y) << c.p.y << " flip " << c.flip;
    }
}

TEST(CharacterPlacement, NothingIsShownAtScaleZero) {
    Point got;
    EXPECT_FALSE(ShownBufferPixel({1.0, 1.0}, 0.0, 0, {96, 128}, got));
}

}  // namespace
