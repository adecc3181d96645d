#include "Framework/Graphics/GlyphString.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlyphFixture.h"

namespace {

using namespace Marl::Graphics;

// Every glyph 10 wide and 20 high, tabs 2 wide (so 16 per tab); 'T' is 30 high.
GlyphString Synthetic(const std::wstring& text) {
    std::vector<GlyphBitmap> glyphs;
    for (wchar_t ch : text) {
        int advance = ch == L'\t' ? 2 : 10;
        int height = ch == L'T' ? 30 : 20;
        glyphs.push_back(GlyphTest::MakeGlyph(static_cast<std::uint16_t>(ch), GlyphFormatGray8, advance, height,
                                              {0, 0, 1, 1}, {64, 0, 0, 0}));
    }
    return GlyphString(FontDescription(), text, std::move(glyphs));
}

struct LayoutCase {
    const wchar_t* text;
    Rect area;
    int maxCount;
    int handled;
    std::vector<Point> pens;
};

bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

TEST(GlyphString, LaysOutLineBreaksTabsAndWrapping) {
    const LayoutCase cases[] = {
        // CR LF is one break; LF CR are two.
        {L"ab\r\ncd", {0, 0, 100, 100}, 99, 6, {{0, 0}, {10, 0}, {20, 0}, {0, 20}, {0, 20}, {10, 20}}},
        {L"ab\n\rcd", {0, 0, 100, 100}, 99, 6, {{0, 0}, {10, 0}, {20, 0}, {0, 20}, {0, 40}, {10, 40}}},
        {L"a\rb", {5, 7, 100, 100}, 99, 3, {{5, 7}, {15, 7}, {5, 27}}},
        // A glyph that does not fit starts a new line at the area's left.
        {L"abc", {0, 0, 25, 100}, 99, 3, {{0, 0}, {10, 0}, {0, 20}}},
        // The first glyph that fits on no line ends the layout.
        {L"abcde", {0, 0, 25, 40}, 99, 4, {{0, 0}, {10, 0}, {0, 20}, {10, 20}}},
        {L"abc", {0, 0, 5, 100}, 99, 0, {}},
        // A tab takes eight of its advances and wraps like a glyph.
        {L"a\tb", {0, 0, 100, 100}, 99, 3, {{0, 0}, {10, 0}, {26, 0}}},
        {L"a\tb", {0, 0, 20, 100}, 99, 3, {{0, 0}, {0, 20}, {0, 40}}},
        // Lines are as high as the highest glyph of the whole string.
        {L"a\nT", {0, 0, 100, 100}, 99, 3, {{0, 0}, {10, 0}, {0, 30}}},
        // The count limits the glyphs handled.
        {L"abcd", {0, 0, 100, 100}, 2, 2, {{0, 0}, {10, 0}}},
        {L"abcd", {0, 0, 100, 100}, 0, 0, {}},
        {L"abcd", {0, 0, 100, 100}, -3, 0, {}},
        {L"", {0, 0, 100, 100}, 5, 0, {}},
    };
    for (const LayoutCase& c : cases) {
        GlyphString text = Synthetic(c.text);
        std::vector<Point> pens;
        EXPECT_EQ(text.LayOut(c.area, c.maxCount, &pens), c.handled) << "text " << testing::PrintToString(std::wstring(c.text));
        EXPECT_TRUE(pens == c.pens) << "text " << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(GlyphString, DrawInRectDrawsTheGlyphsAtTheirPens) {
    GlyphString text = Synthetic(L"ab\r\nc");
    BufferedImage image(40, 60);
    EXPECT_EQ(text.DrawInRect(&image, {3, 4, 40, 60}, 99), 5);
    // Each synthetic glyph inks the top-left pixel of its cell.
    EXPECT_NE(GlyphTest::PixelAt(image, 3, 4), 0u);
    EXPECT_NE(GlyphTest::PixelAt(image, 13, 4), 0u);
    EXPECT_NE(GlyphTest::PixelAt(image, 3, 24), 0u);
    EXPECT_EQ(GlyphTest::PixelAt(image, 23, 4), 0u);
    EXPECT_EQ(GlyphTest::PixelAt(image, 13, 24), 0u);
    BufferedImage none(40, 60);
    EXPECT_EQ(text.DrawInRect(&none, {0, 0, 40, 60}, 0), 0);
    for (int i = 0; i < 40 * 60; ++i) ASSERT_EQ(none.Pixels()[i], 0u);
}

// Real glyphs from the CJK font that setup installs.
class FontGlyphs : public testing::Test {
protected:
    FontDescription font{12, L"IPAGothic", 0xFF000000, GlyphFormatGray8, false};

    GlyphBitmap Make(wchar_t ch) {
        GlyphBitmap glyph;
        glyph.Create(font, static_cast<std::uint16_t>(ch));
        return glyph;
    }

    // Whether any pixel inside r (clipped to the image) has coverage.
    static bool Inked(const BufferedImage& image, Rect r) {
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, image.Height()); ++y) {
            for (int x = std::max(r.left, 0); x < std::min(r.right, image.Width()); ++x) {
                if (GlyphTest::PixelAt(image, x, y) >> 24 != 0) return true;
            }
        }
        return false;
    }
};

TEST_F(FontGlyphs, GlyphsHaveCellsAndBoxesInsideThem) {
    for (wchar_t ch : std::wstring(L"AgjW\u3042\u6f22")) {
        GlyphBitmap glyph = Make(ch);
        EXPECT_GT(glyph.Advance(), 0);
        EXPECT_GT(glyph.Height(), 0);
        Rect box = glyph.Box();
        EXPECT_FALSE(box.IsEmpty()) << int(ch);
        EXPECT_GE(box.left, 0) << int(ch);
        EXPECT_GE(box.top, 0) << int(ch);
        EXPECT_LE(box.bottom, glyph.Height() + 2) << int(ch);
        int stride = GlyphBitmap::RowBytes(GlyphFormatGray8, box.right - box.left);
        EXPECT_GE(glyph.Bits().Size(), stride * (box.bottom - box.top)) << int(ch);
    }
    // The font's full-width glyphs are twice as wide as its half-width ones.
    EXPECT_EQ(Make(L'\u3042').Advance(), 2 * Make(L'A').Advance());
}

TEST_F(FontGlyphs, SpacesOnlyAdvance) {
    for (wchar_t ch : {L' ', L'\u3000'}) {
        GlyphBitmap glyph = Make(ch);
        EXPECT_GT(glyph.Advance(), 0);
        EXPECT_TRUE(glyph.Box().IsEmpty());
        EXPECT_EQ(glyph.Box().right, 0);
        BufferedImage image(40, 40);
        glyph.Draw(&image, {0, 0}, 0xFF000000, false);
        EXPECT_FALSE(Inked(image, {0, 0, 40, 40}));
    }
    EXPECT_EQ(Make(L'\u3000').Advance(), 2 * Make(L' ').Advance());
}

TEST_F(FontGlyphs, ControlCharactersDrawSafely) {
    for (wchar_t ch : {L'\r', L'\n', L'\t', L'\x01', L'\x7f'}) {
        GlyphBitmap glyph = Make(ch);
        BufferedImage image(40, 40);
        glyph.Draw(&image, {2, 2}, 0xFF000000, true);
        // The underline still shows on the cell's last row.
        if (glyph.Advance() > 0 && glyph.Height() > 0) {
            EXPECT_TRUE(Inked(image, {2, 2 + glyph.Height() - 1, 2 + glyph.Advance(), 2 + glyph.Height()})) << int(ch);
        }
    }
}

TEST_F(FontGlyphs, TextLandsInTheCellsOfItsLines) {
    GlyphString text(font, L"\u3042\u3044\r\n\u3046\u3048");
    ASSERT_EQ(text.Glyphs().size(), 6u);
    int advance = text.Glyphs()[0].Advance();
    int height = text.Glyphs()[0].Height();
    BufferedImage image(200, 120);
    ASSERT_EQ(text.DrawInRect(&image, {10, 10, 200, 120}, 99), 6);
    EXPECT_TRUE(Inked(image, {10, 10, 10 + advance, 10 + height}));
    EXPECT_TRUE(Inked(image, {10 + advance, 10, 10 + 2 * advance, 10 + height}));
    EXPECT_TRUE(Inked(image, {10, 10 + height, 10 + advance, 10 + 2 * height}));
    EXPECT_TRUE(Inked(image, {10 + advance, 10 + height, 10 + 2 * advance, 10 + 2 * height}));
    // Nothing beyond the second glyph of each line, nor on a third line
    // (a cell's ink may overhang it by a pixel).
    EXPECT_FALSE(Inked(image, {10 + 2 * advance + 2, 0, 200, 120}));
    EXPECT_FALSE(Inked(image, {0, 10 + 2 * height + 2, 200, 120}));
}

TEST_F(FontGlyphs, TextWrapsAndReportsWhereItStopped) {
    GlyphString text(font, L"\u3042\u3044\u3046\u3048");
    int advance = text.Glyphs()[0].Advance();
    int height = text.Glyphs()[0].Height();
    BufferedImage image(200, 120);
    Rect area{10, 10, 10 + 2 * advance + 1, 10 + height};
    // Two fit on the only line; the third fits on no new line.
    EXPECT_EQ(text.DrawInRect(&image, area, 99), 2);
    area.bottom = 10 + 2 * height;
    BufferedImage wrapped(200, 120);
    EXPECT_EQ(text.DrawInRect(&wrapped, area, 99), 4);
    EXPECT_TRUE(Inked(wrapped, {10, 10 + height, 10 + advance, 10 + 2 * height}));
    EXPECT_FALSE(Inked(wrapped, {10 + 2 * advance + 2, 0, 200, 120}));
}

TEST_F(FontGlyphs, DrawUsesTheTargetsBottomRight) {
    GlyphString text(font, L"AB");
    BufferedImage image(60, 40);
    text.Draw(&image, {5, 5});
    EXPECT_TRUE(Inked(image, {5, 5, 60, 40}));
    EXPECT_FALSE(Inked(image, {0, 0, 60, 4}));
}

}  // namespace
