/*
 * Tests hit areas in two stages: the plain rectangle functions first, then HitAreaObject with its
 * flipping, inside and outside tests and debug drawing. The object tests start an order on a fake
 * character before building an area, because the order supplies the flip and its motion the size
 * to mirror within. Drawing goes to the character's buffer, where frame and label are found by
 * their pixels.
 */
#include <gtest/gtest.h>

#include <string>

#include "Source/GameComponent/ScriptObject/HitAreaGeometry.h"
#include "Source/GameComponent/ScriptObject/HitAreaObject.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using Marl::Graphics::Vector2;
using OrderTest::FakeCharacter;

TEST(HitAreaGeometry, PointsInsideAnArea) {
    const ObjectRect area{10, 20, 30, 40};
    // The left and top edges belong to the area, the right and bottom ones do not: 10 + 30 = 40 is
    // already outside, 39.9 is not. A size of 0 or less holds no point.
    struct Case {
        ObjectRect area;
        Vector2 p;
        bool inside;
    } cases[] = {
        {area, {10, 20}, true},   {area, {39.9, 59.9}, true}, {area, {40, 30}, false},
        {area, {20, 60}, false},  {area, {9.99, 30}, false},  {{0, 0, 0, 10}, {0, 5}, false},
        {{0, 0, -5, 10}, {-2, 5}, false},                     {{0, 0, 10, 0}, {5, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectContainsPoint(c.area, c.p), c.inside) << c.p.x << ", " << c.p.y;
    }
}

TEST(HitAreaGeometry, AreasThatOverlap) {
    // A spans 0 to 10 on both axes. A width of -10 from x 15 covers 5 to 15 and meets it, while -4
    // covers 11 to 15 and misses.
    const ObjectRect a{0, 0, 10, 10};
    struct Case {
        ObjectRect b;
        bool overlap;
    } cases[] = {
        {{5, 5, 10, 10}, true},     {{10, 0, 5, 5}, false},  // touching edges
        {{0, 10, 5, 5}, false},     {{2, 2, 1, 1}, true},     {{-5, -5, 30, 30}, true},
        {{15, 5, -10, 2}, true},    // a negative width extends to the left
        {{15, 5, -4, 2}, false},    {{5, 5, 0, 0}, false},    // both sizes 0 overlap nothing
        {{5, -5, 0, 20}, true},     // one size 0 still crosses
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectsOverlap(a, c.b), c.overlap) << c.b.x << ", " << c.b.y << ", " << c.b.width;
        // Swapping the two rectangles must not change the answer, even with negative or zero
        // sizes.
        EXPECT_EQ(RectsOverlap(c.b, a), c.overlap);
    }
    EXPECT_FALSE(RectsOverlap({0, 0, 0, 0}, {0, 0, 0, 0}));
}

namespace {

// The motion is 100 by 80, and its image name matches nothing that the tests rely on. "auto" and
// "fixed" have the same rectangle and differ only in FlagAutoFlip, so a different result comes
// from that flag.
const char* const Areas = R"(<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = hundred
ImageName = "none.png"
Width = 100
Height = 80
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = plain
FuncNameMotion = "hundred"
Flip = NONE
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = mirrored
FuncNameMotion = "hundred"
Flip = HV
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = auto
AreaType = RECT
Width = 20
Height = 10
PosX = 10
PosY = 5
FlagAutoFlip = true
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = fixed
AreaType = RECT
Width = 20
Height = 10
PosX = 10
PosY = 5
FlagAutoFlip = false
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = outside
AreaType = OUT_RECT
Width = 20
Height = 10
PosX = 10
PosY = 5
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = nothing
AreaType = OUT_RECT
Width = 0
Height = 0
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
)";

class HitArea : public RecordTest::RecordFixture {
protected:
    HitArea() : character(engine, obj) { Load(Areas); }
    FakeCharacter character;
};

}  // namespace

TEST_F(HitArea, AutomaticFlipFollowsTheOrdersFlipWithinTheMotion) {
    // Mirroring is done within the motion's 100 by 80: x becomes 100 - 10 - 20 = 70 and y becomes
    // 80 - 5 - 10 = 65. The size is unchanged.
    struct Case {
        const wchar_t* order;
        const wchar_t* area;
        ObjectRect tested;
    } cases[] = {
        {L"plain", L"auto", {10, 5, 20, 10}},
        {L"mirrored", L"auto", {70, 65, 20, 10}},
        {L"plain", L"fixed", {10, 5, 20, 10}},
        {L"mirrored", L"fixed", {10, 5, 20, 10}},
    };
    for (const Case& c : cases) {
        // Started before the area is built, so that the flip of this case's order is the one in
        // force.
        character.StartOrder(Record(c.order));
        HitAreaObject area(character, &Record(c.area));
        ObjectRect got = area.GetArea();
        EXPECT_EQ(got.x, c.tested.x) << c.order << " " << c.area;
        EXPECT_EQ(got.y, c.tested.y) << c.order << " " << c.area;
        EXPECT_EQ(got.width, c.tested.width);
        EXPECT_EQ(got.height, c.tested.height);
        // GetMirroredArea ignores FlagAutoFlip: for "fixed" under the mirrored order it gives 70,
        // while GetArea stays at 10.
        EXPECT_EQ(area.GetMirroredArea().x, std::wstring(c.order) == L"plain" ? 10 : 70);
    }
}

