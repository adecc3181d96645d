/*
 * Runs the script functions of a text layer in two ways: as a single expression evaluated while
 * the layer is the engine's current one, and as Text lines typed by the layer's own Update. The
 * records come from one definition text that the fixture builds and loads before a test body runs,
 * so a test picks its layer by record name. Both ways share the fixture's engine and a fake
 * balloon that notes queued transitions and stale marks. Script errors are compared by their
 * message, because the helper turns a thrown ScriptException into a string.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Source/Builtins/BuiltinFamilies.h"
#include "Source/GameComponent/ScriptObject/LinkTextLayout.h"
#include "Source/GameComponent/ScriptObject/TextLayerObject.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/ScriptFixture.h"
#include "Source/Script/ScriptLexer.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/BalloonTextFixture.h"

using namespace Vorn::GameComponent;
using Vorn::Interpreter::ScriptException;
using Vorn::Interpreter::TokenList;

namespace {

using BalloonTextTest::FakeBalloon;

// "open 100/100" or "close 20/5": the kind and the two steps of a transition.
std::wstring Described(const BalloonTransition& t) {
    // Size comes before opacity, the order of the script arguments, so Open(20, 30) reads as "open
    // 20/30".
    return std::wstring(t.Opens() ? L"open " : L"close ") + std::to_wstring(t.sizeCounter.step) + L"/" +
           std::to_wstring(t.opacityCounter.step);
}

// The test for calls made outside a Text line walks this list; a function left out of it is not
// covered there.
const wchar_t* const LayerNames[] = {
    L"Open",           L"Close",    L"ClearText", L"Wait",     L"SetTextStyle",     L"SetFont",
    L"SetFontSize",    L"SetFontColor", L"SetFontQuality", L"SetSpeed", L"LinkText", L"SetLinkTextColor",
    L"SetLinkTextUnderline",
};

// Layers whose Text lines are given here, a style whose settings compute
// values of every kind, and a layer for calls made as if from its Text line.
std::string Definitions() {
    // The blank layer has no Text lines, so text reaches it through InLine or AddText alone. The
    // settings of the red style are expressions instead of plain values: 10 + 6 has to arrive as
    // size 16, 30 * 2 as speed 60 and 2 > 1 as true, which the mid-line style test checks.
    std::string text = R"(<FUNC_TEXT_LAYER_REG>
<SET_CONFIG>
FuncName = blank
Width = 240
Height = 60
</SET_CONFIG>
</FUNC_TEXT_LAYER_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = red
FontName = "Fa" + "ce"
FontSize = 10 + 6
FontColor = "FF" + "0000"
FontQuality = "Hi" + "gh"
Speed = 30 * 2
FlagUnderline = 2 > 1
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
)";
    // The first item becomes the record's name, the second its Text lines, one per line break. In
    // the wait records a single glyph follows the Wait, so the update in which it turns up tells
    // how long the wait lasted.
    const std::pair<const char*, const char*> layers[] = {
        {"wait30", "Wait(30)\n\"x\""},
        {"wait0", "Wait(0)\n\"x\""},
        {"wait1", "Wait(1)\n\"x\""},
        {"wait2", "Wait(2)\n\"x\""},
        {"waitThenFont", "\"\" + Wait(30) + SetFont(\"a\")\n\"x\""},
        {"textThenWait", "\"abc\" + Wait(5)\n\"x\""},
        {"styledMidLine", "\"ab\" + SetTextStyle(\"red\")"},
        {"unknownStyle", "SetTextStyle(\"nowhere\")"},
        {"speedZero", "SetSpeed(0)\n\"abc\""},
        {"cleared", "SetSpeed(600)\n\"Hi\"\nClearText()"},
        {"oddSizes", "SetSpeed(600)\nSetFontSize(0)\n\"ab\"\nSetFontSize(-5)\n\"cd\""},
    };
    // The functions do nothing in CodeInit and CodeLoop: no line is typed
    // there.
    text += R"(<FUNC_TEXT_LAYER_REG>
<SET_CONFIG>
FuncName = coded
Width = 240
Height = 60
</SET_CONFIG>
<SET_CODE_INIT>
Open()
ClearText()
</SET_CODE_INIT>
<SET_CODE_LOOP>
Close()
ClearText()
</SET_CODE_LOOP>
<SET_TEXT>
"x"
</SET_TEXT>
</FUNC_TEXT_LAYER_REG>
)";
    // The lines are pasted in as they are, so a quote in them is a script quote and a line break
    // starts a new Text line. The area matches that of blank, 240 by 60.
    for (const auto& [name, lines] : layers) {
        text += std::string("<FUNC_TEXT_LAYER_REG>\n<SET_CONFIG>\nFuncName = ") + name +
                "\nWidth = 240\nHeight = 60\n</SET_CONFIG>\n<SET_TEXT>\n" + lines + "\n</SET_TEXT>\n</FUNC_TEXT_LAYER_REG>\n";
    }
    return text;
}

// The message raised when a call's closing bracket is not where the function stops reading, for
// instance because an argument was left unread.
std::wstring Unclosed(const std::wstring& name) { return L"呼び出された命令" + name + L"が')'で閉じられていません。"; }

class TextLayerFunctions : public RecordTest::RecordFixture {
protected:
    // Runs once before the first fixture is made, so the script functions are known by the time
    // records are loaded and expressions evaluated.
    static void SetUpTestSuite() { Vorn::Builtins::RegisterBuiltinFamilies(); }
    TextLayerFunctions() {
        const std::string text = Definitions();
        // Load gets a pointer into the string, so the text is held in a local that lives through
        // the call.
        Load(text.c_str());
    }

    // The expression evaluated as if it were a Text line of the layer; the
    // result's description or the message it raises.
    std::wstring InLine(TextLayerObject& layer, const std::wstring& expression) {
        // Having a current layer is what makes the call count as coming from a Text line. It is
        // taken back afterwards, so a later plain Outcome runs outside the layer. That holds after
        // a script error too, because Outcome catches the ScriptException before it could skip the
        // reset.
        engine.SetTextLayer(&layer);
        std::wstring outcome = Outcome(expression);
        engine.SetTextLayer(nullptr);
        return outcome;
    }
    // Results and errors both come back as one string, so a table can expect either: a value as
    // its kind and content, such as "num 5", no value as "empty", and a ScriptException as its
    // message.
    std::wstring Outcome(const std::wstring& expression) {
        kept.push_back(Vorn::Script::ScriptLexer::Tokenize(expression));
        try {
            return InterpreterTest::Describe(engine.EvaluateSetting(kept.back()));
        } catch (const ScriptException& e) {
            return e.Message();
        }
    }
    // The update (from 1) in which the layer first holds that many glyphs;
    // 0 when it does not within the limit.
    int UpdateWithGlyphs(TextLayerObject& layer, int glyphs, int limit = 60) {
        // Counting starts at 1, so the 0 for "not reached" cannot be mistaken for an update. The
        // loop ends at the first match and leaves the layer as that update made it. It asks for
        // glyphs held in the box, not for glyphs already revealed.
        for (int update = 1; update <= limit; ++update) {
            layer.Update();
            if (layer.Box().CountGlyphs() >= glyphs) return update;
        }
        return 0;
    }

    // Layers are given its address. They are locals of the test bodies, so they are gone before
    // the fixture destroys the balloon.
    FakeBalloon balloon;
    // Holds the token lists of evaluated expressions until the test ends. A deque leaves
    // references to earlier lists valid when another is added at the back, which a vector would
    // not do when it grows.
    std::deque<TokenList> kept;
};

}  // namespace

TEST_F(TextLayerFunctions, OutsideATextLineNothingIsReadOrChanged) {
    TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
    engine.Variables().Declare(L"$a", Vorn::Interpreter::NumberType);
    // With no current layer a call does not look at its arguments: the empty list passes, while a
    // list with an argument fails at the closing bracket. The assignment serves as the probe,
    // since $a would hold 1 if the argument had been evaluated.
    for (const wchar_t* name : LayerNames) {
        const std::wstring n = name;
        EXPECT_EQ(Outcome(n + L"()"), L"empty") << testing::PrintToString(n);
        EXPECT_EQ(Outcome(n + L"($a = 1)"), Unclosed(n)) << testing::PrintToString(n);
    }
    EXPECT_EQ(Outcome(L"$a"), L"num 0");
    EXPECT_TRUE(balloon.pushed.empty());
    // The layer exists but was never made current, so its style must still hold the default size.
    EXPECT_EQ(layer.Style().fontSize, TextStyle::DefaultFontSize);
}

TEST_F(TextLayerFunctions, OpenAndCloseQueueTransitionsWithDefaultSteps) {
    TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
    struct Case {
        const wchar_t* call;
        const wchar_t* outcome;
        const wchar_t* pushed;
    };
    // Kept in a local because the table stores just a pointer to its characters.
    const std::wstring unclosedOpen = Unclosed(L"Open");
    // A missing step falls back to 100, each on its own, so Open(20) gives 20/100. Arguments are
    // turned into whole numbers: the string "7" gives 7, and -3.9 is cut toward zero to -3.
    const Case cases[] = {
        {L"Open()", L"empty", L"open 100/100"},
        {L"Open(20)", L"empty", L"open 20/100"},
        {L"Open(20, 30)", L"empty", L"open 20/30"},
        {L"Open(\"7\", -3.9)", L"empty", L"open 7/-3"},
        {L"Close()", L"empty", L"close 100/100"},
        {L"Close(5)", L"empty", L"close 5/100"},
        {L"Close(5, 6)", L"empty", L"close 5/6"},
        // The third argument is never read: the call is not closed.
        {L"Open(1, 2, 3)", unclosedOpen.c_str(), L"open 1/2"},
        {L"Open(1] 2)", L"で呼び出された命令Openの記述が不正です。", L""},
        {L"Close(1] 2)", L"で呼び出された命令Closeの記述が不正です。", L""},
    };
    // An error does not always mean that nothing happened. With three arguments the transition is
    // queued first and the call fails afterwards, so both the message and open 1/2 are expected. A
    // stray bracket after the first argument stops the call before it queues anything.
    for (const Case& c : cases) {
        balloon.pushed.clear();
        // Starting from Waiting shows that the call itself moves the layer on to NextLine; a state
        // left over from the row before would hide a missing change.
        layer.SetTypingState(TextLayerObject::Waiting);
        EXPECT_EQ(InLine(layer, c.call), c.outcome) << testing::PrintToString(std::wstring(c.call));
        const std::wstring pushed = balloon.pushed.empty() ? L"" : Described(balloon.pushed.front());
        EXPECT_EQ(pushed, c.pushed) << testing::PrintToString(std::wstring(c.call));
        if (!pushed.empty()) {
            EXPECT_EQ(layer.TypingState(), TextLayerObject::NextLine) << testing::PrintToString(std::wstring(c.call));
        }
    }
}

TEST_F(TextLayerFunctions, WaitLetsTheNextLineTypeInTheUpdateItCounts) {
    struct Case {
        const wchar_t* layer;
        int update;
    };
    // The update that calls Wait is the first; the next line comes n
    // updates later, one later for 0 and 1.
    const Case cases[] = {{L"wait30", 31}, {L"wait0", 2}, {L"wait1", 2}, {L"wait2", 3}, {L"waitThenFont", 1}};
    // In waitThenFont the SetFont on the same line cancels the wait, so the x is typed in update
    // 1, where wait30 holds it back until 1 + 30 = 31. Each row gets a fresh layer, because the
    // updates are counted from its first one.
    for (const Case& c : cases) {
        TextLayerObject layer(&balloon, &engine, &Record(c.layer));
        EXPECT_EQ(UpdateWithGlyphs(layer, 1), c.update) << testing::PrintToString(std::wstring(c.layer));
    }
    TextLayerObject waiting(&balloon, &engine, &Record(L"wait30"));
    waiting.Update();
    EXPECT_EQ(waiting.TypingState(), TextLayerObject::Waiting);
    EXPECT_EQ(waiting.WaitCounter().value, 1) << "the counter steps once in the call";
    EXPECT_EQ(waiting.WaitCounter().end, 30);
}

TEST_F(TextLayerFunctions, TextOnTheLineOverridesItsWait) {
    TextLayerObject layer(&balloon, &engine, &Record(L"textThenWait"));
    // The whole line is evaluated before its text is added. Wait(5) therefore takes effect first,
    // and adding "abc" then moves the state on to Revealing, although Wait stands last on the
    // line.
    layer.Update();
    EXPECT_EQ(layer.Box().CountGlyphs(), 3);
    EXPECT_EQ(layer.TypingState(), TextLayerObject::Revealing);
}

TEST_F(TextLayerFunctions, EveryChangeAfterWaitOnTheSameLineCancelsIt) {
    struct Case {
        const wchar_t* call;
        int state;
    };
    // What counts is whether a call changes something. A new setting, a transition or a clearing
    // moves the layer to NextLine, LinkText to Revealing because it adds text itself, and a second
    // Wait starts its own wait. The name blank belongs to a layer record and not to a style, so
    // SetTextStyle takes nothing from it, yet does not raise the error that an unknown name does.
    const Case cases[] = {
        {L"SetTextStyle(\"red\")", TextLayerObject::NextLine},
        {L"SetFont(\"a\")", TextLayerObject::NextLine},
        {L"SetFontSize(3)", TextLayerObject::NextLine},
        {L"SetFontColor(\"red\")", TextLayerObject::NextLine},
        {L"SetFontQuality(\"Low\")", TextLayerObject::NextLine},
        {L"SetSpeed(5)", TextLayerObject::NextLine},
        {L"SetLinkTextColor(\"red\")", TextLayerObject::NextLine},
        {L"SetLinkTextUnderline(true)", TextLayerObject::NextLine},
        {L"ClearText()", TextLayerObject::NextLine},
        {L"Open()", TextLayerObject::NextLine},
        {L"Close()", TextLayerObject::NextLine},
        {L"LinkText(1, \"go\")", TextLayerObject::Revealing},
        {L"Wait(3)", TextLayerObject::Waiting},
        // Changing nothing keeps the wait.
        {L"SetFont()", TextLayerObject::Waiting},
        {L"SetTextStyle(\"\")", TextLayerObject::Waiting},
        {L"SetTextStyle(\"blank\")", TextLayerObject::Waiting},
        {L"LinkText()", TextLayerObject::Waiting},
        {L"LinkText(, \"no code\")", TextLayerObject::Waiting},
    };
    for (const Case& c : cases) {
        TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
        // The leading empty string makes the line's value a string, to which Wait and the call
        // under test add nothing, hence "str " with nothing after the space. InLine evaluates
        // without typing the result, so the state checked below is the one left by the calls.
        EXPECT_EQ(InLine(layer, L"\"\" + Wait(30) + " + std::wstring(c.call)), L"str ")
            << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(layer.TypingState(), c.state) << testing::PrintToString(std::wstring(c.call));
    }
}

TEST_F(TextLayerFunctions, SetTextStyleOfANameNoRecordBearsEndsTheProgram) {
    TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
    EXPECT_EQ(InLine(layer, L"SetTextStyle(\"nowhere\")"), L"nowhereは存在しません。");

    TextLayerObject typing(&balloon, &engine, &Record(L"unknownStyle"));
    std::wstring shown;
    // The layer does not swallow the error: it leaves Update as a ScriptException with the same
    // message that the single expression gave.
    try {
        typing.Update();
    } catch (const Vorn::Interpreter::ScriptException& error) {
        shown = error.Message();
    }
    EXPECT_EQ(shown, L"nowhereは存在しません。");
}

TEST_F(TextLayerFunctions, SetTextStyleMidLineLeavesTheStatementAsItWas) {
    TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
    // The style's own settings are expressions too, and reading them must not disturb the
    // statement around the call. Here 1 + 2 gives 3, the call adds nothing, 3 + 4 gives 7 and 2 >
    // 1 gives true, joined to 37true.
    EXPECT_EQ(InLine(layer, L"ToStr(1 + 2) + SetTextStyle(\"red\") + ToStr(3 + 4) + ToStr(2 > 1)"),
              L"str 37true");
    EXPECT_EQ(layer.Style().fontName, L"Face");
    EXPECT_EQ(layer.Style().fontSize, 16);
    // The style names six digits, FF0000, and the colour comes out with full alpha in front of
    // them.
    EXPECT_EQ(layer.Style().fontColor, 0xffff0000u);
    EXPECT_EQ(layer.Style().speed, 60);
    EXPECT_TRUE(layer.Style().flagUnderline);
    // The call adds nothing to the sum, so the start is 1 + 1 = 2. Counted from 0, the two
    // characters from there are "cd".
    EXPECT_EQ(InLine(layer, L"SubStr(\"abcdef\", 1 + SetTextStyle(\"red\") + 1, 2)"), L"str cd")
        << "an argument list goes on after the call";

    // The text of the line takes the style set on it.
    TextLayerObject typing(&balloon, &engine, &Record(L"styledMidLine"));
    // The text goes into the box after the whole line is evaluated, so "ab" turns red although the
    // style is set behind it. One update is enough for both glyphs to be in the box, whether or
    // not they are revealed yet.
    typing.Update();
    ASSERT_EQ(typing.Box().CountGlyphs(), 2);
    EXPECT_EQ(static_cast<TextLayout*>(typing.Box().ItemAt(0)->AsLayout())->Font().colour, 0xffff0000u);
}

TEST_F(TextLayerFunctions, StyleSettersChangeTheNextRun) {
    struct Case {
        const wchar_t* call;
        const wchar_t* font;
        int size;
        std::uint32_t colour;
        int quality;
        int speed;
    };
    constexpr int Mono = Marl::Graphics::GlyphFormatMono;
    constexpr int Grey = Marl::Graphics::GlyphFormatGray8;
    // A row states the font, size, colour, quality and speed after the call, so a setter that
    // touches a neighbour's value fails as well. Fractions are cut toward zero: -3.7 gives -3 and
    // 45.7 gives 45. The quality name has to match exactly: "Low" gives Mono, while another case
    // or a trailing space gives Grey.
    const Case cases[] = {
        {L"SetFont(\"IPAGothic\")", L"IPAGothic", 14, 0xff000000u, Grey, 20},
        {L"SetFontSize(0)", L"", 0, 0xff000000u, Grey, 20},
        {L"SetFontSize(-3.7)", L"", -3, 0xff000000u, Grey, 20},
        {L"SetFontColor(\"navy\")", L"", 14, 0xff000080u, Grey, 20},
        {L"SetFontColor(\"FFFF0000\")", L"", 14, 0xffff0000u, Grey, 20},
        {L"SetFontColor(\"\")", L"", 14, 0xff000000u, Grey, 20},
        {L"SetFontQuality(\"Low\")", L"", 14, 0xff000000u, Mono, 20},
        {L"SetFontQuality(\"low\")", L"", 14, 0xff000000u, Grey, 20},
        {L"SetFontQuality(\"LOW\")", L"", 14, 0xff000000u, Grey, 20},
        {L"SetFontQuality(\"Low \")", L"", 14, 0xff000000u, Grey, 20},
        {L"SetFontQuality(\"\")", L"", 14, 0xff000000u, Grey, 20},
        {L"SetSpeed(0)", L"", 14, 0xff000000u, Grey, 0},
        {L"SetSpeed(45.7)", L"", 14, 0xff000000u, Grey, 45},
    };
    for (const Case& c : cases) {
        TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
        // A fixed start colour keeps the rows independent of the colour a new layer has.
        layer.Style().fontColor = 0xff000000u;
        EXPECT_EQ(InLine(layer, c.call), L"empty") << testing::PrintToString(std::wstring(c.call));
        const TextStyle& style = layer.Style();
        EXPECT_EQ(style.fontName, c.font) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(style.fontSize, c.size) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(style.fontColor, c.colour) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(style.fontQuality, c.quality) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(style.speed, c.speed) << testing::PrintToString(std::wstring(c.call));
    }
}

TEST_F(TextLayerFunctions, SpeedZeroSetByScriptTypesAGlyphEveryThirtyUpdates) {
    TextLayerObject layer(&balloon, &engine, &Record(L"speedZero"));
    std::vector<int> shown;
    for (int update = 1; update <= 60; ++update) {
        layer.Update();
        // Sampling the updates on both sides of a step pins it: the first glyph appears between 29
        // and 30, the second between 59 and 60. A glyph that came one update early or late would
        // change the list.
        if (update == 29 || update == 30 || update == 59 || update == 60) shown.push_back(layer.Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(TextLayerFunctions, LinkLooksMissingUnderlinesGoOffMissingColoursStay) {
    TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
    // Reads the looks in the order normal, hover, pressed, so "010" means that hover alone is
    // underlined.
    auto underlines = [&layer] {
        std::wstring flags;
        for (int look = 0; look < 3; ++look) flags += layer.LinkUnderline(look) ? L"1" : L"0";
        return flags;
    };
    struct Case {
        const wchar_t* call;
        const wchar_t* underlines;
        std::uint32_t normal;
        std::uint32_t hover;
        std::uint32_t pressed;
    };
    constexpr std::uint32_t N = TextLayerObject::NormalLinkColour;
    constexpr std::uint32_t H = TextLayerObject::HoverLinkColour;
    constexpr std::uint32_t P = TextLayerObject::PressedLinkColour;
    // One layer goes through all rows, so their order matters and each row starts from what the
    // row before it left. SetLinkTextUnderline writes all three flags, a missing one as off: after
    // "111" a single true gives "100". SetLinkTextColor writes just the colours it is given, so
    // red stays the normal colour while the next row sets hover to blue. The 1 and the "x" in the
    // first row count as true.
    const Case cases[] = {
        {L"SetLinkTextUnderline(true, 1, \"x\")", L"111", N, H, P},
        {L"SetLinkTextUnderline(true)", L"100", N, H, P},
        {L"SetLinkTextUnderline(false, true)", L"010", N, H, P},
        {L"SetLinkTextColor(\"red\")", L"010", 0xffff0000u, H, P},
        {L"SetLinkTextColor(\"\", \"blue\")", L"010", 0xffff0000u, 0xff0000ffu, P},
        {L"SetLinkTextColor(\"lime\", \"\", \"navy\")", L"010", 0xff00ff00u, 0xff0000ffu, 0xff000080u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InLine(layer, c.call), L"empty") << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(underlines(), c.underlines) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(layer.LinkColour(0), c.normal) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(layer.LinkColour(1), c.hover) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(layer.LinkColour(2), c.pressed) << testing::PrintToString(std::wstring(c.call));
    }
}

TEST_F(TextLayerFunctions, LinkTextKeepsItsCodeAndTheLooksSetBeforeIt) {
    TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
    engine.Variables().Declare(L"$a", Vorn::Interpreter::NumberType);
    // The link colour changes between the two links, so the first must keep the normal colour and
    // the second take red. The two calls after them have no code and must add no item.
    const std::vector<std::wstring> lines = {
        L"SetLinkTextUnderline(true)",
        L"$a = 5",
        L"LinkText(SetVariable(\"$a\", $a + 1), \"go\")",
        L"SetLinkTextColor(\"red\")",
        L"LinkText(0)",
        L"LinkText(, \"nothing\")",
        L"LinkText()",
    };
    // An assignment is an expression with a value, so its line gives "num 5"; the other lines give
    // none.
    for (const std::wstring& line : lines) EXPECT_EQ(InLine(layer, line), line == L"$a = 5" ? L"num 5" : L"empty");
    ASSERT_EQ(layer.Box().ItemAt(1) != nullptr, true) << "two links";
    EXPECT_EQ(layer.Box().ItemAt(2), nullptr) << "no code, no link";
    auto* first = static_cast<LinkTextLayout*>(layer.Box().ItemAt(0)->AsLayout());
    auto* second = static_cast<LinkTextLayout*>(layer.Box().ItemAt(1)->AsLayout());
    EXPECT_EQ(first->GetKind(), BalloonItem::KindLinkText);
    EXPECT_EQ(first->Text(), L"go");
    EXPECT_EQ(first->Font().colour, TextLayerObject::NormalLinkColour);
    EXPECT_NE(first->Font().font.lfUnderline, 0);
    EXPECT_EQ(second->Font().colour, 0xffff0000u);
    EXPECT_EQ(second->Text(), L"") << "an invisible link";
    std::wstring code;
    // The code is stored as tokens, not as a result. $a + 1 was kept as 5.000000 + 1, with the
    // variable replaced by its value, while the quoted "$a" is a string and stays a name for
    // SetVariable to use later.
    for (const auto& token : first->Code()) code += token.text + L" ";
    EXPECT_EQ(code, L"SetVariable ( $a , 5.000000 + 1 ) ") << "$a taken at the call";
    // Both glyphs belong to "go"; the invisible link adds none.
    EXPECT_EQ(layer.Box().CountGlyphs(), 2);
    EXPECT_EQ(layer.TypingState(), TextLayerObject::Revealing);
}

TEST_F(TextLayerFunctions, ClearTextEmptiesTheLayerAndHasItDrawnAgain) {
    TextLayerObject layer(&balloon, &engine, &Record(L"blank"));
    layer.AddText(L"Hello");
    layer.Update();
    // Taken after the update, so marks made while typing do not count toward the clearing.
    const int marks = balloon.staleMarks;
    EXPECT_EQ(InLine(layer, L"ClearText()"), L"empty");
    EXPECT_EQ(layer.Box().CountGlyphs(), 0);
    EXPECT_EQ(layer.Box().ItemAt(0), nullptr);
    EXPECT_EQ(layer.Shown(), 0);
    // The reveal starts over completely, with no partial tick left, so the progress of the old
    // text does not carry over to the next one.
    EXPECT_EQ(layer.RevealCounter().value, layer.RevealCounter().begin);
    EXPECT_EQ(layer.RevealCounter().tick, 0);
    EXPECT_EQ(layer.TypingState(), TextLayerObject::NextLine);
    EXPECT_GT(balloon.staleMarks, marks);
    EXPECT_EQ(layer.Box().GetRect(), (LayoutRect{0, 0, 240, 60})) << "the area stays";

    // Cleared as the last line, when nothing more is revealed: the text
    // drawn before must still go.
    TextLayerObject typing(&balloon, &engine, &Record(L"cleared"));
    // At speed 600 one update types "Hi" and reveals both glyphs, which leaves ClearText for the
    // next update.
    typing.Update();
    EXPECT_EQ(typing.Shown(), 2);
    const int typed = balloon.staleMarks;
    typing.Update();
    EXPECT_EQ(typing.TypingState(), TextLayerObject::TypingDone);
    EXPECT_EQ(typing.Box().CountGlyphs(), 0);
    EXPECT_GT(balloon.staleMarks, typed);
}

TEST_F(TextLayerFunctions, CodeOutsideTheTextLinesChangesNothing) {
    TextLayerObject layer(&balloon, &engine, &Record(L"coded"));
    // Two updates give the init and loop code their chance to run. No transition may be queued by
    // them, and the x from the Text line has to remain.
    layer.Update();
    layer.Update();
    EXPECT_TRUE(balloon.pushed.empty());
    EXPECT_EQ(layer.Box().CountGlyphs(), 1) << "the code loop cleared nothing";
}

TEST_F(TextLayerFunctions, ZeroAndNegativeFontSizesStillType) {
    TextLayerObject layer(&balloon, &engine, &Record(L"oddSizes"));
    // Four updates are enough at speed 600 to type and reveal "ab" at size 0 and "cd" at size -5
    // to the end; neither size stops the typing.
    for (int update = 0; update < 4; ++update) layer.Update();
    EXPECT_EQ(layer.TypingState(), TextLayerObject::TypingDone);
    EXPECT_EQ(layer.Box().CountGlyphs(), 4);
    // Item 1 is "cd". In a LOGFONT a positive lfHeight asks for the cell height and a negative one
    // for the character height, so the size -5 has to arrive with its sign turned over.
    EXPECT_EQ(static_cast<TextLayout*>(layer.Box().ItemAt(1)->AsLayout())->Font().font.lfHeight > 0, true)
        << "a negative size asks for the cell height";
    // Nothing is compared here; drawing glyphs of these sizes just has to come through.
    layer.Draw();
}
