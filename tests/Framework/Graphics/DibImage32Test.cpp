/*
 * Checks the 32-bit bitmap section behind the images: its size, format, row order and failure
 * state, and then how BufferedImage grows on top of it. Pixels are written through the raw pointer
 * and read back either there or through the memory DC.
 */
#include "Framework/Graphics/DibImage32.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/BufferedImage.h"

using namespace Marl::Graphics;

TEST(DibImage32, CreatesAZeroedPremultipliedSection) {
    DibImage32 dib;
    // A negative height asks for top-down rows; Height() still reports 5.
    ASSERT_TRUE(dib.Create({7, -5}));
    ASSERT_FALSE(dib.IsNull());
    EXPECT_EQ(dib.Width(), 7);
    EXPECT_EQ(dib.Height(), 5);
    EXPECT_EQ(dib.Format(), 7);
    EXPECT_NE(dib.MemoryDc(), nullptr);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(dib.Pixels()[i], 0u);
    EXPECT_EQ(dib.GetBounds(), (Rect{0, 0, 7, 5}));
    EXPECT_EQ(DibImage32(false).Format(), 5);
}

TEST(DibImage32, TopDownRowsPutTheFirstRowAtTheTop) {
    DibImage32 dib;
    dib.Create({2, -2});
    dib.Pixels()[0] = 0xFF0000FF;  // top-left, opaque blue
    EXPECT_EQ(GetPixel(dib.MemoryDc(), 0, 0), RGB(0, 0, 255));
}

// Create returns true even when no section could be made, so callers have to ask IsNull before
// they touch the pixels.
TEST(DibImage32, FailedSectionLeavesANullImageWithoutWriting) {
    Point sizes[] = {{0, 0}, {-4, 4}, {40000, -40000}, {0x7FFFFFFF, -0x7FFFFFFF}};
    for (Point s : sizes) {
        DibImage32 dib;
        EXPECT_TRUE(dib.Create(s));
        EXPECT_TRUE(dib.IsNull()) << s.x << "x" << s.y;
        EXPECT_EQ(dib.Pixels(), nullptr);
        EXPECT_EQ(dib.Bitmap(), nullptr);
    }
}

TEST(BufferedImage, GrowsEachSideIndependentlyAndNeverShrinks) {
    BufferedImage image(512, 512);
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.Format(), 7);
    image.Pixels()[0] = 0xFFFFFFFF;
    // Width 100 is below 512 and is ignored, while height 800 is taken. Growing drops the old
    // contents: the white pixel written above reads 0 afterwards.
    EXPECT_TRUE(image.EnsureSize({100, 800}));
    EXPECT_EQ(image.GetSize(), (Point{512, 800}));
    for (int i = 0; i < 512 * 800; i += 97) ASSERT_EQ(image.Pixels()[i], 0u);
    EXPECT_EQ(image.Pixels()[0], 0u);
    image.Pixels()[5] = 0x11223344;
    // Both sides already suffice, so the section and its pixel 5 stay as they were.
    EXPECT_TRUE(image.EnsureSize({100, 100}));
    EXPECT_EQ(image.GetSize(), (Point{512, 800}));
    EXPECT_EQ(image.Pixels()[5], 0x11223344u);
    EXPECT_NE(image.MemoryDc(), nullptr);
}
