/*
 * Checks built-ins that act on the character owning the script. CallerOf asks the installed lookup
 * for that character; the direct built-ins change it at once, while the Cmd forms work out their
 * arguments now and queue a call, which takes effect when RunQueue evaluates it. The lookup
 * returns the file-wide character pointer, which the fixture clears before each test, so a test
 * without a character leaves it null.
 */
#include "Source/Interpreter/BuiltinCaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {

// A character that keeps its queue and a shown flag; its queued commands run
// on its own engine when the test says the next frame has come.
class FakeCharacter : public BuiltinCaller {
public:
    void QueueCommand(TokenList call) override { queue.push_back(std::move(call)); }
    void RunQueue(ScriptEngine& engine) {
        std::vector<TokenList> now;
        // The queue is emptied before anything runs, so a command queued by one of these calls
        // waits for the next run and the list being walked does not change.
        now.swap(queue);
        for (const TokenList& call : now) engine.EvaluateSetting(call);
    }
    std::vector<TokenList> queue;
    bool shown = false;
    double x = 0;
};

FakeCharacter* character = nullptr;

BuiltinCaller* FindFake(const ScriptEngine&) { return character; }

// The cast is unchecked. It holds because FindFake returns nothing but a FakeCharacter, and
// callers must first have seen that CallerOf is not null.
FakeCharacter& Acting(ScriptEngine& engine) { return *static_cast<FakeCharacter*>(CallerOf(engine)); }

// Owner rule, then the no-argument rule; default number 0.
Value* TestShow(ScriptEngine& engine) {
    if (CallerOf(engine) == nullptr) return engine.MakeNumValue(0);
    Acting(engine).shown = true;
    return engine.MakeNumValue(0);
}
Value* TestHide(ScriptEngine& engine) {
    if (CallerOf(engine) == nullptr) return engine.MakeNumValue(0);
    Acting(engine).shown = false;
    return engine.MakeNumValue(0);
}
Value* TestSetX(ScriptEngine& engine) {
    // Returns before reading anything, so without a character TestSetX ( ) gives 0, but in
    // TestSetX ( 5 ) the 5 is still there when the engine looks for the closing bracket.
    if (CallerOf(engine) == nullptr) return engine.MakeNumValue(0);
    BuiltinArguments args(engine, L"TestSetX");
    // Empty brackets leave x as it was instead of setting it to 0.
    if (args.None()) return engine.MakeNumValue(0);
    Acting(engine).x = args.Number();
    return engine.MakeNumValue(0);
}
// With no argument kinds listed, the call is queued even for empty brackets. Where kinds are
// listed, as for TestSetXCmd, empty brackets queue nothing.
Value* TestShowCmd(ScriptEngine& engine) { return QueueDeferredCall(engine, L"TestShowCmd", L"TestShow"); }
Value* TestSetXCmd(ScriptEngine& engine) {
    return QueueDeferredCall(engine, L"TestSetXCmd", L"TestSetX", {QueuedArgument::Number});
}
Value* TestPairCmd(ScriptEngine& engine) {
    // The first name appears in errors and the second in the queued call. The kinds convert each
    // value, so the text "2.5" is queued as the number 2.5.
    return QueueDeferredCall(engine, L"TestPairCmd", L"TestPair", {QueuedArgument::Text, QueuedArgument::Number});
}
// A text-layer built-in: nothing outside a Text line.
Value* TestLayerFont(ScriptEngine& engine) {
    if (!InTextLine(engine)) return &EmptyValue;
    return engine.MakeNumValue(1);
}

class Caller : public ScriptFixture {
protected:
    static void SetUpTestSuite() {
        RegisterBuiltin(L"TestShow", TestShow);
        RegisterBuiltin(L"TestHide", TestHide);
        RegisterBuiltin(L"TestSetX", TestSetX);
        RegisterBuiltin(L"TestShowCmd", TestShowCmd);
        RegisterBuiltin(L"TestSetXCmd", TestSetXCmd);
        RegisterBuiltin(L"TestPairCmd", TestPairCmd);
        RegisterBuiltin(L"TestLayerFont", TestLayerFont);
    }
    void SetUp() override {
        character = nullptr;
        SetCallerLookup(FindFake);
    }
    void TearDown() override {
        // Takes the lookup out and clears the pointer, because fake is destroyed with the fixture.
        SetCallerLookup(nullptr);
        character = nullptr;
    }
    FakeCharacter fake;
};
}  // namespace