TEST_F(HitArea, OutRectIsHitEverywhereOutsideAndAZeroSizeOneEverywhere) {
    character.StartOrder(Record(L"plain"));
    HitAreaObject outside(character, &Record(L"outside"));
    EXPECT_TRUE(outside.IsOutside());
    // The rectangle spans 10 to 30 by 5 to 15, so this point lies inside it and is no hit for an
    // outside area.
    EXPECT_FALSE(outside.Holds({15, 10}));
    EXPECT_TRUE(outside.Holds({5, 10}));
    EXPECT_TRUE(outside.Holds({-500, 9000}));  // outside the picture too
    EXPECT_TRUE(outside.Overlaps({50, 50, 5, 5}));
    // This one lies wholly within the rectangle, so no part of it is outside.
    EXPECT_FALSE(outside.Overlaps({12, 6, 2, 2}));

    // With a size of 0 there is no inside to exclude, so every point and rectangle tried here is a
    // hit.
    HitAreaObject nothing(character, &Record(L"nothing"));
    EXPECT_TRUE(nothing.Holds({0, 0}));
    EXPECT_TRUE(nothing.Overlaps({0, 0, 10, 10}));
    nothing.Update();
    nothing.Draw();
    // An area registers itself under its FuncName, and adding "nothing" has not displaced it.
    EXPECT_EQ(character.Objects().Find(L"outside"), &outside);
}

TEST_F(HitArea, TheDebugFrameAndLabelAreDrawnInsideTheArea) {
    character.StartOrder(Record(L"plain"));
    HitAreaObject area(character, &Record(L"fixed"));
    // The label is made by the first Draw, not by the constructor.
    EXPECT_FALSE(area.HasLabel());
    area.Draw();
    EXPECT_TRUE(area.HasLabel());
    ASSERT_NE(area.Label(), nullptr);
    EXPECT_GT(area.Label()->Width(), 1);
    // The frame: left column and top row of {10, 5, 30, 15}.
    EXPECT_EQ(character.PixelAt(10, 5), 0xFFAA0000u);
    EXPECT_EQ(character.PixelAt(29, 14), 0xFFAA0000u);
    // The right and bottom edges are exclusive, so the last frame pixel is (29, 14) and (30, 15)
    // stays empty.
    EXPECT_EQ(character.PixelAt(30, 15), 0u);
}

TEST_F(HitArea, WithFlipHTheLabelIsPlacedToReadAtTheTopLeftOnceMirrored) {
    character.StartOrder(Record(L"mirrored"));
    HitAreaObject area(character, &Record(L"auto"));
    area.Draw();
    ASSERT_TRUE(area.HasLabel());
    // The frame is drawn at GetRect and mirrored with the whole picture.
    EXPECT_EQ(character.PixelAt(10, 5), 0xFFAA0000u);
    // The label sits against the frame's far right and bottom inside it, so
    // that the mirrored picture shows it at the top-left.
    int labelWidth = area.Label()->Width(), labelHeight = area.Label()->Height();
    int right = 30 - labelWidth - 2, bottom = 15 - labelHeight - 2;
    bool drawn = false;
    for (int y = 0; y < 128 && !drawn; ++y) {
        for (int x = 0; x < 128; ++x) {
            std::uint32_t pixel = character.PixelAt(x, y);
            // The frame is one pixel thick: columns 10 and 29, rows 5 and 14. Its pixels are
            // skipped so that what remains is the label.
            bool onFrame = ((x == 10 || x == 29) && y >= 5 && y < 15) || ((y == 5 || y == 14) && x >= 10 && x < 30);
            // The scan goes row by row and stops at the first label pixel. That pixel is in the
            // topmost inked row, so no ink of the label lies above the y that is checked.
            if (pixel != 0 && !onFrame) {
                EXPECT_GE(x, right) << x << ", " << y;
                EXPECT_GE(y, bottom) << x << ", " << y;
                drawn = true;
                break;
            }
        }
    }
}
