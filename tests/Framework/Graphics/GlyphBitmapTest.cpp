/*
 * Builds glyphs from hand-written bytes, draws them into small images and checks single pixels. A
 * glyph's bits give coverage, which is scaled to 0 to 255, multiplied into the text colour and
 * laid over the target. The underline is separate: it depends on the cell's advance and height, so
 * it appears even when the bits are missing or their format is not supported.
 */
#include "Framework/Graphics/GlyphBitmap.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/BlendMode.h"
#include "GlyphFixture.h"

namespace {

using namespace Marl::Graphics;
using GlyphTest::MakeGlyph;
using GlyphTest::PixelAt;

// Full coverage is level 64, 16 or 4 depending on the format. Gray8 level 32 gives 32 * 255 / 64 =
// 127, so red becomes 0x7F7F0000. The colour passed has alpha 0, which shows that the alpha comes
// from coverage alone.
TEST(GlyphBitmap, GrayLevelsBecomePremultipliedCoverage) {
    struct Case {
        int format;
        unsigned char level;
        std::uint32_t pixel;
    };
    const Case cases[] = {
        {GlyphFormatGray8, 64, 0xFFFF0000}, {GlyphFormatGray8, 32, 0x7F7F0000}, {GlyphFormatGray8, 1, 0x03030000},
        {GlyphFormatGray4, 16, 0xFFFF0000}, {GlyphFormatGray4, 8, 0x7F7F0000}, {GlyphFormatGray2, 4, 0xFFFF0000},
        {GlyphFormatGray2, 1, 0x3F3F0000}, {GlyphFormatGray8, 0, 0x00000000},
    };
    for (const Case& c : cases) {
        BufferedImage image(4, 4);
        GlyphBitmap glyph = MakeGlyph('x', c.format, 2, 2, {0, 0, 1, 1}, {c.level, 0, 0, 0});
        glyph.Draw(&image, {1, 1}, 0x00FF0000, false);
        EXPECT_EQ(PixelAt(image, 1, 1), c.pixel) << "format " << c.format << " level " << int(c.level);
        EXPECT_EQ(PixelAt(image, 0, 0), 0u);
    }
}

// Level 32 first becomes the premultiplied source 0x7F7F0000, which is then laid over opaque blue
// instead of replacing it.
TEST(GlyphBitmap, CoverageIsComposedOverThePixel) {
    BufferedImage image(2, 2);
    image.Pixels()[0] = 0xFF0000FF;
    GlyphBitmap glyph = MakeGlyph('x', GlyphFormatGray8, 1, 1, {0, 0, 1, 1}, {32, 0, 0, 0});
    glyph.Draw(&image, {0, 0}, 0xFFFF0000, false);
    EXPECT_EQ(PixelAt(image, 0, 0), Marl::Graphics::SourceOver(0xFF0000FF, 0x7F7F0000));
}

// Rows of the supported formats are rounded up to 4 bytes: 33 mono pixels need 5 bytes and take 8.
// An unsupported format reports 0.
TEST(GlyphBitmap, MonoRowsAreWholeDoubleWords) {
    EXPECT_EQ(GlyphBitmap::RowBytes(GlyphFormatMono, 32), 4);
    EXPECT_EQ(GlyphBitmap::RowBytes(GlyphFormatMono, 33), 8);
    EXPECT_EQ(GlyphBitmap::RowBytes(GlyphFormatGray8, 5), 8);
    EXPECT_EQ(GlyphBitmap::RowBytes(GlyphFormatGray8, 4), 4);
    EXPECT_EQ(GlyphBitmap::RowBytes(2, 4), 0);
    // 33 pixels wide: the second row starts 8 bytes in.
    GlyphBitmap glyph = MakeGlyph('m', GlyphFormatMono, 34, 2, {0, 0, 33, 2},
                                  {0x80, 0, 0, 0x01, 0x80, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0});
    BufferedImage image(40, 2);
    // 0x01 in byte 3 is column 31 and 0x80 in byte 4 is column 32. The 0x40 in byte 8 is column 1
    // of the second row, so a wrong row length would move it.
    glyph.Draw(&image, {0, 0}, 0x0000FF00, false);
    EXPECT_EQ(PixelAt(image, 0, 0), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(image, 31, 0), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(image, 32, 0), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(image, 1, 0), 0u);
    EXPECT_EQ(PixelAt(image, 1, 1), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(image, 0, 1), 0u);
}

TEST(GlyphBitmap, GlyphCutAtTheEdgeIsDrawnWithoutShifting) {
    GlyphBitmap glyph = MakeGlyph('c', GlyphFormatGray8, 3, 2, {0, 0, 3, 2}, {64, 32, 16, 0, 8, 4, 2, 0});
    BufferedImage image(4, 4);
    // Pixel (0, 0) gets the glyph's column 1, row 1, which has level 4: 4 * 255 / 64 = 15. The
    // fourth byte of each row is padding.
    glyph.Draw(&image, {-1, -1}, 0x00FFFFFF, false);
    // Only the glyph's bottom row from its second column lands.
    EXPECT_EQ(PixelAt(image, 0, 0) >> 24, 4u * 255 / 64);
    EXPECT_EQ(PixelAt(image, 1, 0) >> 24, 2u * 255 / 64);
    EXPECT_EQ(PixelAt(image, 2, 0), 0u);
    EXPECT_EQ(PixelAt(image, 0, 1), 0u);
}

TEST(GlyphBitmap, UnderlineIsAtTheCellBottomAndThickensWithHeight) {
    struct Case {
        int height;
        int thickness;
    };
    for (Case c : {Case{15, 1}, Case{20, 1}, Case{40, 2}, Case{48, 3}}) {
        BufferedImage image(10, 50);
        // An empty glyph still gets its underline.
        GlyphBitmap glyph = MakeGlyph(' ', GlyphFormatGray8, 6, c.height, {}, {});
        // Unlike the glyph's pixels, the underline uses the colour's own alpha, so 0x80112233
        // arrives unchanged on the empty image. It spans the advance, columns 2 to 7.
        glyph.Draw(&image, {2, 0}, 0x80112233, true);
        for (int y = 0; y < 50; ++y) {
            // The underline grows upwards from the cell's last row: height 40 with thickness 2
            // fills rows 38 and 39.
            bool under = y >= c.height - c.thickness && y < c.height;
            EXPECT_EQ(PixelAt(image, 4, y), under ? 0x80112233u : 0u) << "height " << c.height << " row " << y;
        }
        EXPECT_EQ(PixelAt(image, 1, c.height - 1), 0u);
        EXPECT_EQ(PixelAt(image, 7, c.height - 1), 0x80112233u);
        EXPECT_EQ(PixelAt(image, 8, c.height - 1), 0u);
    }
}

TEST(GlyphBitmap, BitsShorterThanTheBoxDrawNothingButTheUnderline) {
    // Blank and control characters: a box of 1 x 1 or more without the bits.
    GlyphBitmap blank = MakeGlyph('\r', GlyphFormatGray8, 5, 16, {0, 0, 1, 1}, {});
    // A 4 x 4 box needs 16 bytes and has 4. Even the row that is present must not be drawn.
    GlyphBitmap oneRow = MakeGlyph(0x01, GlyphFormatGray8, 5, 16, {0, 0, 4, 4}, {64, 64, 64, 64});
    for (const GlyphBitmap* glyph : {&blank, &oneRow}) {
        BufferedImage image(8, 20);
        glyph->Draw(&image, {0, 0}, 0xFF000000, true);
        EXPECT_EQ(PixelAt(image, 0, 0), 0u);
        EXPECT_EQ(PixelAt(image, 0, 15), 0xFF000000u);
        EXPECT_EQ(glyph->Advance(), 5);
    }
}

// RowBytes is 0 for format 2, so its bits cannot be read as rows and are skipped.
TEST(GlyphBitmap, OtherFormatsDrawOnlyTheUnderline) {
    GlyphBitmap glyph = MakeGlyph('x', 2, 4, 4, {0, 0, 1, 1}, {0xFF, 0xFF, 0xFF, 0xFF});
    BufferedImage image(4, 4);
    glyph.Draw(&image, {0, 0}, 0xFF00FF00, true);
    EXPECT_EQ(PixelAt(image, 0, 0), 0u);
    EXPECT_EQ(PixelAt(image, 0, 3), 0xFF00FF00u);
}

TEST(GlyphBitmap, MovingTakesTheBits) {
    GlyphBitmap glyph = MakeGlyph('x', GlyphFormatGray8, 4, 4, {0, 0, 1, 1}, {64, 0, 0, 0});
    GlyphBitmap moved = std::move(glyph);
    EXPECT_EQ(moved.Bits().Size(), 4);
    // The source must end up empty, so that only one glyph holds the buffer.
    EXPECT_EQ(glyph.Bits().Size(), 0);
}

}  // namespace
