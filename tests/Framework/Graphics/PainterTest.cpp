/*
 * Exercises Painter's validity rules and its unscaled DrawImage. Most tests draw a coded image,
 * whose pixel (x, y) holds Coded(x, y), onto an empty target, then work out for a target position
 * which source position must show there. Options are plain fields of the painter and are read at
 * the draw call, so a test sets them between construction and drawing. A non-null return means the
 * draw was accepted; a refused draw returns nullptr.
 */
#include "Framework/Graphics/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "PainterFixture.h"

using namespace Marl::Graphics;
using namespace PainterFixture;

TEST(Painter, DefaultsAndValidity) {
    auto target = MakeEmpty(4, 4);
    Painter painter(target.get());
    EXPECT_TRUE(painter.IsValid());
    EXPECT_EQ(painter.Target(), target.get());
    EXPECT_EQ(painter.options.flip, 0);
    EXPECT_EQ(painter.options.scaleMode, 2);
    EXPECT_EQ(painter.options.opacity, 1.0);
    EXPECT_EQ(painter.options.blendMode, 2);
    // A 0 x 0 image is a null device: a painter can be constructed on it, but it is invalid and
    // its draws return nullptr instead of touching pixels.
    Image32 null(0, 0);
    Painter onNull(&null);
    EXPECT_FALSE(onNull.IsValid());
    auto source = MakeCoded(2, 2);
    EXPECT_EQ(onNull.DrawImage({0, 0}, source.get(), {0, 0, 2, 2}), nullptr);
    EXPECT_FALSE(Painter(nullptr).IsValid());
}

TEST(Painter, DrawImageClipsToTheTarget) {
    auto source = MakeCoded(10, 10);
    // sx and sy map a target coordinate to the source coordinate expected there. Drawn at -3,
    // target x shows source x + 3. Mirroring swaps column i of the ten for 9 - i, so x shows 9 -
    // (x + 3) = 6 - x; clipping must therefore not shift the mirrored image.
    struct Case {
        std::uint8_t flip;
        int (*sx)(int);
        int (*sy)(int);
    } cases[] = {
        {0, [](int x) { return x + 3; }, [](int y) { return y + 3; }},
        {Flip::Horizontal, [](int x) { return 6 - x; }, [](int y) { return y + 3; }},
        {Flip::Vertical, [](int x) { return x + 3; }, [](int y) { return 6 - y; }},
        {Flip::Horizontal | Flip::Vertical, [](int x) { return 6 - x; }, [](int y) { return 6 - y; }},
    };
    for (const Case& c : cases) {
        auto target = MakeEmpty(5, 5);
        Painter painter(target.get());
        painter.options.flip = c.flip;
        ASSERT_NE(painter.DrawImage({-3, -3}, source.get(), {0, 0, 10, 10}), nullptr);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(At(*target, x, y), Coded(c.sx(x), c.sy(y))) << int(c.flip) << " at " << x << "," << y;
    }
}

TEST(Painter, DrawImageOfASubRectangleLandsAtTheDestination) {
    auto source = MakeCoded(8, 8);
    auto target = MakeEmpty(6, 6);
    Painter painter(target.get());
    painter.options.flip = Flip::Horizontal;
    ASSERT_NE(painter.DrawImage({1, 2}, source.get(), {2, 3, 5, 5}), nullptr);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // The rectangle {2, 3, 5, 5} is left, top, right, bottom with the last two exclusive,
            // so it is 3 wide and 2 high and covers target columns 1..3 and rows 2..3. Mirrored,
            // target column 1 shows source column 4 and column 3 shows source column 2.
            bool inside = x >= 1 && x < 4 && y >= 2 && y < 4;
            std::uint32_t expected = inside ? Coded(4 - (x - 1), 3 + (y - 2)) : 0u;
            EXPECT_EQ(At(*target, x, y), expected) << x << "," << y;
        }
}

TEST(Painter, DrawImageReadsOnlyInsideTheSource) {
    auto source = MakeCoded(2, 2);
    auto target = MakeEmpty(5, 5);
    Painter painter(target.get());
    // The rectangle starts one pixel before the source. The part outside draws nothing but still
    // takes up room, so source (0, 0) lands at (1, 1), not at the destination point.
    ASSERT_NE(painter.DrawImage({0, 0}, source.get(), {-1, -1, 4, 4}), nullptr);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
            EXPECT_EQ(At(*target, x, y), inside ? Coded(x - 1, y - 1) : 0u) << x << "," << y;
        }
    // When nothing is left after cutting, whether the source rectangle misses the source or the
    // destination misses the target, the call returns nullptr.
    EXPECT_EQ(painter.DrawImage({0, 0}, source.get(), {5, 5, 9, 9}), nullptr);
    EXPECT_EQ(painter.DrawImage({7, 0}, source.get(), {0, 0, 2, 2}), nullptr);
}

