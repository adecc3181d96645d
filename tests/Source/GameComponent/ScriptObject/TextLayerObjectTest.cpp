/*
 * Runs text layers made from parsed script records one frame at a time and checks how many glyphs
 * are typed, what the layer's box holds and what reaches the balloon. Each test uses a fixture
 * that has loaded the same definitions, builds a layer from a named record, sometimes changes its
 * style, and calls Update once per simulated frame. Typing pace is therefore counted in Update
 * calls alone, and no test waits for real time.
 */
#include "Source/GameComponent/ScriptObject/TextLayerObject.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "Source/GameComponent/ScriptObject/LinkTextLayout.h"
#include "Source/Script/ScriptLexer.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/BalloonTextFixture.h"

using namespace Vorn::GameComponent;

namespace {

using BalloonTextTest::FakeBalloon;

// The tests rely on exact glyph counts here, such as five each for Hello and World, so a changed
// text changes the expected frame tables. The record silent has no SET_TEXT block, and styled
// names red, from which it takes its colour and speed.
const char* const Definitions = R"(<FUNC_TEXT_LAYER_REG>
<SET_CONFIG>
FuncName = hello
Width = 240
Height = 60
PosX = 0
PosY = 0
</SET_CONFIG>
<SET_TEXT>
"Hello"
""
"World"
</SET_TEXT>
</FUNC_TEXT_LAYER_REG>
<FUNC_TEXT_LAYER_REG>
<SET_CONFIG>
FuncName = silent
Width = 100
Height = 20
</SET_CONFIG>
</FUNC_TEXT_LAYER_REG>
<FUNC_TEXT_LAYER_REG>
<SET_CONFIG>
FuncName = styled
FuncNameTextStyle = "red"
Width = 100
Height = 20
PosX = 5
PosY = 6
</SET_CONFIG>
<SET_TEXT>
"abc"
</SET_TEXT>
</FUNC_TEXT_LAYER_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = red
FontColor = "FFFF0000"
Speed = 60
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = speed30
Speed = 30
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = speed60
Speed = 60
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = speed20
Speed = 20
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = speed1
Speed = 1
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = speed0
Speed = 0
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = speedMinus2
Speed = -2
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
)";

class TextLayerObjectTest : public RecordTest::RecordFixture {
protected:
    // gtest constructs the fixture anew for each test, so the records are loaded before the test
    // body asks for one by name.
    TextLayerObjectTest() { Load(Definitions); }

    // Only updates; a test that looks at pixels has to call Draw itself.
    void Frames(TextLayerObject& layer, int n) {
        for (int i = 0; i < n; ++i) layer.Update();
    }

    FakeBalloon balloon;
};

std::string Speeds(int speed) { return std::to_string(speed); }

}  // namespace

TEST_F(TextLayerObjectTest, LinesContinueOnOneLineAtOneGlyphAFrameAtSpeed30) {
    TextLayerObject layer(&balloon, &engine, &Record(L"hello"));
    // Set before the first Update, because the record names no style and the layer would otherwise
    // type at the default of 20.
    layer.Style().speed = 30;
    EXPECT_EQ(layer.TypingState(), TextLayerObject::NextLine);
    std::vector<int> shown;
    for (int i = 0; i < 12; ++i) {
        layer.Update();
        shown.push_back(layer.Shown());
    }
    // One glyph a frame for ten frames, then the count stays at ten. The step from 5 to 6 shows
    // that going on from Hello to World costs no extra frame.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
    EXPECT_EQ(layer.TypingState(), TextLayerObject::TypingDone);
    EXPECT_EQ(layer.Box().CountGlyphs(), 10);
    EXPECT_EQ(layer.Box().ItemAt(1)->AsLayout()->ItemAt(0)->GetRect().y, 0) << "World follows Hello on its line";
    EXPECT_EQ(engine.TextLayer(), nullptr);
    // The baseline is taken after typing has ended, so the three further updates must not add to
    // it.
    int marks = balloon.staleMarks;
    Frames(layer, 3);
    EXPECT_EQ(balloon.staleMarks, marks) << "no redraw once finished";
}

TEST_F(TextLayerObjectTest, TypingSpeeds) {
    // A positive speed types speed / 30 glyphs a frame: 20 gives 2 glyphs after 3 frames, and 1
    // needs 30 frames for its first glyph. Speed 60 gives two a frame, yet three frames show 2 + 2
    // + 1 = 5, because what is left of the third frame is not spent on World. A speed of -2 is
    // slower than 1 and shows its first glyph in frame 60.
    struct Case {
        int speed;
        int frames;
        int shown;
    };
    // Hello needs five glyphs before World starts in the frame after.
    const std::vector<Case> cases = {{30, 3, 3}, {60, 3, 5},  {20, 3, 2},  {1, 29, 0},
                                     {1, 30, 1}, {-2, 59, 0}, {-2, 60, 1}, {20, 30, 10}};
    for (const Case& c : cases) {
        TextLayerObject layer(&balloon, &engine, &Record(L"hello"));
        layer.Style().speed = c.speed;
        Frames(layer, c.frames);
        EXPECT_EQ(layer.Shown(), c.shown) << "speed " << Speeds(c.speed) << " after " << c.frames;
    }
}

