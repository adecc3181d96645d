/*
 * Covers the 32-bit pixel storage of PixelBuffer: its format, resizing, clearing and in-place
 * premultiplication. A filled buffer reports format 5, Premultiply() turns it into 7, and Resize()
 * returns it to 5. Failed or zero sizes leave a null buffer without pixels.
 */
#include "Framework/Graphics/PixelBuffer.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Marl::Graphics;

TEST(BytesPerPixel, FollowsTheFormatTable) {
    // The index is the format number; numbers past the table, and negative ones, give 0.
    int expected[] = {1, 1, 2, 3, 2, 4, 2, 4, 2, 4, 0, 0};
    for (int f = 0; f < 12; ++f) EXPECT_EQ(BytesPerPixel(f), expected[f]) << f;
    EXPECT_EQ(BytesPerPixel(-1), 0);
}

TEST(PixelBuffer, PremultiplyTable) {
    // Colours are multiplied by alpha + 1 and shifted right by 8, which keeps opaque colours
    // exact. For alpha 0xFE, 0x10 gives (16 x 255) >> 8 = 15. Alpha 0 needs its own case, as a
    // factor of 1 still gives 0 for any byte.
    struct Case {
        std::uint32_t in, out;
    } cases[] = {
        {0x80FF8040, 0x80804020},  // (255 x 129) >> 8 = 128 and so on
        {0x00FFFFFF, 0x00000000},  // alpha 0 clears the colour
        {0x00123456, 0x00000000},
        {0xFF123456, 0xFF123456},  // opaque unchanged
        {0x01FFFFFF, 0x01010101},
        {0xFE102030, 0xFE0F1F2F},
    };
    PixelBuffer b(int(std::size(cases)), 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) b.Pixels()[i] = cases[i].in;
    ASSERT_TRUE(b.Premultiply());
    EXPECT_EQ(b.Format(), 7);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(b.Pixels()[i], cases[i].out) << i;
    // The second call refuses, so colours are not scaled twice.
    EXPECT_FALSE(b.Premultiply());
    EXPECT_EQ(b.Pixels()[0], 0x80804020u);
}

TEST(PixelBuffer, ResizeKeepsTheArrayWhenTheByteSizeIsUnchanged) {
    PixelBuffer b(4, 2);
    std::uint32_t* before = b.Pixels();
    b.Pixels()[0] = 0xFF345678;
    b.Premultiply();
    // Both shapes hold 8 pixels, so array and contents stay, but the format goes back to 5.
    ASSERT_TRUE(b.Resize({2, 4}));
    EXPECT_EQ(b.Pixels(), before);
    EXPECT_EQ(b.Pixels()[0], 0xFF345678u);
    EXPECT_EQ(b.Format(), 5);
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Height(), 4);
    ASSERT_TRUE(b.Resize({3, 3}));
    EXPECT_EQ(b.Width(), 3);
    EXPECT_FALSE(b.IsNull());
}

TEST(PixelBuffer, ZeroSidesStayNullAndClearIsQuiet) {
    PixelBuffer empty(0, 5);
    EXPECT_TRUE(empty.IsNull());
    EXPECT_EQ(empty.Pixels(), nullptr);
    empty.Clear();
    PixelBuffer b(3, 3);
    b.Resize({0, 0});
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(b.Pixels(), nullptr);
}

TEST(PixelBuffer, ClearZeroesEveryPixel) {
    PixelBuffer b(3, 2);
    for (int i = 0; i < 6; ++i) b.Pixels()[i] = 0xFFFFFFFF;
    b.Clear();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b.Pixels()[i], 0u);
}

TEST(PixelBuffer, AbsurdSizesFailCleanlyWithoutAllocating) {
    struct Case {
        int w, h;
    } cases[] = {
        {65536, 65536},      // wraps to 0 in 32 bits
        {INT_MAX, INT_MAX},
        {40000, 40000},      // 6.4 GB
        {-1, 10},
        {10, -1},
        {INT_MIN, -1},
    };
    for (const Case& c : cases) {
        // Starting from a filled buffer shows that a failed Resize also drops the old pixels and
        // size.
        PixelBuffer b(4, 4);
        EXPECT_FALSE(b.Resize({c.w, c.h})) << c.w << "x" << c.h;
        EXPECT_TRUE(b.IsNull());
        EXPECT_EQ(b.Pixels(), nullptr);
        EXPECT_EQ(b.Width(), 0);
        EXPECT_EQ(b.Height(), 0);
        b.Clear();
        PixelBuffer made(c.w, c.h);
        EXPECT_TRUE(made.IsNull());
    }
}
