/*
 * Runs the balloon builtins as script text against a real engine, balloon manager and transition
 * queues, with fake balloons standing in for the drawn ones. A call finds the character through
 * the caller lookup, and its manager picks the balloons by id. Openings and closings wait in each
 * balloon's queue until Frame() steps it; a finished closing hands its code back to the character,
 * whose queued commands Frame() then evaluates. Terminations and raises go to one shared log,
 * which shows their order across balloons. The lookup must be set before a script runs and reset
 * afterwards, as it outlives a single test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BuiltinFixture.h"
#include "Source/GameComponent/BalloonManager.h"
#include "Source/GameComponent/BalloonTransitionQueue.h"
#include "Source/GameComponent/ManagedBalloon.h"
#include "Source/GameComponent/ScriptObject/TextLayerObject.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/Token.h"
#include "tests/Source/GameComponent/ScriptObject/BalloonTextFixture.h"

using namespace BuiltinsTest;
using namespace Vorn::Interpreter;
using Vorn::GameComponent::BalloonManager;
using Vorn::GameComponent::BalloonTransition;
using Vorn::GameComponent::BalloonTransitionHost;
using Vorn::GameComponent::BalloonTransitionQueue;
using Vorn::GameComponent::LayoutRect;
using Vorn::GameComponent::ManagedBalloon;
using Vorn::GameComponent::TextLayerObject;

namespace {

// The two fakes refer to each other, so this one is announced here, and QueueOwnerCode is defined
// only after the full class is known.
class BalloonCharacter;

// The least a text layer needs to exist: a text buffer from the fake owner, no link engine, and a
// cursor far away from the content's origin. Notifications and transitions coming from the layer
// are dropped.
class QuietLayerBalloon : public Vorn::GameComponent::TextLayerBalloon {
public:
    Marl::Graphics::PaintDevice* GetTextBuffer() override { return owner.GetTextBuffer(); }
    void MarkContentStale() override {}
    void ShowLinkCursor() override {}
    Marl::Graphics::Vector2 CursorInContent() const override { return {-1000, -1000}; }
    Vorn::Interpreter::ScriptEngine* LinkEngine() override { return nullptr; }
    void PushTransition(const BalloonTransition&) override {}

    BalloonTextTest::FakeOwner owner{8, 8};
};

// A balloon as its manager sees it, with a real transition queue whose
// finished closings hand their code to the character, and one text layer
// that a termination finishes as the real balloon does.
class FakeBalloon : public ManagedBalloon, public BalloonTransitionHost {
public:
    FakeBalloon(std::wstring id, BalloonCharacter& character, std::vector<std::wstring>& log)
        : id(std::move(id)), character(character), log(log), layer(&layerBalloon, nullptr, nullptr) {}

    void ShowOrder(const std::wstring& name) override { Log(L"show " + name); }
    void PushTransition(const BalloonTransition& t) override { queue.Push(t); }
    // Clearing the queue discards waiting closings together with their code, which is why that
    // code does not run after a termination.
    void Terminate() override {
        queue.Clear();
        layer.SetTypingState(TextLayerObject::TypingDone);
        Log(L"terminate");
    }
    void SetOrderPosition(double px, double py) override {
        x = px;
        y = py;
    }
    // Counts its calls, through a mutable field because the method is const, so that a test can
    // prove that no frame number was read.
    int GetFrameNum() const override {
        ++frameReads;
        return frame;
    }
    void SetFrameNum(int n) override { frame = n; }
    void Raise() override { Log(L"raise"); }
    void FollowView(Vorn::GameComponent::GameObject*) override {}
    void Activate() override {}
    void Deactivate() override {}
    void SetScale(double) override {}
    void SetAlpha(double) override {}
    void Mute() override {}
    void Unmute() override {}

    void Open() override { opened = true; }
    void Close() override { opened = false; }
    void Invalidate() override {}
    double GetScale() const override { return 1.0; }
    Marl::Graphics::Vector2 PopupPoint() const override { return {0, 0}; }
    void QueueOwnerCode(const TokenList& code) override;

    // Advances the queue by one frame with this balloon as host. The rectangle is fixed, since the
    // tests look at steps and queued code, not at geometry.
    void Step() { queue.Step(*this, LayoutRect{0, 0, 100, 50}); }
    // Prefixes the balloon's id, as in "side:raise", because several balloons write to the same
    // log.
    void Log(const std::wstring& what) { log.push_back(id + L":" + what); }

    std::wstring id;
    BalloonCharacter& character;
    std::vector<std::wstring>& log;
    BalloonTransitionQueue queue;
    // Has to stay above layer, which is given its address: members are built in declaration order
    // and destroyed in reverse, so the host exists for the layer's whole life.
    QuietLayerBalloon layerBalloon;
    TextLayerObject layer;
    bool opened = false;
    double x = 0;
    double y = 0;
    int frame = 0;
    mutable int frameReads = 0;
};

// A character with a real balloon manager over fake balloons.
class BalloonCharacter : public BuiltinCaller {
public:
    explicit BalloonCharacter(ScriptEngine& engine)
        : manager(&engine, [this](const std::wstring& id) {
              // Held by unique_ptr so that the raw pointer handed to the manager stays valid when
              // the vector grows and moves its elements.
              made.push_back(std::make_unique<FakeBalloon>(id, *this, log));
              return made.back().get();
          }) {
        // Called in the body, when every member the factory touches has been built. The tests
        // count on #bal00 being the first balloon made.
        manager.CreateNamedBalloons();
    }
    // Only stores the command; it is evaluated by the next Frame(), which gives the tests the
    // delay of an input pass.
    void QueueCommand(TokenList call) override { queued.push_back(std::move(call)); }
    BalloonManager* Balloons() override { return &manager; }

    // Compares ids literally. An empty id finds just a balloon made under "", unlike in the
    // targeted builtins, where it means the default balloon. Gives null when nothing matches.
    FakeBalloon* Find(const std::wstring& id) {
        for (const auto& balloon : made)
            if (balloon->id == id) return balloon.get();
        return nullptr;
    }

    std::vector<std::wstring> log;
    std::vector<std::unique_ptr<FakeBalloon>> made;
    // Declared after log and made, which its factory fills, so it is destroyed before the balloons
    // it points to.
    BalloonManager manager;
    std::vector<TokenList> queued;
};

void FakeBalloon::QueueOwnerCode(const TokenList& code) { character.QueueCommand(code); }

// The lookup is a plain function without state of its own, so the character it returns is kept in
// a global. Null plays the part of a script without a character.
BalloonCharacter* acting = nullptr;
BuiltinCaller* FindActing(const ScriptEngine&) { return acting; }

// The tests for inert calls loop over this list, so a builtin added here is covered by both of
// them.
const wchar_t* const BalloonNames[] = {
    L"CreateBalloon",      L"CallBalloon",        L"OpenBalloon",           L"CloseBalloon",
    L"TerminateBalloon",   L"MoveBalloon",        L"GetBalloonFrameNum",    L"SetBalloonFrameNum",
    L"SetBalloonFrameNumCmd", L"BalloonToTop",
};

// The message for a surplus argument: after the last parameter a ")" is expected and something
// else is found.
std::wstring Unclosed(const std::wstring& name) { return L"呼び出された命令" + name + L"が')'で閉じられていません。"; }
// The message for a call that has some arguments but too few.
std::wstring Syntax(const std::wstring& name) { return L"呼び出された命令" + name + L"の記述が不正です。"; }

// Expression -> outcome, for outcomes built from the messages.
struct Outcomes {
    // Owning strings, because Unclosed() and Syntax() return temporaries that a stored pointer
    // would outlive.
    std::wstring expression;
    std::wstring expected;
};

// Puts one blank between the token texts. Quotes are not restored, so a string and a bare word
// look alike here and the kinds need a check of their own.
std::wstring Joined(const TokenList& tokens) {
    std::wstring text;
    for (const Token& token : tokens) text += (text.empty() ? L"" : L" ") + token.text;
    return text;
}

class BalloonFunctions : public BuiltinFixture {
protected:
    void SetUp() override {
        acting = &character;
        SetCallerLookup(FindActing);
        // Making this balloon here gives each test the pair #bal00 and side, in that order;
        // clearing the log afterwards lets the tests compare it from empty.
        character.manager.GetOrCreateBalloon(L"side");
        character.log.clear();
    }
    void TearDown() override {
        // The character dies with the fixture, so neither the lookup nor the global may keep
        // leading to it.
        SetCallerLookup(nullptr);
        acting = nullptr;
    }

    FakeBalloon& Balloon(const std::wstring& id) {
        FakeBalloon* balloon = character.Find(id);
        EXPECT_NE(balloon, nullptr) << testing::PrintToString(id);
        return *balloon;
    }
    // The steps of the front transition of each balloon, "-" for none:
    // "#bal00:10/20 side:-".
    std::wstring Fronts() {
        std::wstring text;
        for (const auto& balloon : character.made) {
            if (!text.empty()) text += L" ";
            text += balloon->id + L":";
            if (balloon->queue.IsEmpty()) {
                text += L"-";
                continue;
            }
            const BalloonTransition& front = balloon->queue.Front();
            // The direction comes before the two steps, size first and opacity second, as in
            // "side:close 5/6". Only the front is shown; transitions queued behind it stay
            // invisible.
            text += std::wstring(front.Opens() ? L"open " : L"close ") + std::to_wstring(front.sizeCounter.step) +
                    L"/" + std::to_wstring(front.opacityCounter.step);
        }
        return text;
    }
    // One frame for every balloon, then the character's input pass; the
    // number of queued commands that ran.
    int Frame() {
        for (const auto& balloon : character.made) balloon->Step();
        std::vector<TokenList> commands;
        // Swapped out before running, so a command that queues another does not alter the vector
        // being walked; the new one waits for the next frame. Because the balloons step first,
        // code released by a closing runs within the same call.
        commands.swap(character.queued);
        for (const TokenList& command : commands) engine.EvaluateSetting(command);
        return static_cast<int>(commands.size());
    }

    using BuiltinFixture::ExpectOutcomes;
    // Declaring this overload would hide the one of the base class, hence the using declaration
    // above it.
    void ExpectOutcomes(const std::vector<Outcomes>& cases) {
        for (const Outcomes& c : cases) EXPECT_EQ(Outcome(c.expression), c.expected) << testing::PrintToString(c.expression);
    }

    // The engine comes from the base fixture, which is built before this member and destroyed
    // after it.
    BalloonCharacter character{engine};
};

}  // namespace

TEST_F(BalloonFunctions, WithoutACharacterOrItsBalloonsNothingIsReadOrChanged) {
    Run({L"number $a = 0"});
    // The surplus text `$a = 1` is an assignment, so $a staying 0 proves that the argument was not
    // evaluated, only reported as a missing ")".
    auto expectInert = [this](const char* situation) {
        for (const wchar_t* name : BalloonNames) {
            const std::wstring n = name;
            EXPECT_EQ(Outcome(n + L"()"), L"num 0") << situation << " " << testing::PrintToString(n);
            EXPECT_EQ(Outcome(n + L"($a = 1)"), Unclosed(n)) << situation << " " << testing::PrintToString(n);
        }
        EXPECT_EQ(Text(L"$a"), L"0") << situation;
    };
    acting = nullptr;
    expectInert("no character");

    SetCallerLookup([](const ScriptEngine&) -> BuiltinCaller* {
        // Overrides QueueCommand alone and leaves Balloons() at the default of BuiltinCaller. It
        // is static because the pointer to it is used after the lambda has returned.
        static struct : BuiltinCaller {
            void QueueCommand(TokenList) override {}
        } bare;
        return &bare;
    });
    for (const wchar_t* name : BalloonNames) {
        const std::wstring n = name;
        if (n == L"SetBalloonFrameNumCmd") continue;  // the deferred form queues on any character
        EXPECT_EQ(Outcome(n + L"($a = 1)"), Unclosed(n)) << "no balloons " << testing::PrintToString(n);
    }
    EXPECT_EQ(Text(L"$a"), L"0");
}

// An empty argument list differs from an empty id: `OpenBalloon()` does nothing, whereas
// `OpenBalloon("", 1, 1)` addresses #bal00. The checks cover each trace a call could leave: log,
// queues, frame reads, commands, calls and new balloons.
TEST_F(BalloonFunctions, NoArgumentsGiveNumberZeroAndTouchNoBalloon) {
    for (const wchar_t* name : BalloonNames)
        EXPECT_EQ(Outcome(std::wstring(name) + L"()"), L"num 0") << testing::PrintToString(std::wstring(name));
    EXPECT_TRUE(character.log.empty());
    EXPECT_EQ(Fronts(), L"#bal00:- side:-");
    EXPECT_EQ(Balloon(L"#bal00").frameReads, 0);
    EXPECT_TRUE(character.queued.empty()) << "SetBalloonFrameNumCmd() queues nothing";
    EXPECT_EQ(character.manager.QueuedCallCount(), 0);
    EXPECT_EQ(character.made.size(), 2u);
}

TEST_F(BalloonFunctions, CreateBalloonTakesItsIdAsItStands) {
    const std::vector<Outcomes> cases = {
        {L"CreateBalloon(\"extra\")", L"num 0"},
        {L"CreateBalloon(\"extra\")", L"num 0"},
        {L"CreateBalloon(\"\")", L"num 0"},
        {L"CreateBalloon(\"ALL\")", L"num 0"},
        {L"CreateBalloon(\"side\", 1)", Unclosed(L"CreateBalloon")},
    };
    ExpectOutcomes(cases);
    std::vector<std::wstring> ids;
    // The downcast holds because the factory in BalloonCharacter makes nothing but FakeBalloon
    // objects.
    for (const ManagedBalloon* balloon : character.manager.StackingList())
        ids.push_back(static_cast<const FakeBalloon*>(balloon)->id);
    // Five ids from five calls plus the two existing balloons: the second "extra" and the call for
    // "side" find their balloon instead of making one. "" and "ALL" are ordinary ids here.
    EXPECT_EQ(ids, (std::vector<std::wstring>{L"#bal00", L"side", L"extra", L"", L"ALL"}));
    // The targeted operations read "" as the default balloon, never the
    // balloon that CreateBalloon made under it.
    Run({L"OpenBalloon(\"\", 1, 1)"});
    EXPECT_EQ(Fronts(), L"#bal00:open 1/1 side:- extra:- :- ALL:-");
}

// An empty id means #bal00 and "ALL", in capitals, means every balloon; "all" and unknown ids
// match nothing, without an error. Steps are cut to whole numbers, 2.9 to 2, texts such as "7" are
// converted, and a negative step is kept.
TEST_F(BalloonFunctions, OpeningAndClosingFollowTheIdRule) {
    struct Case {
        const wchar_t* call;
        const wchar_t* fronts;
    };
    const Case cases[] = {
        {L"OpenBalloon(\"\", 10, 20)", L"#bal00:open 10/20 side:-"},
        {L"OpenBalloon(\"side\", 3, -3)", L"#bal00:- side:open 3/-3"},
        {L"OpenBalloon(\"ALL\", 100, 100)", L"#bal00:open 100/100 side:open 100/100"},
        {L"OpenBalloon(\"all\", 1, 1)", L"#bal00:- side:-"},
        {L"OpenBalloon(\"nobody\", 1, 1)", L"#bal00:- side:-"},
        {L"OpenBalloon(\"side\", \"7\", 2.9)", L"#bal00:- side:open 7/2"},
        {L"CloseBalloon(\"\", 5, 6)", L"#bal00:close 5/6 side:-"},
        {L"CloseBalloon(\"ALL\", 1, 2, 0)", L"#bal00:close 1/2 side:close 1/2"},
        {L"CloseBalloon(\"all\", 1, 2, 0)", L"#bal00:- side:-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Outcome(c.call), L"num 0") << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(Fronts(), c.fronts) << testing::PrintToString(std::wstring(c.call));
        // Without this the next case would still see the earlier transition at the front.
        for (const auto& balloon : character.made) balloon->queue.Clear();
    }
}

TEST_F(BalloonFunctions, MissingAndSurplusArgumentsAreTheCallMessages) {
    Run({L"number $a = 0"});
    const std::vector<Outcomes> cases = {
        {L"OpenBalloon(\"\")", Syntax(L"OpenBalloon")},
        {L"OpenBalloon(\"\", 1)", Syntax(L"OpenBalloon")},
        {L"OpenBalloon(\"\", 1, 2, 3)", Unclosed(L"OpenBalloon")},
        {L"CloseBalloon(\"\", 1)", Syntax(L"CloseBalloon")},
        {L"CloseBalloon(\"\", 1, 2, 0, $a = 1)", Unclosed(L"CloseBalloon")},
        {L"MoveBalloon(\"\", 1)", Syntax(L"MoveBalloon")},
        {L"MoveBalloon(\"\", 1, 2, 3)", Unclosed(L"MoveBalloon")},
        {L"SetBalloonFrameNum(\"\")", Syntax(L"SetBalloonFrameNum")},
        {L"SetBalloonFrameNumCmd(\"\")", Syntax(L"SetBalloonFrameNumCmd")},
        {L"SetBalloonFrameNumCmd(\"\", 1, 2)", Unclosed(L"SetBalloonFrameNumCmd")},
        {L"GetBalloonFrameNum(\"\", 1)", Unclosed(L"GetBalloonFrameNum")},
        {L"TerminateBalloon(\"\", 1)", Unclosed(L"TerminateBalloon")},
        {L"BalloonToTop(\"\", 1)", Unclosed(L"BalloonToTop")},
        {L"CallBalloon(\"talk\", 1)", Unclosed(L"CallBalloon")},
    };
    ExpectOutcomes(cases);
    EXPECT_EQ(Text(L"$a"), L"0") << "a surplus code argument is never read";
    // The surplus argument is met only after the function has acted.
    EXPECT_EQ(character.log, (std::vector<std::wstring>{L"#bal00:terminate", L"#bal00:raise"}));
    EXPECT_EQ(character.manager.QueuedCallCount(), 1);
}

// The variables in the closing code are replaced by their values at the call. With $a at 1 the
// code carries 1 + 10, so $b becomes 11 although $a is already 2 when the closing ends.
TEST_F(BalloonFunctions, ClosingCodeRunsWhenTheTransitionEndsWithTheValuesOfTheCall) {
    Run({L"number $a = 1", L"number $b = 0", L"CloseBalloon(\"\", 50, 50, SetVariable(\"$b\", $a + 10))",
         L"$a = 2"});
    std::vector<std::wstring> b;
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        b.push_back(Text(L"$b"));
    }
    // 50 %, 0 % (finished), removed with its code queued, which the next
    // input pass runs.
    EXPECT_EQ(b, (std::vector<std::wstring>{L"0", L"0", L"11", L"11"}));
    EXPECT_FALSE(Balloon(L"#bal00").opened);

    Run({L"CloseBalloon(\"ALL\", 100, 100, SetVariable(\"$b\", $b + 1))"});
    std::vector<int> ran;
    for (int frame = 0; frame < 3; ++frame) ran.push_back(Frame());
    EXPECT_EQ(ran, (std::vector<int>{0, 2, 0})) << "each balloon runs its own copy";
    // Both copies carry the $b of the call, which was 11, so each one stores 12. Reading $b only
    // when the code runs would have ended at 13.
    EXPECT_EQ(Text(L"$b"), L"12");

    Run({L"CloseBalloon(\"\", 100, 100)"});
    ran.clear();
    for (int frame = 0; frame < 3; ++frame) ran.push_back(Frame());
    EXPECT_EQ(ran, (std::vector<int>{0, 0, 0})) << "no code, nothing queued";
}

TEST_F(BalloonFunctions, TerminateDropsPendingTransitionsUnrunAndFinishesTheTextLayers) {
    Run({L"number $b = 0", L"OpenBalloon(\"ALL\", 10, 10)", L"CloseBalloon(\"ALL\", 10, 10, SetVariable(\"$b\", 1))"});
    Frame();
    EXPECT_EQ(Outcome(L"TerminateBalloon(\"\")"), L"num 0");
    // The one frame so far has not finished the opening of side, so its closing is still hidden
    // behind it.
    EXPECT_EQ(Fronts(), L"#bal00:- side:open 10/10");
    EXPECT_EQ(Balloon(L"#bal00").layer.TypingState(), TextLayerObject::TypingDone);
    EXPECT_EQ(Balloon(L"side").layer.TypingState(), TextLayerObject::NextLine);
    // Long enough for side to finish its opening and then the closing that waits behind it.
    for (int frame = 0; frame < 25; ++frame) Frame();
    EXPECT_EQ(Text(L"$b"), L"1") << "only side's closing code ran";

    Run({L"$b = 0", L"CloseBalloon(\"ALL\", 10, 10, SetVariable(\"$b\", 1))", L"TerminateBalloon(\"ALL\")",
         L"TerminateBalloon(\"all\")", L"TerminateBalloon(\"nobody\")"});
    // At 10 a frame a closing takes ten steps and one more frame for its removal, 11 in all, so
    // code that had survived the termination would have run within these 15.
    for (int frame = 0; frame < 15; ++frame) Frame();
    EXPECT_EQ(Text(L"$b"), L"0");
    EXPECT_EQ(character.log, (std::vector<std::wstring>{L"#bal00:terminate", L"#bal00:terminate", L"side:terminate"}));
}

TEST_F(BalloonFunctions, MoveBalloonSetsTheOrderPositionOfTheAddressedBalloons) {
    const Expectation cases[] = {
        {L"MoveBalloon(\"\", 12.5, -3)", L"num 0"},
        {L"MoveBalloon(\"side\", \"4\", 5)", L"num 0"},
        {L"MoveBalloon(\"all\", 99, 99)", L"num 0"},
        {L"MoveBalloon(\"nobody\", 99, 99)", L"num 0"},
        // An empty text reads as an endless number: the balloon stays.
        {L"MoveBalloon(\"\", \"\", 7)", L"num 0"},
    };
    ExpectOutcomes(cases);
    // The fraction is kept, unlike with frame numbers, and the later calls with "all", "nobody"
    // and an empty coordinate have left the position as it was.
    EXPECT_EQ(Balloon(L"#bal00").x, 12.5);
    EXPECT_EQ(Balloon(L"#bal00").y, -3);
    EXPECT_EQ(Balloon(L"side").x, 4);
    EXPECT_EQ(Balloon(L"side").y, 5);
    Run({L"MoveBalloon(\"ALL\", 1, 2)"});
    EXPECT_EQ(Balloon(L"#bal00").x, 1);
    EXPECT_EQ(Balloon(L"side").y, 2);
}

// "ALL" is no group here but an id that no balloon bears, so reading it gives 0 and setting it
// changes nothing.
TEST_F(BalloonFunctions, FrameNumbersTakeNoAll) {
    Balloon(L"#bal00").frame = 4;
    Balloon(L"side").frame = 9;
    const Expectation reads[] = {
        {L"GetBalloonFrameNum(\"\")", L"num 4"},
        {L"GetBalloonFrameNum(\"#bal00\")", L"num 4"},
        {L"GetBalloonFrameNum(\"side\")", L"num 9"},
        {L"GetBalloonFrameNum(\"ALL\")", L"num 0"},
        {L"GetBalloonFrameNum(\"nobody\")", L"num 0"},
    };
    ExpectOutcomes(reads);

    struct Case {
        const wchar_t* call;
        int bal00;
        int side;
    };
    // The cases build on each other, so their order matters. Numbers are cut towards zero, 2.9 to
    // 2 and -0.5 to 0; an empty text leaves the frame alone, and 1e20 ends at the largest int.
    const Case sets[] = {
        {L"SetBalloonFrameNum(\"\", 2.9)", 2, 9},
        {L"SetBalloonFrameNum(\"side\", -0.5)", 2, 0},
        {L"SetBalloonFrameNum(\"side\", \"7\")", 2, 7},
        {L"SetBalloonFrameNum(\"ALL\", 5)", 2, 7},
        {L"SetBalloonFrameNum(\"\", \"\")", 2, 7},
        {L"SetBalloonFrameNum(\"\", 1e20)", 2147483647, 7},
    };
    for (const Case& c : sets) {
        EXPECT_EQ(Outcome(c.call), L"num 0") << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(Balloon(L"#bal00").frame, c.bal00) << testing::PrintToString(std::wstring(c.call));
        EXPECT_EQ(Balloon(L"side").frame, c.side) << testing::PrintToString(std::wstring(c.call));
    }
}

TEST_F(BalloonFunctions, TheDeferredFrameNumberRunsInTheNextInputPass) {
    // Emptying $id after the call shows that the queued command holds the value "side" and not the
    // variable; otherwise the default balloon would be changed.
    Run({L"string $id = \"side\"", L"SetBalloonFrameNumCmd($id, 3.25)", L"$id = \"\""});
    ASSERT_EQ(character.queued.size(), 1u);
    EXPECT_EQ(Joined(character.queued[0]), L"SetBalloonFrameNum ( side , 3.250000 )");
    // Tokens 2 and 4 are the two arguments, after the name and "(" and around the comma. Their
    // kinds are checked because the joined text shows no quotes.
    EXPECT_EQ(character.queued[0][2].kind, STRING);
    EXPECT_EQ(character.queued[0][4].kind, NUMBER);
    EXPECT_EQ(Balloon(L"side").frame, 0);
    Frame();
    // The fraction survives in the queue and is cut only when the command runs, 3.25 to 3.
    EXPECT_EQ(Balloon(L"side").frame, 3);
    EXPECT_EQ(Balloon(L"#bal00").frame, 0);
}

TEST_F(BalloonFunctions, BalloonToTopMovesOneBalloonOrRaisesAllInStackingOrder) {
    Run({L"CreateBalloon(\"third\")", L"BalloonToTop(\"\")"});
    auto stacking = [this] {
        std::wstring ids;
        for (const ManagedBalloon* balloon : character.manager.StackingList())
            ids += (ids.empty() ? L"" : L" ") + static_cast<const FakeBalloon*>(balloon)->id;
        return ids;
    };
    // The end of the list is the top: #bal00 moves from first to last and the other two keep their
    // order.
    EXPECT_EQ(stacking(), L"side third #bal00");
    EXPECT_EQ(character.log, (std::vector<std::wstring>{L"#bal00:raise"}));
    character.log.clear();
    Run({L"BalloonToTop(\"ALL\")", L"BalloonToTop(\"nobody\")"});
    EXPECT_EQ(stacking(), L"side third #bal00");
    // Raising from bottom to top leaves the last one raised in front, so "ALL" keeps the stacking
    // order. The unknown id adds no entry.
    EXPECT_EQ(character.log, (std::vector<std::wstring>{L"side:raise", L"third:raise", L"#bal00:raise"}));
}

// The calls are only counted here. Had a record started, ShowOrder would have left a "show" entry
// in the log.
TEST_F(BalloonFunctions, CallBalloonQueuesTheRecordNameForTheNextFlush) {
    Run({L"CallBalloon(\"talk\")", L"CallBalloon(\"chat\")"});
    EXPECT_EQ(character.manager.QueuedCallCount(), 2);
    EXPECT_TRUE(character.log.empty()) << "nothing starts before the flush";
}
