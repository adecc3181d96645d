/*
 * Tests DrawImageScaled in its four scale modes, including mirroring, clipping and very wide
 * images. Many tests use one-row images that differ in the blue channel alone, so the expected
 * weights can be worked out by hand. ScaleRow() runs such a row through a painter and returns the
 * resulting row; other tests build their images directly. Rectangles are left, top, right, bottom,
 * and the ratio of their sizes sets the scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Framework/Graphics/Painter.h"
#include "PainterFixture.h"

using namespace Marl::Graphics;
using namespace PainterFixture;

namespace {

std::vector<std::uint32_t> Row(const Image32& image, int y) {
    return {image.Pixels() + y * image.Width(), image.Pixels() + (y + 1) * image.Width()};
}

// Alpha is full, so premultiplying would not change the value. v must stay within 0..255, or it
// spills into green.
std::uint32_t Blue(int v) { return 0xFF000000u | std::uint32_t(v); }

// Scales one row of blue values to the given width and returns the result, keeping the height at 1
// so that just the horizontal weights matter.
std::vector<std::uint32_t> ScaleRow(const std::vector<int>& blues, int width, int mode) {
    auto source = MakeImage(int(blues.size()), 1, [&](int x, int) { return Blue(blues[x]); });
    auto target = MakeEmpty(width, 1);
    Painter painter(target.get());
    painter.options.scaleMode = mode;
    EXPECT_NE(painter.DrawImageScaled({0, 0, width, 1}, source.get(), {0, 0, int(blues.size()), 1}), nullptr);
    return Row(*target, 0);
}

}  // namespace

TEST(ScaledDraw, EqualSizesDrawAsDrawImageIncludingMirroring) {
    auto source = MakeCoded(4, 3);
    for (std::uint8_t flip : {0, 1, 2, 3}) {
        auto a = MakeEmpty(6, 6);
        auto b = MakeEmpty(6, 6);
        Painter pa(a.get()), pb(b.get());
        pa.options.flip = pb.options.flip = flip;
        pa.options.scaleMode = ScaleMode::Nearest;
        // The target rectangle is 4 x 3, the same as the source, so the result must equal a plain
        // DrawImage at its corner.
        ASSERT_NE(pa.DrawImageScaled({1, 2, 5, 5}, source.get(), {0, 0, 4, 3}), nullptr);
        ASSERT_NE(pb.DrawImage({1, 2}, source.get(), {0, 0, 4, 3}), nullptr);
        for (int y = 0; y < 6; ++y) EXPECT_EQ(Row(*a, y), Row(*b, y)) << int(flip);
    }
}

TEST(ScaledDraw, NearestAndBilinearOfTwoToFour) {
    using V = std::vector<std::uint32_t>;
    // Target column x takes source column x * 2 / 4, which gives 0, 0, 1, 1.
    EXPECT_EQ(ScaleRow({10, 200}, 4, ScaleMode::Nearest), (V{Blue(10), Blue(10), Blue(200), Blue(200)}));
    // fx 0, 128, 0, 128; the last column pairs with itself.
    EXPECT_EQ(ScaleRow({0, 200}, 4, ScaleMode::Bilinear), (V{Blue(0), Blue(100), Blue(200), Blue(200)}));
    // When the sizes differ, Copy gives the same result as Bilinear.
    EXPECT_EQ(ScaleRow({0, 200}, 4, ScaleMode::Copy), ScaleRow({0, 200}, 4, ScaleMode::Bilinear));
}

TEST(ScaledDraw, AreaAverageWeights) {
    using V = std::vector<std::uint32_t>;
    // A span ending on a pixel edge takes nothing from the next column.
    EXPECT_EQ(ScaleRow({0, 40, 80, 120}, 2, ScaleMode::AreaAverage), (V{Blue(20), Blue(100)}));
    // One span covers all four columns: (0 + 40 + 80 + 120) / 4 = 60.
    EXPECT_EQ(ScaleRow({0, 40, 80, 120}, 1, ScaleMode::AreaAverage), (V{Blue(60)}));
    // 1.5 columns each: (256 x 0 + 128 x 90) / 384 and (128 x 90 + 256 x 180) / 384.
    EXPECT_EQ(ScaleRow({0, 90, 180}, 2, ScaleMode::AreaAverage), (V{Blue(30), Blue(150)}));
    // When enlarging, each span is half a column wide and lies within one source pixel, so the
    // result matches Nearest.
    EXPECT_EQ(ScaleRow({10, 200}, 4, ScaleMode::AreaAverage), (V{Blue(10), Blue(10), Blue(200), Blue(200)}));
}

TEST(ScaledDraw, AreaAverageOfFourByFourToOneTakesAllSixteenEqually) {
    // The values run 0, 16, ... 240, and their mean is 120. Unequal weights for rows or columns
    // would move it.
    auto source = MakeImage(4, 4, [](int x, int y) { return Blue((y * 4 + x) * 16); });
    auto target = MakeEmpty(1, 1);
    Painter painter(target.get());
    painter.options.scaleMode = ScaleMode::AreaAverage;
    ASSERT_NE(painter.DrawImageScaled({0, 0, 1, 1}, source.get(), {0, 0, 4, 4}), nullptr);
    EXPECT_EQ(At(*target, 0, 0), Blue(120));
}

TEST(ScaledDraw, MirroringReversesTheScaledImage) {
    auto source = MakeImage(2, 1, [](int x, int) { return Blue(x ? 200 : 10); });
    auto target = MakeEmpty(4, 1);
    Painter painter(target.get());
    painter.options.scaleMode = ScaleMode::Nearest;
    painter.options.flip = Flip::Horizontal;
    painter.DrawImageScaled({0, 0, 4, 1}, source.get(), {0, 0, 2, 1});
    // Unmirrored, this would be 10, 10, 200, 200, so mirroring applies to the enlarged image as a
    // whole.
    EXPECT_EQ(Row(*target, 0), (std::vector<std::uint32_t>{Blue(200), Blue(200), Blue(10), Blue(10)}));
}

TEST(ScaledDraw, TargetPixelsOutsideTheTargetAreSkipped) {
    auto source = MakeImage(2, 2, [](int x, int y) { return Blue(10 + x + 2 * y); });
    auto target = MakeEmpty(3, 3);
    Painter painter(target.get());
    painter.options.scaleMode = ScaleMode::Nearest;
    // The 2 x 2 source is doubled to 4 x 4, of which the first two rows and columns lie off the
    // target. Target (0, 0) is therefore scaled position (2, 2), source (1, 1), with blue 10 + 1 +
    // 2 = 13. Target (2, 2) is already past the end.
    ASSERT_NE(painter.DrawImageScaled({-2, -2, 2, 2}, source.get(), {0, 0, 2, 2}), nullptr);
    EXPECT_EQ(At(*target, 0, 0), Blue(13));
    EXPECT_EQ(At(*target, 1, 1), Blue(13));
    EXPECT_EQ(At(*target, 2, 2), 0u);
}

TEST(ScaledDraw, SourceRectanglesBeyondTheSourceReadOnlyInsideIt) {
    auto source = MakeImage(2, 2, [](int x, int y) { return Blue(10 + x + 2 * y); });
    for (int mode : {ScaleMode::Nearest, ScaleMode::Bilinear, ScaleMode::AreaAverage}) {
        auto target = MakeEmpty(8, 8);
        Painter painter(target.get());
        painter.options.scaleMode = mode;
        // {-2, -2, 2, 2} doubled: only target 4..7 maps onto the source.
        ASSERT_NE(painter.DrawImageScaled({0, 0, 8, 8}, source.get(), {-2, -2, 2, 2}), nullptr) << mode;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Target x stands for source -2 + x / 2, so x = 4 is the first to reach column 0.
                // Beyond that the modes blend differently, so the check leaves out the blue byte
                // and asks just for an opaque pixel with no red or green.
                std::uint32_t p = At(*target, x, y);
                if (x < 4 || y < 4) EXPECT_EQ(p, 0u) << mode << " at " << x << "," << y;
                else EXPECT_EQ(p & 0xFFFFFF00u, 0xFF000000u) << mode;
            }
        // Here all three modes agree: the position falls exactly on source (0, 0), with no
        // fraction to blend.
        EXPECT_EQ(At(*target, 4, 4), Blue(10));
    }
}

TEST(ScaledDraw, WideImagesKeepTheirCoordinates) {
    // 40000 does not fit a signed 16-bit number, and 40000 x 65536 does not fit a signed 32-bit
    // one, so narrow fixed-point coordinates would wrap.
    const int wide = 40000;
    // The low 16 bits hold the column number, so a wrong coordinate is visible in the pixel
    // itself.
    auto source = MakeImage(wide, 1, [](int x, int) { return 0xFF000000u | std::uint32_t(x); });
    auto narrow = MakeEmpty(2, 1);
    Painter down(narrow.get());
    down.options.scaleMode = ScaleMode::Nearest;
    ASSERT_NE(down.DrawImageScaled({0, 0, 2, 1}, source.get(), {0, 0, wide, 1}), nullptr);
    // The step is 40000 / 2 = 20000 columns, so the second pixel shows column 20000.
    EXPECT_EQ(Row(*narrow, 0), (std::vector<std::uint32_t>{0xFF000000u, 0xFF000000u | 20000u}));

    // Two rows from a source of one make the sizes differ, so this is a real scaling call although
    // the columns map one to one.
    auto tall = MakeEmpty(wide, 2);
    for (int mode : {ScaleMode::Nearest, ScaleMode::Bilinear, ScaleMode::AreaAverage}) {
        Painter up(tall.get());
        up.options.scaleMode = mode;
        // The target is reused for all three modes; Replace keeps earlier pixels from mixing into
        // the result.
        up.options.blendMode = BlendMode::Replace;
        ASSERT_NE(up.DrawImageScaled({0, 0, wide, 2}, source.get(), {0, 0, wide, 1}), nullptr);
        // The first and last columns, and both sides of the step from 32767 to 32768.
        for (int x : {0, 1, 32767, 32768, 39999}) {
            EXPECT_EQ(At(*tall, x, 0), 0xFF000000u | std::uint32_t(x)) << mode << " at " << x;
            EXPECT_EQ(At(*tall, x, 1), 0xFF000000u | std::uint32_t(x)) << mode << " at " << x;
        }
    }
}

TEST(ScaledDraw, ModesOutsideTheTableAndEmptyRectanglesDrawNothing) {
    auto source = MakeCoded(2, 2);
    auto target = MakeEmpty(4, 4);
    Painter painter(target.get());
    // -1 and 4 lie directly on either side of the valid modes 0..3.
    for (int mode : {-1, 4, 100}) {
        painter.options.scaleMode = mode;
        EXPECT_EQ(painter.DrawImageScaled({0, 0, 4, 4}, source.get(), {0, 0, 2, 2}), nullptr);
    }
    painter.options.scaleMode = ScaleMode::Nearest;
    EXPECT_EQ(painter.DrawImageScaled({0, 0, 0, 4}, source.get(), {0, 0, 2, 2}), nullptr);
    // This rectangle has no width, as left and right are both 2, and it also starts past the last
    // source column.
    EXPECT_EQ(painter.DrawImageScaled({0, 0, 4, 4}, source.get(), {2, 0, 2, 2}), nullptr);
    // The refused calls must leave the target untouched, not merely return nullptr.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(target->Pixels()[i], 0u);
}
