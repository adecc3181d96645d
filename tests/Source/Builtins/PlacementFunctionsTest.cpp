/*
 * Runs placement, display and sound calls as script expressions against a recording character and
 * compares what it was asked to do. SetUp registers FindActing as the caller lookup, which leads
 * an evaluated expression to the fixture's PlacedCharacter, and TearDown undoes this. Immediate
 * functions reach the setters and show up in log, while the Cmd forms leave token lists in queue
 * until RunQueue evaluates them as the next frame. Asked and Queued turn these two records into
 * one comparable text and hand back error messages unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuiltinFixture.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/TokenList.h"

using namespace BuiltinsTest;
using namespace Vorn::Interpreter;

namespace {

// Puts a blank before each number, so a verb can be joined directly: L"move" + Words({1, 6}) gives
// "move 1 6". Fifteen digits keep 2147483647 whole; the default of six would print it as
// 2.14748e+09.
std::wstring Words(std::initializer_list<double> numbers) {
    std::wostringstream out;
    out.precision(15);
    for (double n : numbers) out << L" " << n;
    return out.str();
}

// A character that writes down every change asked of it and answers the
// queries from its fields.
class PlacedCharacter : public BuiltinCaller {
public:
    // Stores the call without running it; a test has to call RunQueue to see its effect.
    void QueueCommand(TokenList call) override { queue.push_back(std::move(call)); }

    bool IsCharacterShown() const override { return shown; }
    // Updates the field as well as the log, so a later call in the same expression already sees
    // the new state.
    void ActivateCharacter() override { shown = true, log.push_back(L"activate"); }
    void DeactivateCharacter() override { shown = false, log.push_back(L"deactivate"); }
    bool IsCharacterTopmost() const override { return topmost; }
    // Goes to the log alone; the topmost field keeps the value a test gave it.
    void SetCharacterTopmost(bool on) override { log.push_back(L"topmost" + Words({double(on)})); }
    void SetOrderX(double x) override { log.push_back(L"x" + Words({x})); }
    void SetOrderY(double y) override { log.push_back(L"y" + Words({y})); }
    void SetOrderPosition(double x, double y) override { log.push_back(L"move" + Words({x, y})); }
    // The fixed answers differ from one another, so a query wired to the wrong getter fails its
    // test.
    double OrderBasePosX() const override { return 12; }
    double OrderBasePosY() const override { return 34; }
    void BackIntoDesktop() override { log.push_back(L"back"); }
    double CharacterScale() const override { return 1.5; }
    void SetCharacterScale(double scale) override { log.push_back(L"scale" + Words({scale})); }
    double CharacterAlpha() const override { return 0.25; }
    void SetCharacterAlpha(double alpha) override { log.push_back(L"alpha" + Words({alpha})); }
    // Nine digits show a loss of precision: as a float this would become 100000008.
    double CharacterZ() const override { return 100000005; }
    void SetCharacterZ(double z) override { log.push_back(L"z" + Words({z})); }
    int OrderFrameNum() const override { return 7; }
    void SetOrderFrameNum(int frame) override { log.push_back(L"frame" + Words({double(frame)})); }
    bool IsCharacterMuted() const override { return muted; }
    // The field must follow the call, because PlayOneShot after Mute() or Unmute() in one
    // expression depends on it.
    void SetCharacterMuted(bool on) override { muted = on, log.push_back(L"muted" + Words({double(on)})); }
    void PlayOneShotSound(const std::wstring& name) override { log.push_back(L"play " + name); }
    bool HasOrderObject(const std::wstring& name) const override { return objects.count(name) != 0; }
    void RotateImageLayer(const std::wstring& name, double cx, double cy, double angle) override {
        log.push_back(L"rotate " + name + Words({cx, cy, angle}));
    }

    bool shown = false;
    bool topmost = false;
    bool muted = false;
    // The names RotateImage can find; a test that needs an unknown one must pick a name outside
    // this set.
    std::set<std::wstring> objects{L"layer", L"walk"};
    std::vector<std::wstring> log;
    std::vector<TokenList> queue;
};

// The lookup is a plain function without access to the fixture, so the current character is handed
// to it through this global. Null stands for a script that has no character.
PlacedCharacter* acting = nullptr;
BuiltinCaller* FindActing(const ScriptEngine&) { return acting; }

const wchar_t* const AllNames[] = {
    L"IsShowing", L"Show", L"ShowCmd", L"Hide", L"HideCmd", L"SetX", L"SetXCmd", L"SetY", L"SetYCmd",
    L"Move", L"MoveCmd", L"GetBasePosX", L"GetBasePosY", L"GetScale", L"SetScale", L"SetScaleCmd",
    L"GetAlpha", L"SetAlpha", L"SetAlphaCmd", L"GetZOrder", L"SetZOrder", L"SetZOrderCmd", L"GetFrameNum",
    L"SetFrameNum", L"SetFrameNumCmd", L"BackIntoDesktop", L"BackIntoDesktopCmd", L"IsMuted", L"Unmute",
    L"Mute", L"PlayOneShot", L"IsTopmost", L"SetTopmost", L"SetNoTopmost", L"RotateImage",
};

// Calls that take no argument even when a character is there. A function that gains a parameter
// has to leave this list.
const wchar_t* const NoArgumentNames[] = {
    L"IsShowing", L"Show", L"ShowCmd", L"Hide", L"HideCmd", L"GetBasePosX", L"GetBasePosY",
    L"GetScale", L"GetAlpha", L"GetZOrder", L"GetFrameNum", L"BackIntoDesktop", L"BackIntoDesktopCmd",
    L"IsMuted", L"Unmute", L"Mute", L"IsTopmost", L"SetTopmost", L"SetNoTopmost",
};

// The message for a call with too few arguments. Surplus ones give the Unclosed text instead.
std::wstring Syntax(const std::wstring& name) { return L"呼び出された命令" + name + L"の記述が不正です。"; }

class PlacementFunctions : public BuiltinFixture {
protected:
    void SetUp() override {
        acting = &character;
        SetCallerLookup(FindActing);
    }
    // Both globals outlive the fixture while the character dies with it, so leaving them set would
    // give the next user a dangling pointer.
    void TearDown() override {
        SetCallerLookup(nullptr);
        acting = nullptr;
    }
    // What one expression asked of the character, changes joined by "; ".
    std::wstring Asked(const std::wstring& expression) {
        // Entries of an earlier expression would otherwise be joined to this one's. The
        // character's fields are not reset, so states such as muted carry over between calls.
        character.log.clear();
        const std::wstring outcome = Outcome(expression);
        // A call that changes something answers 0, and so does a sum of such calls. Another
        // outcome, such as an error message, is returned in place of the log.
        if (outcome != L"num 0") return outcome;
        std::wstring joined;
        for (const std::wstring& entry : character.log) joined += (joined.empty() ? L"" : L"; ") + entry;
        return joined;
    }
    // The calls one expression queued, each as its tokens' texts.
    std::wstring Queued(const std::wstring& expression) {
        character.queue.clear();
        character.log.clear();
        const std::wstring outcome = Outcome(expression);
        if (outcome != L"num 0") return outcome;
        // A Cmd form must not touch the character yet. If it did, this text takes the place of the
        // queue and the comparison fails with the change named.
        if (!character.log.empty()) return L"changed now: " + character.log.front();
        std::wstring joined;
        for (const TokenList& call : character.queue) {
            if (!joined.empty()) joined += L" | ";
            // Blanks between the tokens make their borders visible: a minus sign held as its own
            // token would read "- 2.000000" instead of "-2.000000".
            for (std::size_t i = 0; i < call.size(); ++i) joined += (i ? L" " : L"") + call[i].text;
        }
        return joined;
    }
    // The next frame: the queued calls run, oldest first.
    void RunQueue() {
        std::vector<TokenList> calls;
        // Emptying the queue first means that a call queued during the run waits for the next
        // RunQueue and cannot disturb the vector being walked.
        calls.swap(character.queue);
        for (TokenList& call : calls) {
            // The tokens are evaluated from their place in kept, not from the local vector, which
            // is gone when this method returns.
            kept.push_back(std::move(call));
            engine.EvaluateSetting(kept.back());
        }
    }

    // GoogleTest builds a new fixture for each test, so every test starts with a hidden, unmuted
    // character, an empty log and an empty queue.
    PlacedCharacter character;
};

}  // namespace

TEST_F(PlacementFunctions, WithoutACharacterEachGivesItsDefaultAndReadsNothing) {
    // Overrides what SetUp stored; the lookup stays registered and now answers null.
    acting = nullptr;
    for (const wchar_t* name : AllNames) {
        const std::wstring n = name;
        // True when the name begins with "Is", which here marks the functions that answer a bool.
        // The others fall back to 0.
        const bool truth = n.rfind(L"Is", 0) == 0;
        EXPECT_EQ(Outcome(n + L"()"), truth ? L"bool false" : L"num 0") << testing::PrintToString(n);
        // Without a character the argument is not read, so the 1 stands where the closing
        // parenthesis is expected, even for functions that normally take one.
        EXPECT_EQ(Outcome(n + L"(1)"), Unclosed(n)) << testing::PrintToString(n);
    }
}

TEST_F(PlacementFunctions, FunctionsWithoutArgumentsRefuseOne) {
    for (const wchar_t* name : NoArgumentNames) {
        const std::wstring n = name;
        EXPECT_EQ(Outcome(n + L"(1)"), Unclosed(n)) << testing::PrintToString(n);
    }
}

TEST_F(PlacementFunctions, QueriesAnswerFromTheCharacter) {
    character.shown = true;
    character.topmost = true;
    character.muted = true;
    ExpectOutcomes({
        {L"IsShowing()", L"bool true"},
        {L"IsTopmost()", L"bool true"},
        {L"IsMuted()", L"bool true"},
        {L"GetBasePosX()", L"num 12"},
        {L"GetBasePosY()", L"num 34"},
        {L"GetScale()", L"num 1.5"},
        {L"GetAlpha()", L"num 0.25"},
        {L"GetZOrder()", L"num 100000005"},
        {L"GetFrameNum()", L"num 7"},
    });
    // Repeating the three flags as false rules out a query that answers true regardless of the
    // field.
    character.shown = character.topmost = character.muted = false;
    ExpectOutcomes({
        {L"IsShowing()", L"bool false"},
        {L"IsTopmost()", L"bool false"},
        {L"IsMuted()", L"bool false"},
    });
}

TEST_F(PlacementFunctions, ImmediateFunctionsActAtOnce) {
    // Row order matters: Mute() is followed by Unmute(), since a character still muted would not
    // play the sound two rows later. The frame rows show fractions cut toward zero, -3.9 to -3 and
    // -0.5 to 0, and a finite number beyond the int range held at its limit, 3000000000 to
    // 2147483647.
    const Expectation cases[] = {
        {L"Show()", L"activate"},
        {L"Hide()", L"deactivate"},
        {L"SetTopmost()", L"topmost 1"},
        {L"SetNoTopmost()", L"topmost 0"},
        {L"SetX(10.5)", L"x 10.5"},
        {L"SetY(-3)", L"y -3"},
        {L"Move(1, 2 * 3)", L"move 1 6"},
        {L"Move(\"7\", 8)", L"move 7 8"},
        {L"BackIntoDesktop()", L"back"},
        {L"SetScale(2)", L"scale 2"},
        {L"SetScale(0)", L"scale 0"},
        {L"SetAlpha(0.5)", L"alpha 0.5"},
        {L"SetAlpha(0)", L"alpha 0"},
        {L"SetZOrder(200000)", L"z 200000"},
        {L"SetZOrder(-4)", L"z -4"},
        {L"SetFrameNum(3.9)", L"frame 3"},
        {L"SetFrameNum(-0.5)", L"frame 0"},
        {L"SetFrameNum(-3.9)", L"frame -3"},
        {L"SetFrameNum(3000000000)", L"frame 2147483647"},
        {L"Mute()", L"muted 1"},
        {L"Unmute()", L"muted 0"},
        {L"PlayOneShot(\"ding.wav\")", L"play ding.wav"},
        {L"RotateImage(\"layer\", 1, 2, 45)", L"rotate layer 1 2 45"},
        {L"RotateImage(\"walk\", 0, 0, 0)", L"rotate walk 0 0 0"},
    };
    for (const Expectation& c : cases)
        EXPECT_EQ(Asked(c.expression), c.expected) << testing::PrintToString(std::wstring(c.expression));
}

TEST_F(PlacementFunctions, OutOfRangeScaleAndAlphaAreIgnoredOrClamped) {
    // Below zero the call is dropped, while an alpha above 1 is lowered to 1. Zero itself is valid
    // for both, as the table of immediate calls shows. The last row subtracts infinity from
    // infinity, and that NaN is dropped rather than clamped.
    const Expectation cases[] = {
        {L"SetScale(-1)", L""},
        {L"SetAlpha(-0.5)", L""},
        {L"SetAlpha(2)", L"alpha 1"},
        // An empty text is +infinity: fully opaque, as any alpha above 1.
        {L"SetAlpha(\"\")", L"alpha 1"},
        {L"SetAlpha(ToNum(\"\") - ToNum(\"\"))", L""},
    };
    for (const Expectation& c : cases)
        EXPECT_EQ(Asked(c.expression), c.expected) << testing::PrintToString(std::wstring(c.expression));
}

// An empty text or an overflowing number is +infinity, and arithmetic on it
// can give NaN; neither may reach a position, scale, z, frame or angle.
TEST_F(PlacementFunctions, NonFiniteNumbersLeaveTheCharacterAsItWas) {
    // Subtracting the empty text from 0 gives minus infinity, and the ToNum differences give NaN.
    // Move drops the whole call when either coordinate is bad, so the valid 1 is not applied
    // alone. SetAlpha is absent because it turns +infinity into 1.
    const wchar_t* const calls[] = {
        L"SetX(\"\")", L"SetY(\"\")", L"SetX(ToNum(\"\") - ToNum(\"\"))", L"SetY(0 - \"\")",
        L"Move(\"\", 1)", L"Move(1, \"\")", L"Move(ToNum(\"\") - ToNum(\"\"), 1)",
        L"SetScale(\"\")", L"SetScale(ToNum(\"\") - ToNum(\"\"))",
        L"SetZOrder(\"\")", L"SetZOrder(ToNum(\"\") - ToNum(\"\"))", L"SetZOrder(0 - \"\")",
        L"SetFrameNum(\"\")", L"SetFrameNum(ToNum(\"\") - ToNum(\"\"))", L"SetFrameNum(0 - \"\")",
        L"RotateImage(\"layer\", \"\", 0, 0)", L"RotateImage(\"layer\", 0, \"\", 0)",
        L"RotateImage(\"layer\", 0, 0, \"\")", L"RotateImage(\"layer\", 0, 0, ToNum(\"\") - ToNum(\"\"))",
    };
    for (const wchar_t* call : calls) EXPECT_EQ(Asked(call), L"") << testing::PrintToString(std::wstring(call));
}

TEST_F(PlacementFunctions, ArgumentErrorsUseTheCallMessages) {
    // The strings behind c_str() are temporaries that last until this call has finished. Moved
    // into a named table, they would be gone before the comparison.
    ExpectOutcomes({
        {L"Move(1)", Syntax(L"Move").c_str()},
        {L"MoveCmd(1)", Syntax(L"MoveCmd").c_str()},
        {L"Move(1, 2, 3)", Unclosed(L"Move").c_str()},
        {L"SetX(1, 2)", Unclosed(L"SetX").c_str()},
        {L"SetXCmd(1, 2)", Unclosed(L"SetXCmd").c_str()},
        {L"SetZOrderCmd(1, 2)", Unclosed(L"SetZOrderCmd").c_str()},
        {L"PlayOneShot(\"a\", \"b\")", Unclosed(L"PlayOneShot").c_str()},
        {L"RotateImage(\"layer\", 1)", Syntax(L"RotateImage").c_str()},
        {L"RotateImage(\"layer\", 1, 2)", Syntax(L"RotateImage").c_str()},
        {L"RotateImage(\"layer\", 1, 2, 3, 4)", Unclosed(L"RotateImage").c_str()},
    });
}

// Without an object of that name the rest stays unread.
TEST_F(PlacementFunctions, RotateImageOfAnUnknownNameReadsOnlyTheName) {
    // The name alone is enough here, although a known name with missing numbers is a syntax error.
    // With more arguments, the comma after the name stands where the parenthesis should close.
    EXPECT_EQ(Asked(L"RotateImage(\"nothing\")"), L"");
    EXPECT_EQ(Asked(L"RotateImage(\"nothing\", 1, 2, 3)"), Unclosed(L"RotateImage"));
    EXPECT_EQ(Asked(L"RotateImage()"), L"");
}

// An empty argument list is accepted and does nothing, unlike a list that is merely too short:
// Move() answers 0, but Move(1) is an error.
TEST_F(PlacementFunctions, ArgumentlessCallsChangeNothing) {
    for (const wchar_t* name : {L"SetX", L"SetY", L"Move", L"SetScale", L"SetAlpha", L"SetZOrder", L"SetFrameNum",
                                L"PlayOneShot", L"RotateImage"}) {
        const std::wstring n = name;
        EXPECT_EQ(Asked(n + L"()"), L"") << testing::PrintToString(n);
    }
}

TEST_F(PlacementFunctions, CmdFormsQueueTheImmediateCallWithTheirValuesNow) {
    // Arguments are computed at the call and written with six decimals, so 2 + 3 is queued as
    // 5.000000. Scale -1 and alpha 2 are queued as they are, but SetZOrderCmd has its own upper
    // limit: 100000 passes, while 100000.5 and 100001 queue nothing.
    const Expectation cases[] = {
        {L"ShowCmd()", L"Show ( )"},
        {L"HideCmd()", L"Hide ( )"},
        {L"SetXCmd(1.5)", L"SetX ( 1.500000 )"},
        {L"SetYCmd(2 + 3)", L"SetY ( 5.000000 )"},
        {L"MoveCmd(1, -2)", L"Move ( 1.000000 , -2.000000 )"},
        {L"BackIntoDesktopCmd()", L"BackIntoDesktop ( )"},
        {L"SetScaleCmd(-1)", L"SetScale ( -1.000000 )"},
        {L"SetAlphaCmd(2)", L"SetAlpha ( 2.000000 )"},
        {L"SetZOrderCmd(100000)", L"SetZOrder ( 100000.000000 )"},
        {L"SetZOrderCmd(-7)", L"SetZOrder ( -7.000000 )"},
        {L"SetZOrderCmd(100001)", L""},
        {L"SetZOrderCmd(100000.5)", L""},
        {L"SetFrameNumCmd(3.9)", L"SetFrameNum ( 3.900000 )"},
        {L"SetXCmd()", L""},
        {L"MoveCmd()", L""},
        {L"SetZOrderCmd()", L""},
        {L"SetFrameNumCmd()", L""},
    };
    for (const Expectation& c : cases)
        EXPECT_EQ(Queued(c.expression), c.expected) << testing::PrintToString(std::wstring(c.expression));
}

// The checks of the immediate function are made when the queued call runs.
TEST_F(PlacementFunctions, QueuedCallsActInTheNextFrame) {
    // Setting $x to 9 after the call proves that the queued value was fixed at 4. The scale of -1
    // and the infinite z leave no entry in the final log.
    Run({L"number $x = 4", L"SetXCmd($x)", L"$x = 9", L"SetFrameNumCmd(3.9)", L"SetScaleCmd(-1)",
         L"SetAlphaCmd(2)", L"MoveCmd(5, 6)", L"SetZOrderCmd(\"\")"});
    EXPECT_TRUE(character.log.empty());
    RunQueue();
    EXPECT_EQ(character.log, (std::vector<std::wstring>{L"x 4", L"frame 3", L"alpha 1", L"move 5 6"}));
}

TEST_F(PlacementFunctions, ShowCmdThenHideHidesNowAndShowsFromTheNextFrame) {
    character.shown = true;
    // Eval is used rather than Asked so that the log runs on through RunQueue and shows the order
    // of both changes.
    EXPECT_EQ(Eval(L"ShowCmd() + Hide()"), L"num 0");
    EXPECT_FALSE(character.shown);
    RunQueue();
    EXPECT_TRUE(character.shown);
    EXPECT_EQ(character.log, (std::vector<std::wstring>{L"deactivate", L"activate"}));
}

TEST_F(PlacementFunctions, AMutedCharacterPlaysNothing) {
    character.muted = true;
    EXPECT_EQ(Asked(L"PlayOneShot(\"ding.wav\")"), L"");
    // The left operand runs first, so the character is unmuted by the time the sound is asked for.
    // It stays unmuted for the next line, where Mute() has to silence it again.
    EXPECT_EQ(Asked(L"Unmute() + PlayOneShot(\"ding.wav\")"), L"muted 0; play ding.wav");
    EXPECT_EQ(Asked(L"Mute() + PlayOneShot(\"ding.wav\")"), L"muted 1");
}
