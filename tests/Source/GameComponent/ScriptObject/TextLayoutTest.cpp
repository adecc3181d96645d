/*
 * Checks how a box flows runs of glyphs through its area, how many of them it reveals, and what it
 * draws. The box moves one pen through all its runs, so a run starts where the one before it
 * ended. The glyphs are synthetic with a given advance and height, which makes the expected
 * positions simple sums. A rectangle and runs are set first, UpdateLayout then gives the glyphs
 * their places, and Reveal makes them visible for DrawItems.
 */
#include "Source/GameComponent/ScriptObject/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/GameComponent/ScriptObject/BoxLayout.h"
#include "tests/Source/GameComponent/ScriptObject/BalloonTextFixture.h"

using namespace Vorn::GameComponent;


namespace {

struct RunSpec {
    std::wstring text;
    int advance;
    int height;
};

// Line breaks and tabs are glyphs with a cell of their own, so a text of four characters such as
// a, CR, LF, b needs four entries in cells.
struct LayoutCase {
    const char* name;
    LayoutRect area;
    std::vector<RunSpec> runs;
    // Top-left of every glyph, runs in order.
    std::vector<std::pair<double, double>> cells;
};

// Both loops end when ItemAt returns null for an index past the last item.
std::vector<std::pair<double, double>> LaidOutCells(BoxLayout& box) {
    std::vector<std::pair<double, double>> cells;
    for (int i = 0; BalloonItem* item = box.ItemAt(i); ++i) {
        BalloonLayout* run = item->AsLayout();
        for (int g = 0; BalloonItem* glyph = run->ItemAt(g); ++g)
            cells.emplace_back(glyph->GetRect().x, glyph->GetRect().y);
    }
    return cells;
}

// The layout is updated once, after all runs are in, so the tests start from settled positions.
void Fill(BoxLayout& box, const LayoutRect& area, const std::vector<RunSpec>& runs) {
    box.SetRect(area);
    for (const RunSpec& r : runs) box.AddItem(BalloonTextTest::Run(r.text, r.advance, r.height));
    box.UpdateLayout();
}

}  // namespace

// A glyph wraps when its right edge would pass the area: with an advance of 30 in a width of 100,
// three end at 90 and the fourth would end at 120. Ending exactly at the edge still fits. The rule
// also holds at the start of a line, so a glyph 30 wide in a width of 20 goes straight to y 10 and
// leaves y 0 empty.
TEST(TextLayoutTest, PlacesGlyphsWithWrapsAndBreaks) {
    // A break character takes its cell at the pen and then ends the line. An LF right after a CR
    // in the same run does not break again but still advances, which puts b at 10,10 and not at
    // 0,10. The pairing does not reach across runs, so CR and LF in two runs break twice.
    const std::vector<LayoutCase> cases = {
        {"three of 30 in 100, the fourth wraps", {0, 0, 100, 50}, {{L"abcd", 30, 10}},
         {{0, 0}, {30, 0}, {60, 0}, {0, 10}}},
        {"an exact fit stays on its line", {0, 0, 90, 50}, {{L"abcd", 30, 10}}, {{0, 0}, {30, 0}, {60, 0}, {0, 10}}},
        {"a glyph wider than the area leaves the first line empty", {0, 0, 20, 50}, {{L"ab", 30, 10}},
         {{0, 10}, {0, 20}}},
        {"CR LF is one break", {0, 0, 100, 50}, {{L"a\r\nb", 10, 10}}, {{0, 0}, {10, 0}, {0, 10}, {10, 10}}},
        {"LF CR is two breaks", {0, 0, 100, 50}, {{L"a\n\rb", 10, 10}}, {{0, 0}, {10, 0}, {0, 10}, {0, 20}}},
        {"CR and LF in two runs are two breaks", {0, 0, 100, 50}, {{L"a\r", 10, 10}, {L"\nb", 10, 10}},
         {{0, 0}, {10, 0}, {0, 10}, {0, 20}}},
        {"a tab takes eight advances", {0, 0, 100, 50}, {{L"\tb", 5, 10}}, {{0, 0}, {40, 0}}},
        {"runs continue on one line as tall as the tallest",
         {0, 0, 100, 50},
         {{L"ab", 10, 12}, {L"CD\n", 10, 20}, {L"e", 10, 12}},
         {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {0, 20}}},
        {"the pen starts at the area's corner", {5, 7, 25, 50}, {{L"abc", 10, 10}}, {{5, 7}, {15, 7}, {5, 17}}},
        {"a surrogate pair is two glyphs", {0, 0, 100, 50}, {{L"\xD83D\xDE00", 10, 10}}, {{0, 0}, {10, 0}}},
        {"an empty run places nothing", {0, 0, 100, 50}, {{L"", 10, 10}, {L"a", 10, 10}}, {{0, 0}}},
    };
    for (const LayoutCase& c : cases) {
        BoxLayout box;
        Fill(box, c.area, c.runs);
        EXPECT_EQ(LaidOutCells(box), c.cells) << c.name;
        EXPECT_FALSE(box.NeedsLayout()) << c.name;
    }
}

TEST(TextLayoutTest, RunRectangleIsItsGlyphsClippedToTheArea) {
    BoxLayout box;
    Fill(box, {0, 0, 30, 20}, {{L"abcdefgh", 10, 10}});
    // Three glyphs fit on a line, so g and h land at y 20, below the area. Without clipping the
    // run would be 30 high.
    EXPECT_EQ(box.ItemAt(0)->GetRect(), (LayoutRect{0, 0, 30, 20}));
    EXPECT_EQ(box.GetRect(), (LayoutRect{0, 0, 30, 20}));
}

