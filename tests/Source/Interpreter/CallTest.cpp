/*
 * Registers small handlers under script names, then evaluates word text through the fixture's
 * engine to see how calls are looked up, fed arguments, nested and closed. A handler receives only
 * the engine: it pulls arguments by evaluating from the current cursor, and the closing
 * parenthesis is checked after it returns. Handlers and tests talk through the file-level
 * variables, so a test has to set innerSetting or innerRun before evaluating a call that uses
 * them.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinTable.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
int callCount = 0;
const TokenList* innerSetting = nullptr;
const std::vector<TokenList>* innerRun = nullptr;
// Assigned before the call's closing parenthesis is checked, so the tokens can still be read when
// that call goes on to raise.
TokenList captured;

Value* TestCount(ScriptEngine& engine) { return engine.MakeNumValue(++callCount); }

// Evaluate(true) stops at a top-level comma and ExpectArgumentSeparator then requires it. With a
// single argument the cursor is already at the closing parenthesis, so the separator step raises.
// An argument left empty counts as 0.
Value* TestAdd(ScriptEngine& engine) {
    double a = engine.Evaluate(true)->ToNumber();
    engine.ExpectArgumentSeparator(L"TestAdd");
    double b = engine.Evaluate(true)->ToNumber();
    return engine.MakeNumValue(a + b);
}

// A null result is legal for a handler; the caller sees it as the empty value.
Value* TestNothing(ScriptEngine&) { return nullptr; }

// Evaluates its argument and gives it back.
Value* TestWrap(ScriptEngine& engine) { return engine.Evaluate(true); }

// Evaluates a setting of its own on the same engine, in the middle of the
// caller's statement.
Value* TestInnerSetting(ScriptEngine& engine) { return engine.EvaluateSetting(*innerSetting); }

// Returns 1 so the calling statement can add up how many nested runs came back to it.
Value* TestInnerRun(ScriptEngine& engine) {
    engine.RunStatements(*innerRun);
    return engine.MakeNumValue(1);
}

Value* TestCapture(ScriptEngine& engine) {
    captured = engine.CaptureArgumentTokens();
    return &EmptyValue;
}

class Calls : public ScriptFixture {
protected:
    // Runs once for the whole suite, so a test that replaces one of these handlers has to put it
    // back.
    static void SetUpTestSuite() {
        RegisterBuiltin(L"TestCount", TestCount);
        RegisterBuiltin(L"TestAdd", TestAdd);
        RegisterBuiltin(L"TestNothing", TestNothing);
        RegisterBuiltin(L"TestWrap", TestWrap);
        RegisterBuiltin(L"TestInnerSetting", TestInnerSetting);
        RegisterBuiltin(L"TestInnerRun", TestInnerRun);
        RegisterBuiltin(L"TestCapture", TestCapture);
    }
    // TestCount returns the running count, so expected numbers hold only if each test starts from
    // zero.
    void SetUp() override { callCount = 0; }
};
}  // namespace

TEST_F(Calls, NameTableLookUp) {
    EXPECT_NE(FindBuiltin(L"TestCount"), Builtins().end());
    EXPECT_EQ(FindBuiltin(L"testcount"), Builtins().end());
    // The calls return 1 and then 2, giving 3.
    EXPECT_EQ(Eval(L"TestCount ( ) + TestCount ( )"), L"num 3");
    EXPECT_EQ(Eval(L"TestAdd ( 1 , 2 * 3 ) * 2"), L"num 14");
    EXPECT_EQ(Eval(L"TestAdd ( TestAdd ( 1 , 2 ) , TestAdd ( 3 , 4 ) )"), L"num 10");
    EXPECT_EQ(Eval(L"TestNothing ( )"), L"empty");
    // The missing first argument adds 0.
    EXPECT_EQ(Eval(L"TestAdd ( , 1 )"), L"num 1");
}

// The message depends on the step that fails: an unknown name, including one in the wrong case, a
// handler missing its separator, or tokens left before the closing parenthesis. In TestAdd ( 1 , 2
// , 3 ) the handler stops at the second comma, which is not a parenthesis. In the last case the
// comma ends the argument while its own bracket is still open.
TEST_F(Calls, MalformedCalls) {
    struct Case {
        const wchar_t* expression;
        const wchar_t* message;
    } cases[] = {
        {L"Foo ( 1 )", L"存在しない命令Fooが呼び出されています。"},
        {L"testcount ( )", L"存在しない命令testcountが呼び出されています。"},
        {L"TestCount ( 1 )", L"呼び出された命令TestCountが')'で閉じられていません。"},
        {L"TestCount (", L"呼び出された命令TestCountが')'で閉じられていません。"},
        {L"TestAdd ( 1 , 2 , 3 )", L"呼び出された命令TestAddが')'で閉じられていません。"},
        {L"TestAdd ( 1 )", L"呼び出された命令TestAddの記述が不正です。"},
        {L"TestAdd ( ( 1 , 2 ) , 3 )", L" ')' が閉じられていません。"},
    };
    for (const Case& c : cases) EXPECT_EQ(EvalError(c.expression), c.message) << testing::PrintToString(std::wstring(c.expression));
}

// Logical and conditional operators do not short-circuit: the side that cannot affect the result
// is still called, so the count reaches 3. Scripts can therefore rely on the side effects of such
// calls.
TEST_F(Calls, EveryOperandIsEvaluated) {
    EXPECT_EQ(Eval(L"0 && TestCount ( )"), L"bool false");
    EXPECT_EQ(Eval(L"1 || TestCount ( )"), L"bool true");
    EXPECT_EQ(Eval(L"1 ? 5 : TestCount ( )"), L"num 5");
    EXPECT_EQ(callCount, 3);
}

TEST_F(Calls, NestedCallDepthIsBounded) {
    // Depth 2 gives "TestWrap ( TestWrap ( 7 ) )".
    auto nested = [](int depth) {
        std::wstring text;
        for (int i = 0; i < depth; ++i) text += L"TestWrap ( ";
        text += L"7";
        for (int i = 0; i < depth; ++i) text += L" )";
        return text;
    };
    EXPECT_EQ(Eval(nested(ScriptEngine::MaxCallDepth)), L"num 7");
    EXPECT_EQ(EvalError(nested(ScriptEngine::MaxCallDepth + 1)), L"許容量を超えた式があります。");
    // The depth has to unwind when the error is thrown, or later calls on the same engine would
    // start with less room.
    EXPECT_EQ(engine.CallDepth(), 0);
    EXPECT_EQ(Eval(L"TestWrap ( 8 )"), L"num 8");
}

TEST_F(Calls, SelfEvaluatingBuiltinRaisesInsteadOfOverflowing) {
    // The kept list calls the handler that evaluates that same list, so only the depth limit ends
    // the recursion.
    const TokenList& self = Keep(L"TestInnerSetting ( )");
    innerSetting = &self;
    EXPECT_EQ(EvalError(L"TestInnerSetting ( )"), L"許容量を超えた式があります。");
    EXPECT_EQ(engine.CallDepth(), 0);
}

// The inner evaluation shares the engine with a half-finished outer one, so operands and results
// already pending must survive it. Here 3 + 300 + 12 gives 315, and the string case does the same
// with text still being joined.
TEST_F(Calls, NestedSettingGivesTheOuterStatementBackUnchanged) {
    Run({L"number $r", L"string $t"});
    innerSetting = &Keep(L"[ 100 + 200 ] * 1");
    Run({L"$r = [ 1 + 2 ] + TestInnerSetting ( ) + [ 3 * 4 ]"});
    EXPECT_EQ(Variable(L"$r"), L"num 315");
    innerSetting = &Keep(L"\"x\" + \"y\"");
    Run({L"$t = \"a\" + \"b\" + TestInnerSetting ( ) + \"c\""});
    EXPECT_EQ(Variable(L"$t"), L"str abxyc");
}

TEST_F(Calls, NestedRunKeepsTheOuterLevelsAndReturnFlag) {
    // The inner run stops at its return with an if still open and does not reach the endif.
    // Neither that open level nor the return may leak into the caller.
    std::vector<TokenList> inner = {Words(L"if ( 0 )"), Words(L"else"), Words(L"return"), Words(L"endif"),
                                    Words(L"if ( 1 )")};
    innerRun = &inner;
    Run({L"number $x"});
    // The additions are 1 from the nested run, then 5, then 7, making 13. A leaked return flag
    // would stop at 1.
    Run({L"if ( 1 )", L"$x += TestInnerRun ( )", L"$x += 5", L"endif", L"$x += 7"});
    EXPECT_EQ(Variable(L"$x"), L"num 13");
    // Both nested runs finish, giving 2, and then the outer return skips the final assignment of
    // 0.
    Run({L"if ( 0 )", L"else", L"$x = TestInnerRun ( ) + TestInnerRun ( )", L"return", L"endif", L"$x = 0"});
    EXPECT_EQ(Variable(L"$x"), L"num 2");
    EXPECT_TRUE(engine.IfLevels().empty());
}

TEST_F(Calls, CapturedCodeTakesTheVariablesValuesNow) {
    Run({L"number $n = 1.5", L"string $s = \"hi\"", L"bool $b = true"});
    // Capturing ends at the first comma outside inner parentheses, so the commas of Foo are kept
    // and 12 tokens remain. Foo is unregistered but raises nothing, because captured tokens are
    // copied and not evaluated. The error comes from ", ignored", which TestCapture leaves unread.
    EXPECT_EQ(EvalError(L"TestCapture ( $n + Foo ( 1 , $s , ( $b ) ) , ignored )"),
              L"呼び出された命令TestCaptureが')'で閉じられていません。");
    ASSERT_EQ(captured.size(), 12u);
    EXPECT_EQ(captured[0].kind, NUMBER);
    EXPECT_EQ(captured[0].number, 1.5);
    EXPECT_EQ(captured[0].text, L"1.500000");
    EXPECT_EQ(captured[2].text, L"Foo");
    EXPECT_EQ(captured[6].kind, STRING);
    EXPECT_EQ(captured[6].text, L"hi");
    EXPECT_EQ(captured[9].kind, KEYWORD_TRUE);
    EXPECT_EQ(captured[9].text, L"true");
    EXPECT_EQ(captured[11].kind, SEP_CLOSE_PAREN);

    EXPECT_EQ(Eval(L"TestCapture ( 1 + 2 )"), L"empty");
    EXPECT_EQ(captured.size(), 3u);
    EXPECT_EQ(Eval(L"TestCapture ( )"), L"empty");
    EXPECT_TRUE(captured.empty());
    EXPECT_EQ(EvalError(L"TestCapture ( $none )"), L"変数'$none'が見つかりません。");
    // A record-reference variable becomes the invalid token.
    engine.Variables().Declare(L"$f", FuncObjectType);
    Eval(L"TestCapture ( $f )");
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].kind, INVALID);
}

// Each comma-separated item is evaluated and converted to text, so 1.5 becomes "1" and the call
// becomes "3". Two values with no operator between them leave the later one, and a semicolon ends
// the list.
TEST_F(Calls, StringList) {
    struct Case {
        const wchar_t* words;
        std::vector<std::wstring> texts;
    } cases[] = {
        {L"\"a\" , \"\" , \"b\"", {L"a"}},
        {L"\"a\" , 1.5 , true , TestAdd ( 1 , 2 )", {L"a", L"1", L"true", L"3"}},
        {L"", {}},
        {L"\"a\" \"b\" , \"c\"", {L"b", L"c"}},
        {L"\"a\" ; \"b\"", {L"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine.EvaluateStringList(Keep(c.words)), c.texts) << testing::PrintToString(std::wstring(c.words));
}

// The name is looked up afresh on each evaluation, so editing the token or re-registering the name
// takes effect at once. The count goes 1, 2, 3 because the calls in between do not reach
// TestCount.
TEST_F(Calls, CallsFollowTheTokenAndReplacedHandlers) {
    TokenList call = Words(L"TestCount ( )");
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"num 1");
    call[0].text = L"TestNothing";
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"empty");
    call[0].text = L"TestMissing";
    EXPECT_THROW(engine.EvaluateSetting(call), ScriptException);
    call[0].text = L"TestCount";
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"num 2");
    RegisterBuiltin(L"TestCount", TestNothing);
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"empty");
    // Restores the handler for the other tests, which share the table.
    RegisterBuiltin(L"TestCount", TestCount);
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"num 3");
}
