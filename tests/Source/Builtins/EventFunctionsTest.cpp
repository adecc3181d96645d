/*
 * Checks the built-ins through which a character's script reaches characters: posting code,
 * setting variables, docking and raising events. The scripts run on the fixture's engine, whose
 * calls are made on behalf of the acting character. The fakes record what arrives, so a test runs
 * a script and then reads the queues, follow lists and event requests. Several tests depend on
 * these records adding up over all the cases before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeCharacter.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/Value.h"

using namespace BuiltinsTest;
using namespace Vorn::Interpreter;

namespace {

// Four characters in creation order; the first one is calling.
class EventFunctions : public CharacterFixture {
protected:
    // The base SetUp installs the lookup that leads from the engine to the acting character. The
    // registry is shared by address, so all four characters see the same list.
    void SetUp() override {
        CharacterFixture::SetUp();
        for (FakeCharacter* c : {&me, &alice, &bob, &carol}) {
            c->registry = &all;
            all.push_back(c);
        }
        acting = &me;
    }
    // Gives the bare text without the type, unlike Eval, so 42 reads the same from a number and
    // from a string.
    std::wstring Variable(const std::wstring& name) {
        Value* value = engine.Variables().Find(name);
        return value != nullptr ? value->ToString() : L"(missing)";
    }
    // How many calls each character has queued, in creation order.
    std::vector<std::size_t> QueueSizes() const {
        std::vector<std::size_t> sizes;
        for (const FakeCharacter* c : all) sizes.push_back(c->queue.size());
        return sizes;
    }

    // me and alice share a group, bob has another and carol has none, so a target can match by id,
    // by group or by both.
    FakeCharacter me{L"me", L"team"};
    FakeCharacter alice{L"alice", L"team"};
    FakeCharacter bob{L"bob", L"other"};
    FakeCharacter carol{L"carol", L""};
    std::vector<FakeCharacter*> all;
};

using Sizes = std::vector<std::size_t>;

}  // namespace

TEST_F(EventFunctions, PostCommandReachesEachNamedCharacterOnce) {
    // In "team,alice,me" both characters match by group and again by id, yet each gets one call.
    // Blanks and tabs around a name are dropped, but a blank inside it does not separate names,
    // and case matters.
    struct Case {
        const wchar_t* targets;
        Sizes reached;
    } cases[] = {
        {L"ALL", {1, 1, 1, 1}},
        {L" team , bob ", {1, 1, 1, 0}},
        {L"team,alice,me", {1, 1, 0, 0}},
        {L"\tcarol\t", {0, 0, 0, 1}},
        {L"bob,ALL", {1, 1, 1, 1}},
        {L"", {0, 0, 0, 0}},
        {L"nobody", {0, 0, 0, 0}},
        {L"Team", {0, 0, 0, 0}},
        {L"team bob", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The queues outlive a case, so they are emptied to make the sizes count this call alone.
        for (FakeCharacter* character : all) character->queue.clear();
        const std::wstring call = L"PostCommand(\"" + std::wstring(c.targets) + L"\", Show())";
        EXPECT_EQ(Outcome(call), L"num 0") << testing::PrintToString(call);
        EXPECT_EQ(QueueSizes(), c.reached) << testing::PrintToString(call);
    }
}

TEST_F(EventFunctions, PostedCodeIsCapturedWithTodaysValues) {
    Run({L"number $n = 5", L"string $s = \"hi\""});
    // $n becomes 9 after the call, but the queued code must still hold 5. The multiplication
    // itself is not carried out yet; just the variables are replaced by their values.
    Run({L"PostCommand(\"bob\", SetX($n * 2) + SubStr($s, 0, 1))", L"$n = 9"});
    ASSERT_EQ(bob.queue.size(), 1u);
    EXPECT_EQ(Joined(bob.queue[0]), L"SetX ( 5.000000 * 2 ) + SubStr ( hi , 0 , 1 )");
    // Token 2 is the former $n and token 9 the former $s. They keep the kinds of literals, so the
    // text hi is not taken for a name.
    EXPECT_EQ(bob.queue[0][2].kind, NUMBER);
    EXPECT_EQ(bob.queue[0][9].kind, STRING);
    // The receiver runs it later as an expression of its own.
    ScriptEngine receiver;
    // Token 7 is SubStr, so the part before it, with SetX, is left out. The receiver has no $s and
    // still gets "h" from the captured text.
    EXPECT_EQ(receiver.EvaluateSetting(TokenList(bob.queue[0].begin() + 7, bob.queue[0].end()))->ToString(), L"h");
}

TEST_F(EventFunctions, PostCommandArgumentErrors) {
    const Expectation cases[] = {
        {L"PostCommand()", L"num 0"},
        {L"PostCommand(\"ALL\")", L"呼び出された命令PostCommandの記述が不正です。"},
        {L"PostCommand(\"ALL\", 1, 2)", L"呼び出された命令PostCommandが')'で閉じられていません。"},
        {L"PostCommand(\"ALL\", $missing)", L"変数'$missing'が見つかりません。"},
    };
    ExpectOutcomes(cases);
    // The surplus argument is met after the code was queued.
    EXPECT_EQ(QueueSizes(), (Sizes{1, 1, 1, 1}));
}

TEST_F(EventFunctions, SetVariableAssignsThroughTheVariablesOwnType) {
    Run({L"number $n = 1", L"string $s = \"a\"", L"bool $b = false"});
    // The value is converted to the type the variable was declared with: the text "42" becomes a
    // number, 2.5 becomes the text "2", and the non-empty text "x" becomes true.
    Run({L"SetVariable(\"$n\", \"42\")", L"SetVariable(\"$s\", 2.5)", L"SetVariable(\"$b\", \"x\")"});
    EXPECT_EQ(Variable(L"$n"), L"42");
    EXPECT_EQ(Variable(L"$s"), L"2");
    EXPECT_EQ(Eval(L"$b"), L"bool true");
    // No "$", another case or an unknown name: nothing changes, no message.
    Run({L"SetVariable(\"n\", 7)", L"SetVariable(\"$N\", 7)", L"SetVariable(\"$unknown\", 7)"});
    EXPECT_EQ(Variable(L"$n"), L"42");
    EXPECT_EQ(Variable(L"$unknown"), L"(missing)");
    EXPECT_EQ(Variable(L"n"), L"(missing)");
}

TEST_F(EventFunctions, SetVariableMessages) {
    // Declared directly on the engine to get a variable of a type that SetVariable refuses.
    engine.Variables().Declare(L"$record", FuncObjectType);
    Run({L"number $n = 1"});
    const Expectation cases[] = {
        {L"SetVariable()", L"num 0"},
        {L"SetVariable(\"$n\")", L"呼び出された命令SetVariableの記述が不正です。"},
        {L"SetVariable(\"$n\", 3, 4)", L"呼び出された命令SetVariableが')'で閉じられていません。"},
        {L"SetVariable(\"$record\", 3)", L"''には代入できません。"},
    };
    ExpectOutcomes(cases);
    // The call with a surplus 4 had already assigned 3 when it failed.
    EXPECT_EQ(Variable(L"$n"), L"3");
}

TEST_F(EventFunctions, DockFollowsTheFirstOtherCharacterOfThatId) {
    EXPECT_EQ(Eval(L"GetParentID()"), L"str ");
    // Each Dock that gets its argument leads to one Follow, including a failed search, which
    // follows null. The sizes checked below count these calls.
    EXPECT_EQ(Eval(L"Dock(\"bob\")"), L"num 1");
    ASSERT_EQ(me.followed.size(), 1u);
    EXPECT_EQ(me.followed[0], &bob);
    EXPECT_EQ(Eval(L"GetParentID()"), L"str bob");
    // Its own id is skipped, so the search fails and the desktop is followed.
    EXPECT_EQ(Eval(L"Dock(\"me\")"), L"num 0");
    ASSERT_EQ(me.followed.size(), 2u);
    EXPECT_EQ(me.followed[1], nullptr);
    EXPECT_EQ(Eval(L"GetParentID()"), L"str ");
    // Ids are compared with their case, and a group name is not an id, so all three searches fail.
    const Expectation undocking[] = {
        {L"Dock(\"\")", L"num 0"},
        {L"Dock(\"BOB\")", L"num 0"},
        {L"Dock(\"team\")", L"num 0"},
    };
    ExpectOutcomes(undocking);
    // Two calls from above and the three failed ones make five.
    EXPECT_EQ(me.followed.size(), 5u);
    EXPECT_EQ(me.followed.back(), nullptr);
}

TEST_F(EventFunctions, DockAloneUndocks) {
    // Without a registry the character list holds just the caller, which Dock skips.
    me.registry = nullptr;
    EXPECT_EQ(Eval(L"Dock(\"me\")"), L"num 0");
    ASSERT_EQ(me.followed.size(), 1u);
    EXPECT_EQ(me.followed[0], nullptr);
}

TEST_F(EventFunctions, DockArgumentErrors) {
    const Expectation cases[] = {
        {L"Dock()", L"num 0"},
        {L"Dock(\"bob\", 1)", L"呼び出された命令Dockが')'で閉じられていません。"},
        {L"GetParentID(1)", L"呼び出された命令GetParentIDが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
    // Dock() follows nothing, while the call with the surplus 1 had already docked to bob before
    // it failed.
    EXPECT_EQ(me.followed.size(), 1u);
}

TEST_F(EventFunctions, PostEventMakesARequestOfPriorityEight) {
    Run({L"number $n = 3"});
    // DRAG counts as 1 and NONE as 0, so DRAG + 1 asks for action 2. The action 1.9 is cut to 1,
    // the number 5 becomes the sound name "5", and $n is captured in the code as its value 3.
    Run({L"PostEvent(\"Walk\")", L"PostEvent(\"Drag\", DRAG)", L"PostEvent(\"Drop\", DRAG + 1, \"drop.wav\")",
         L"PostEvent(\"Code\", NONE, \"\", SetX($n))", L"PostEvent(\"Num\", 1.9, 5)"});
    // Stops the test on a wrong count, since the loop below uses the same index for the requests
    // and the five expected rows.
    ASSERT_EQ(me.requests.size(), 5u);
    const struct {
        const wchar_t* name;
        int action;
        const wchar_t* sound;
        const wchar_t* code;
    } expected[] = {
        {L"Walk", 0, L"", L""},
        {L"Drag", 1, L"", L""},
        {L"Drop", 2, L"drop.wav", L""},
        {L"Code", 0, L"", L"SetX ( 3.000000 )"},
        {L"Num", 1, L"5", L""},
    };
    for (std::size_t i = 0; i < me.requests.size(); ++i) {
        const Vorn::GameComponent::EventRequest& request = me.requests[i];
        EXPECT_EQ(request.name, expected[i].name) << i;
        EXPECT_EQ(request.priority, 8) << i;
        EXPECT_EQ(request.action, expected[i].action) << i;
        EXPECT_EQ(request.soundName, expected[i].sound) << i;
        EXPECT_EQ(Joined(request.code), expected[i].code) << i;
        EXPECT_EQ(request.docking, 0) << i;
        EXPECT_TRUE(request.popupMenuName.empty()) << i;
    }
    // Only the calling character gets them.
    EXPECT_TRUE(bob.requests.empty());
}

TEST_F(EventFunctions, PostEventConstantsLiveOnlyInTheActionArgument) {
    Run({L"number $a = 0"});
    // DRAG is no parameter outside the action.
    EXPECT_EQ(Eval(L"PostEvent(\"x\", DRAG, ToStr(DRAG))"), L"num 0");
    ASSERT_EQ(me.requests.size(), 1u);
    EXPECT_EQ(me.requests[0].action, 1);
    EXPECT_EQ(me.requests[0].soundName, L"");
    // A failing action expression leaves the scope chain as it was.
    ParamScope* before = engine.CurrentScope();
    EXPECT_NE(EvalError(L"PostEvent(\"x\", $missing)"), L"(none)");
    EXPECT_EQ(engine.CurrentScope(), before);
    // The failed call pushed nothing, so the request from the first call is still the only one.
    EXPECT_EQ(me.requests.size(), 1u);
}

TEST_F(EventFunctions, PostEventArgumentErrors) {
    const Expectation cases[] = {
        {L"PostEvent()", L"num 0"},
        {L"PostEvent(\"a\", 0, \"s\", 1, 2)", L"呼び出された命令PostEventが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
    // The five-argument call pushed its request before meeting the surplus.
    ASSERT_EQ(me.requests.size(), 1u);
    // The code is the fourth argument, 1; the surplus 2 was not taken into it.
    EXPECT_EQ(Joined(me.requests[0].code), L"1");
}

TEST_F(EventFunctions, GetFuncNameAndCreateBox) {
    me.funcName = L"Idle";
    const Expectation cases[] = {
        {L"GetFuncName()", L"str Idle"},
        {L"GetFuncName(1)", L"呼び出された命令GetFuncNameが')'で閉じられていません。"},
        {L"CreateBox()", L"num 0"},
        {L"CreateBox(1)", L"呼び出された命令CreateBoxが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}

TEST_F(EventFunctions, WithoutACharacterDefaultsAndNoArgumentIsRead) {
    // The lookup now answers null, so the built-ins have no character to act on. An empty list
    // still gives the default, but any argument is left unread and the closing bracket is found
    // missing.
    acting = nullptr;
    Run({L"number $n = 1"});
    const Expectation cases[] = {
        {L"PostCommand()", L"num 0"},
        {L"SetVariable()", L"num 0"},
        {L"GetParentID()", L"str "},
        {L"Dock()", L"num 0"},
        {L"PostEvent()", L"num 0"},
        {L"GetFuncName()", L"str "},
        {L"CreateBox()", L"num 0"},
        {L"PostCommand(\"ALL\", Show())", L"呼び出された命令PostCommandが')'で閉じられていません。"},
        {L"SetVariable(\"$n\", 5)", L"呼び出された命令SetVariableが')'で閉じられていません。"},
        {L"Dock(\"bob\")", L"呼び出された命令Dockが')'で閉じられていません。"},
        {L"PostEvent(\"a\")", L"呼び出された命令PostEventが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
    // The 5 was not assigned, as SetVariable does nothing without a character even though the
    // variable belongs to the engine.
    EXPECT_EQ(Variable(L"$n"), L"1");
    EXPECT_EQ(QueueSizes(), (Sizes{0, 0, 0, 0}));
    EXPECT_TRUE(me.followed.empty());
    EXPECT_TRUE(me.requests.empty());
}

// What a character that overrides nothing but its queue answers.
TEST_F(EventFunctions, TheCallersDefaultsAreThoseOfALoneCharacter) {
    class Plain : public BuiltinCaller {
    public:
        void QueueCommand(TokenList call) override { queue.push_back(std::move(call)); }
        std::vector<TokenList> queue;
    };
    Plain plain;
    EXPECT_EQ(plain.SavedValues(), nullptr);
    // A lone character lists itself, so code posted to ALL can still reach it.
    EXPECT_EQ(plain.Characters(), std::vector<BuiltinCaller*>{&plain});
    EXPECT_EQ(plain.ParentID(), L"");
    EXPECT_EQ(plain.CurrentFuncName(), L"");
    // These two have no result to compare; the test just needs them to return.
    plain.Follow(nullptr);
    plain.PushEventRequest(L"a", 8, 0, L"", {});
}