TEST_F(TextLayerObjectTest, TypingSpeedsReadFromStyleRecords) {
    struct Case {
        const wchar_t* style;
        int frames;
        int shown;
    };
    // A Speed of 0 in a record reads as 20.
    const std::vector<Case> cases = {
        {L"speed30", 3, 3}, {L"speed60", 3, 5},      {L"speed20", 3, 2},      {L"speed1", 29, 0},
        {L"speed1", 30, 1}, {L"speed0", 3, 2},       {L"speed0", 30, 10},     {L"speedMinus2", 59, 0},
        {L"speedMinus2", 60, 1},
    };
    for (const Case& c : cases) {
        TextLayerObject layer(&balloon, &engine, &Record(L"hello"));
        // Goes through the record lookup, where the test above sets the number directly, so both
        // must lead to the same pace.
        layer.ApplyTextStyle(c.style);
        Frames(layer, c.frames);
        EXPECT_EQ(layer.Shown(), c.shown) << std::string(c.style, c.style + std::wcslen(c.style)) << " after "
                                          << c.frames;
    }
}

TEST_F(TextLayerObjectTest, TheRecordsStyleAndArea) {
    TextLayerObject layer(&balloon, &engine, &Record(L"styled"));
    EXPECT_EQ(layer.Style().fontColor, 0xffff0000u);
    EXPECT_EQ(layer.Style().speed, 60);
    EXPECT_EQ(layer.Box().GetRect(), (LayoutRect{5, 6, 100, 20}));
    EXPECT_EQ(layer.Settings().funcName, L"styled");
    layer.Update();
    // Two glyphs after one frame is the pace of speed 60, so the record's style really drives the
    // typing.
    EXPECT_EQ(layer.Shown(), 2);
}

TEST_F(TextLayerObjectTest, ARecordWithoutTextFinishesInItsFirstUpdate) {
    TextLayerObject layer(&balloon, &engine, &Record(L"silent"));
    layer.Update();
    EXPECT_EQ(layer.TypingState(), TextLayerObject::TypingDone);
}

TEST_F(TextLayerObjectTest, DrawnTextHoldsMoreInkLater) {
    TextLayerObject layer(&balloon, &engine, &Record(L"hello"));
    Frames(layer, 3);
    layer.Draw();
    int early = balloon.owner.InkedPixels();
    // At the default speed the first picture holds two glyphs. Only the order of the two ink
    // counts is compared, so the test does not depend on the shapes of the font.
    Frames(layer, 15);
    layer.Draw();
    int late = balloon.owner.InkedPixels();
    EXPECT_GT(early, 0);
    EXPECT_GT(late, early);
}

TEST_F(TextLayerObjectTest, LinksTakeTheColoursSetBeforeThem) {
    TextLayerObject layer(&balloon, &engine, &Record(L"silent"));
    layer.AddLinkText({}, L"nothing");
    EXPECT_EQ(layer.Box().CountGlyphs(), 0) << "no code, no link";
    layer.AddLinkText(Vorn::Script::ScriptLexer::Tokenize(L"1"), L"go");
    // Colours apply to links added afterwards: the first link keeps NormalLinkColour and the
    // second turns red. Text starting with # is not read as hexadecimal, so the colour at index 2
    // becomes opaque black.
    layer.SetLinkTextColors(L"red", L"", L"#00ff00");
    EXPECT_EQ(layer.LinkColour(0), 0xffff0000u);
    EXPECT_EQ(layer.LinkColour(1), TextLayerObject::HoverLinkColour);
    EXPECT_EQ(layer.LinkColour(2), 0xff000000u);
    layer.AddLinkText(Vorn::Script::ScriptLexer::Tokenize(L"2"), L"on");
    auto* first = static_cast<TextLayout*>(layer.Box().ItemAt(0)->AsLayout());
    auto* second = static_cast<TextLayout*>(layer.Box().ItemAt(1)->AsLayout());
    EXPECT_EQ(first->GetKind(), BalloonItem::KindLinkText);
    EXPECT_EQ(first->Font().colour, TextLayerObject::NormalLinkColour);
    EXPECT_EQ(second->Font().colour, 0xffff0000u);
    EXPECT_EQ(layer.TypingState(), TextLayerObject::Revealing);
}

TEST_F(TextLayerObjectTest, OpeningAndClosingGoToTheBalloon) {
    TextLayerObject layer(&balloon, &engine, &Record(L"silent"));
    // Starting from Revealing means that the NextLine checked at the end must come from the queue
    // calls.
    layer.SetTypingState(TextLayerObject::Revealing);
    layer.QueueOpen(10, 20);
    layer.QueueClose(5, 5);
    ASSERT_EQ(balloon.pushed.size(), 2u);
    EXPECT_EQ(balloon.pushed[0].opacityCounter.step, 20);
    EXPECT_EQ(balloon.pushed[1].sizeCounter.value, 100);
    EXPECT_TRUE(balloon.pushed[1].code.empty());
    EXPECT_EQ(layer.TypingState(), TextLayerObject::NextLine);
}

TEST_F(TextLayerObjectTest, ApplyTextStyleReadsOnlyStyles) {
    TextLayerObject layer(&balloon, &engine, &Record(L"silent"));
    // A record of this name exists but is a text layer, so it is ignored and the speed stays at
    // 20. A name without any record throws instead.
    layer.ApplyTextStyle(L"hello");
    EXPECT_EQ(layer.Style().speed, 20);
    layer.ApplyTextStyle(L"red");
    EXPECT_EQ(layer.Style().speed, 60);
    EXPECT_THROW(layer.ApplyTextStyle(L"nowhere"), Vorn::Interpreter::ScriptException);
}