TEST_F(Caller, WithoutACharacterOwnerFunctionsReadNothing) {
    EXPECT_EQ(CallerOf(engine), nullptr);
    EXPECT_EQ(Eval(L"TestSetX ( )"), L"num 0");
    EXPECT_EQ(EvalError(L"TestSetX ( 5 )"), L"呼び出された命令TestSetXが')'で閉じられていません。");
    EXPECT_EQ(Eval(L"TestSetXCmd ( )"), L"num 0");
    EXPECT_EQ(EvalError(L"TestSetXCmd ( 5 )"), L"呼び出された命令TestSetXCmdが')'で閉じられていません。");
    EXPECT_EQ(EvalError(L"TestShowCmd ( 1 )"), L"呼び出された命令TestShowCmdが')'で閉じられていません。");
}

TEST_F(Caller, TheDefaultLookupFindsNoCharacter) {
    // Null brings back the default lookup, so the character set on the next line is not found.
    SetCallerLookup(nullptr);
    character = &fake;
    EXPECT_EQ(CallerOf(engine), nullptr);
}

TEST_F(Caller, OwnerFunctionsActOnTheCharacter) {
    character = &fake;
    EXPECT_EQ(Eval(L"TestSetX ( 5 )"), L"num 0");
    EXPECT_EQ(fake.x, 5);
    EXPECT_EQ(Eval(L"TestSetX ( )"), L"num 0");
    EXPECT_EQ(fake.x, 5);
}

TEST_F(Caller, CmdFormsTakeEffectNextFrameWithTodaysValues) {
    character = &fake;
    Run({L"number $x = 7"});
    // Both calls stand in one statement, yet only the hiding happens now. The queued show comes
    // later and wins once the queue runs.
    Run({L"TestShowCmd ( ) + TestHide ( )"});
    EXPECT_FALSE(fake.shown);
    // The argument is worked out at once as 7 * 2 = 14, so setting $x to 1 afterwards does not
    // change it. The direct call makes x 1 until the queue runs and sets 14.
    Run({L"TestSetXCmd ( $x * 2 )", L"$x = 1", L"TestSetX ( $x )"});
    EXPECT_EQ(fake.x, 1);
    ASSERT_EQ(fake.queue.size(), 2u);
    // Token 2 is the argument, after the name and the opening bracket.
    EXPECT_EQ(fake.queue[1][2].text, L"14.000000");
    fake.RunQueue(engine);
    EXPECT_TRUE(fake.shown);
    EXPECT_EQ(fake.x, 14);
    EXPECT_TRUE(fake.queue.empty());
}

TEST_F(Caller, CmdFormsQueueNothingWithoutArguments) {
    character = &fake;
    EXPECT_EQ(Eval(L"TestSetXCmd ( )"), L"num 0");
    EXPECT_TRUE(fake.queue.empty());
    EXPECT_EQ(Eval(L"TestShowCmd ( )"), L"num 0");
    EXPECT_EQ(fake.queue.size(), 1u);
    // A missing argument fails before anything is queued, so the queue still holds one call here
    // and the next statement brings it to two.
    EXPECT_EQ(EvalError(L"TestPairCmd ( \"#bal00\" )"), L"呼び出された命令TestPairCmdの記述が不正です。");
    // A surplus argument is met after the command was queued, and what a
    // failing statement already did stays done.
    EXPECT_EQ(EvalError(L"TestSetXCmd ( 1 , 2 )"), L"呼び出された命令TestSetXCmdが')'で閉じられていません。");
    EXPECT_EQ(fake.queue.size(), 2u);
    EXPECT_EQ(Eval(L"TestPairCmd ( \"#bal\" + 1 , \"2.5\" )"), L"num 0");
    ASSERT_EQ(fake.queue.size(), 3u);
    const TokenList& pair = fake.queue[2];
    // The queued call is TestPair ( "#bal1" , 2.5 ), six tokens with the brackets and the comma.
    // The joined text is already worked out, with the number 1 added without decimals.
    ASSERT_EQ(pair.size(), 6u);
    EXPECT_EQ(pair[0].text, L"TestPair");
    EXPECT_EQ(pair[2].kind, STRING);
    EXPECT_EQ(pair[2].text, L"#bal1");
    EXPECT_EQ(pair[4].kind, NUMBER);
    EXPECT_EQ(pair[4].number, 2.5);
}

TEST_F(Caller, TextLayerFunctionsDoNothingOutsideATextLine) {
    EXPECT_FALSE(InTextLine(engine));
    EXPECT_EQ(Eval(L"TestLayerFont ( )"), L"empty");
    // The built-in returns without reading its argument, so the 12 is met where the bracket should
    // close.
    EXPECT_EQ(EvalError(L"TestLayerFont ( 12 )"), L"呼び出された命令TestLayerFontが')'で閉じられていません。");
}