TEST(Painter, StraightAlphaDevicesDrawNothing) {
    auto target = MakeEmpty(2, 2);
    Image32 straight(2, 2);
    // A white pixel at the corner would show up in the target if one of the three calls drew after
    // all.
    straight.Pixels()[0] = 0xFFFFFFFF;
    Painter painter(target.get());
    EXPECT_EQ(painter.DrawImage({0, 0}, &straight, {0, 0, 2, 2}), nullptr);
    EXPECT_EQ(painter.DrawImageScaled({0, 0, 1, 1}, &straight, {0, 0, 2, 2}), nullptr);
    EXPECT_EQ(painter.DrawImageRotated({0, 0, 2, 2}, {0, 0}, &straight, {0, 0, 2, 2}, {0, 0}, 0, 1), nullptr);
    EXPECT_EQ(At(*target, 0, 0), 0u);
    auto source = MakeCoded(2, 2);
    Painter onStraight(&straight);
    EXPECT_EQ(onStraight.DrawImage({0, 0}, source.get(), {0, 0, 2, 2}), nullptr);
    EXPECT_EQ(onStraight.DrawImage({0, 0}, nullptr, {0, 0, 2, 2}), nullptr);
}

TEST(Painter, OpacityOutsideZeroToOneIsKeptInRange) {
    struct Case {
        // Values above 1 act as 1 and values below 0 act as 0. NAN also counts as 0, which a plain
        // pair of comparisons would not give, since comparisons with NAN are false. With Lighten,
        // full opacity lifts the black target to the grey source, and zero leaves it black.
        double opacity;
        std::uint32_t expected;
    } cases[] = {
        {2.0, 0xFF808080}, {1.0, 0xFF808080}, {-1.0, 0xFF000000}, {0.0, 0xFF000000}, {NAN, 0xFF000000},
    };
    auto source = MakeImage(1, 1, [](int, int) { return 0xFF808080u; });
    for (const Case& c : cases) {
        auto target = MakeImage(1, 1, [](int, int) { return 0xFF000000u; });
        Painter painter(target.get());
        painter.options.blendMode = BlendMode::Lighten;
        painter.options.opacity = c.opacity;
        painter.DrawImage({0, 0}, source.get(), {0, 0, 1, 1});
        EXPECT_EQ(At(*target, 0, 0), c.expected) << c.opacity;
    }
}

TEST(Painter, OpacityAndBlendModeReachEveryPixel) {
    auto source = MakeImage(2, 1, [](int, int) { return 0xFF204060u; });
    auto target = MakeEmpty(2, 1);
    Painter painter(target.get());
    painter.options.opacity = 0.5;  // op 127
    painter.options.blendMode = BlendMode::Replace;
    painter.DrawImage({0, 0}, source.get(), {0, 0, 2, 1});
    // All four channels, alpha included, are scaled by 127 / 255 and cut down: 0xFF gives 0x7F,
    // and 0x20 = 32 gives 15.9, hence 0x0F.
    EXPECT_EQ(At(*target, 0, 0), 0x7F0F1F2Fu);
    EXPECT_EQ(At(*target, 1, 0), 0x7F0F1F2Fu);
}

TEST(Painter, DrawsIntoTheDrawingSurfaceOfItsDevice) {
    BufferedImage back(4, 4);
    // The device itself reports no size and no pixels and calls itself null, so the painter can be
    // valid only by asking DrawingSurface() first. The pointer is borrowed, and the image is
    // declared earlier so that it outlives this object.
    struct Surface : PaintDevice {
        explicit Surface(PaintDevice* b) : back(b) {}
        int Width() const override { return 0; }
        int Height() const override { return 0; }
        int Format() const override { return 7; }
        std::uint32_t* Pixels() override { return nullptr; }
        const std::uint32_t* Pixels() const override { return nullptr; }
        bool IsNull() const override { return true; }
        PaintDevice* DrawingSurface() override { return back; }
        PaintDevice* back;
    } widgetLike(&back);
    Painter painter(&widgetLike);
    ASSERT_TRUE(painter.IsValid());
    EXPECT_EQ(painter.Target(), &back);
    auto source = MakeCoded(1, 1);
    ASSERT_NE(painter.DrawImage({2, 3}, source.get(), {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(ReadPixel(&back, {2, 3}), Coded(0, 0));
}

TEST(Painter, MirroredSourceRectanglesBeyondTheSourceReadOnlyInsideIt) {
    auto source = MakeCoded(3, 2);
    auto target = MakeEmpty(6, 4);
    Painter painter(target.get());
    painter.options.flip = Flip::Horizontal | Flip::Vertical;
    // Source columns 1..5 and rows 0..3, of which only 1..2 and 0..1 exist.
    ASSERT_NE(painter.DrawImage({0, 0}, source.get(), {1, 0, 6, 4}), nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // Mirroring runs over the whole rectangle, not over the part that exists: target
            // column 0 stands for source column 5 and stays empty, while column 3 shows source
            // column 2. Within x < 5 and y < 4 neither sx nor sy falls below 0, so upper bounds
            // are enough.
            int sx = 5 - x, sy = 3 - y;
            bool inside = x < 5 && sx < 3 && sy < 2;
            EXPECT_EQ(At(*target, x, y), inside ? Coded(sx, sy) : 0u) << x << "," << y;
        }
}