TEST(TextLayoutTest, RevealsOnlyGlyphsInsideTheArea) {
    // A request beyond the six glyphs inside the area is cut to six, and a negative one counts as
    // zero.
    struct RevealCase {
        int n;
        int shown;
    };
    // Eight glyphs in three lines; the third line overflows the area.
    for (RevealCase c : std::vector<RevealCase>{{0, 0}, {4, 4}, {6, 6}, {100, 6}, {-3, 0}}) {
        BoxLayout box;
        Fill(box, {0, 0, 30, 20}, {{L"abcdefgh", 10, 10}});
        EXPECT_EQ(box.Reveal(c.n), c.shown) << c.n;
        BalloonLayout* run = box.ItemAt(0)->AsLayout();
        int visible = 0;
        for (int g = 0; BalloonItem* glyph = run->ItemAt(g); ++g) visible += glyph->IsVisible();
        EXPECT_EQ(visible, c.shown) << c.n;
    }
}

TEST(TextLayoutTest, RevealCarriesWhatIsLeftAcrossRuns) {
    BoxLayout box;
    Fill(box, {0, 0, 100, 50}, {{L"ab", 10, 10}, {L"cde", 10, 10}});
    EXPECT_EQ(box.CountGlyphs(), 5);
    // Two glyphs go to the first run and the remaining one to the second, so of cde only c shows.
    EXPECT_EQ(box.Reveal(3), 3);
    BalloonLayout* second = box.ItemAt(1)->AsLayout();
    EXPECT_TRUE(second->ItemAt(0)->IsVisible());
    EXPECT_FALSE(second->ItemAt(1)->IsVisible());
}

TEST(TextLayoutTest, LaysOutAgainOnlyAfterAChange) {
    BoxLayout box;
    Fill(box, {0, 0, 100, 50}, {{L"ab", 10, 10}});
    EXPECT_FALSE(box.NeedsLayout());
    box.AddItem(BalloonTextTest::Run(L"c", 10, 10));
    EXPECT_TRUE(box.NeedsLayout());
    box.UpdateLayout();
    EXPECT_EQ(LaidOutCells(box).back(), (std::pair<double, double>{20, 0}));
    // In a width of 15 only one glyph of 10 fits on a line, so b and c each move to a line of
    // their own.
    box.SetRect({0, 0, 15, 50});
    box.UpdateLayout();
    EXPECT_EQ(LaidOutCells(box), (std::vector<std::pair<double, double>>{{0, 0}, {0, 10}, {0, 20}}));
    box.Reset();
    EXPECT_EQ(box.CountGlyphs(), 0);
    EXPECT_EQ(box.GetRect(), LayoutRect{});
}

TEST(TextLayoutTest, GlyphExtremes) {
    TextLayout run(BalloonTextTest::PlainFont(), L"a\t", BalloonTextTest::SolidGlyphs(L"a\t", 4, 9));
    // The tab is eight advances wide, 8 * 4 = 32, and so sets the maximum, while a sets the
    // minimum. A run without glyphs gives 0 for its extremes.
    EXPECT_EQ(run.MaxGlyphWidth(), 32);
    EXPECT_EQ(run.MinGlyphWidth(), 4);
    EXPECT_EQ(run.MaxGlyphHeight(), 9);
    TextLayout empty(BalloonTextTest::PlainFont(), L"", {});
    EXPECT_EQ(empty.MinGlyphWidth(), 0);
    EXPECT_EQ(empty.MaxGlyphHeight(), 0);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(TextLayoutTest, DrawsRevealedGlyphsInTheFontsColour) {
    BalloonTextTest::FakeOwner owner(100, 10);
    BoxLayout box;
    box.SetOwner(&owner);
    box.SetRect({0, 0, 100, 10});
    // The glyph a covers x 0 to 9, the tab 10 to 89 and b 90 to 99, so everything fits on one
    // line. Each drawn glyph inks 10 * 10 = 100 pixels, so a total of 200 leaves none for the tab.
    box.AddItem(BalloonTextTest::Run(L"a\tb", 10, 10, 0xffff0000u));
    box.UpdateLayout();
    EXPECT_EQ(box.Reveal(1), 1);
    box.DrawItems();
    EXPECT_EQ(owner.Pixel(5, 5), 0xffff0000u);
    EXPECT_EQ(owner.InkedPixels(), 100);
    // The tab counts as revealed but draws nothing.
    EXPECT_EQ(box.Reveal(3), 3);
    box.DrawItems();
    EXPECT_EQ(owner.Pixel(95, 5), 0xffff0000u);
    EXPECT_EQ(owner.InkedPixels(), 200);
}

TEST(CharItemTest, EmptyGlyphs) {
    auto font = BalloonTextTest::PlainFont();
    // A space, a zero width or a zero character code each make a glyph empty on their own.
    EXPECT_FALSE(CharItem(font, BalloonTextTest::SolidGlyph(L'a', 10, 10)).IsEmpty());
    EXPECT_TRUE(CharItem(font, BalloonTextTest::SolidGlyph(L' ', 10, 10)).IsEmpty());
    EXPECT_TRUE(CharItem(font, BalloonTextTest::SolidGlyph(L'a', 0, 10)).IsEmpty());
    EXPECT_TRUE(CharItem(font, BalloonTextTest::SolidGlyph(0, 10, 10)).IsEmpty());
}
