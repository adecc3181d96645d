/*
 * Tests the single-pixel and rectangle helpers that work directly on a paint device: reading a
 * pixel, filling a rectangle and drawing an outline. Positions outside the device read as 0, and
 * rectangles reaching past it are cut.
 */
#include "Framework/Graphics/PixelPrimitives.h"

#include <gtest/gtest.h>

#include "PainterFixture.h"

using namespace Marl::Graphics;
using namespace PainterFixture;

TEST(ReadPixel, InsideGivesThePixelOutsideGivesZero) {
    auto image = MakeCoded(3, 2);
    EXPECT_EQ(ReadPixel(image.get(), {2, 1}), Coded(2, 1));
    for (Point p : {Point{-1, 0}, Point{3, 0}, Point{0, 2}, Point{0, -1}}) EXPECT_EQ(ReadPixel(image.get(), p), 0u);
    // Unlike Painter's draws, reading accepts a straight-alpha image and returns the stored value
    // unconverted.
    Image32 straight(1, 1);
    straight.Pixels()[0] = 0x80FFFFFF;
    EXPECT_EQ(ReadPixel(&straight, {0, 0}), 0x80FFFFFFu);
    EXPECT_EQ(ReadPixel(nullptr, {0, 0}), 0u);
}

TEST(FillRect, SetsEveryPixelOfTheRectangleOnly) {
    auto image = MakeEmpty(4, 3);
    FillRect(image.get(), {1, 1, 3, 3}, 0x80402010);
    // Of columns 3..9 and rows -5..0, only pixel (3, 0) lies on the device.
    FillRect(image.get(), {3, -5, 10, 1}, 0xFFFFFFFF);  // cut to the device
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint32_t expected = (x >= 1 && x < 3 && y >= 1) ? 0x80402010u : (x == 3 && y == 0) ? 0xFFFFFFFFu : 0u;
            EXPECT_EQ(At(*image, x, y), expected) << x << "," << y;
        }
}

TEST(DrawRectOutline, SetsTheBorderPixelsInsideTheRectangle) {
    auto single = MakeEmpty(3, 3);
    // In a 1 x 1 rectangle all four sides fall on the same pixel.
    DrawRectOutline(single.get(), {0, 0, 1, 1});
    EXPECT_EQ(At(*single, 0, 0), OutlineColour);
    EXPECT_EQ(At(*single, 1, 0), 0u);
    EXPECT_EQ(At(*single, 0, 1), 0u);

    auto image = MakeEmpty(7, 6);
    DrawRectOutline(image.get(), {1, 1, 6, 5});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x) {
            bool inside = x >= 1 && x < 6 && y >= 1 && y < 5;
            // Right and bottom are exclusive, so the outline's last column is 5 and its last row
            // 4.
            bool border = inside && (x == 1 || x == 5 || y == 1 || y == 4);
            EXPECT_EQ(At(*image, x, y), border ? OutlineColour : 0u) << x << "," << y;
        }
    DrawRectOutline(image.get(), {-3, -3, 20, 20});  // beyond the device: quiet
}
