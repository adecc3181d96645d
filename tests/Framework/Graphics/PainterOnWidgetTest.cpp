/*
 * Checks that a Painter built on a LayeredWidget draws into the buffer its BackBuffer() returns,
 * and which font a new Painter starts with.
 */
#include <gtest/gtest.h>

#include "Framework/Graphics/Painter.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Framework/Gui/LayeredWidget.h"
#include "PainterFixture.h"

using namespace Marl::Graphics;
using namespace PainterFixture;

TEST(PainterOnWidget, DrawsIntoTheWidgetsBackBuffer) {
    Marl::Gui::LayeredWidget widget;
    Painter painter(&widget);
    ASSERT_TRUE(painter.IsValid());
    EXPECT_EQ(painter.Target(), widget.BackBuffer());
    auto source = MakeCoded(2, 2);
    // Source pixel (1, 1) lands at (5 + 1, 6 + 1) = (6, 7), which is read back below.
    ASSERT_NE(painter.DrawImage({5, 6}, source.get(), {0, 0, 2, 2}), nullptr);
    EXPECT_EQ(ReadPixel(widget.BackBuffer(), {6, 7}), Coded(1, 1));
}

TEST(PainterOnWidget, DefaultFontIsFourteenPointsBlackInEightBitGlyphs) {
    auto target = MakeEmpty(1, 1);
    Painter painter(target.get());
    EXPECT_EQ(painter.font.colour, 0xFF000000u);
    EXPECT_EQ(painter.font.glyphFormat, GlyphFormatGray8);
    EXPECT_EQ(painter.font.font.lfUnderline, 0);
    EXPECT_EQ(painter.font.font.lfFaceName[0], L'\0');
    // The expected height comes from FontDescription itself, so the test holds no converted value
    // for 14 points.
    EXPECT_EQ(painter.font.font.lfHeight, FontDescription(14, L"", 0xFF000000, GlyphFormatGray8, false).font.lfHeight);
}
