/*
 * Checks how script expressions call built-in handlers: finding them by name, reading arguments,
 * nesting, and what has already run when a call fails. A handler gets just the engine and reads
 * its own arguments from the cursor, after which the engine expects the closing parenthesis. The
 * handlers here report through file-level variables, which the tests set beforehand or inspect
 * afterwards. Several tests evaluate one token list repeatedly, because a list must follow changed
 * variables, handlers and tokens each time.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinTable.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
// Number of TestCount calls since SetUp, and also the value the latest call gave. It shows whether
// an operand ran at all.
int callCount = 0;
// Input for TestInnerSetting and, below, TestInnerRun. Both are dereferenced without a check, so a
// test must point them at a living list before it evaluates such a call.
const TokenList* innerSetting = nullptr;
const std::vector<TokenList>* innerRun = nullptr;
// What the latest TestCapture call took; it stays readable even when the statement around the call
// raises afterwards.
TokenList captured;

Value* TestCount(ScriptEngine& engine) { return engine.MakeNumValue(++callCount); }

// Each argument becomes a plain double before the next is read, so the first value object is not
// needed any more when the second is made. An argument left out counts as 0: "TestAdd ( , 1 )"
// gives 1.
Value* TestAdd(ScriptEngine& engine) {
    double a = engine.Evaluate(true)->ToNumber();
    engine.ExpectArgumentSeparator(L"TestAdd");
    double b = engine.Evaluate(true)->ToNumber();
    return engine.MakeNumValue(a + b);
}

// A null result is allowed and reads as the empty value.
Value* TestNothing(ScriptEngine&) { return nullptr; }

// Evaluates its argument and gives it back.
Value* TestWrap(ScriptEngine& engine) { return engine.Evaluate(true); }

// Evaluates a setting of its own on the same engine, in the middle of the
// caller's statement.
Value* TestInnerSetting(ScriptEngine& engine) { return engine.EvaluateSetting(*innerSetting); }

// The fixed 1 lets the statement around the call show in its sum that it went on after the inner
// run.
Value* TestInnerRun(ScriptEngine& engine) {
    engine.RunStatements(*innerRun);
    return engine.MakeNumValue(1);
}

Value* TestCapture(ScriptEngine& engine) {
    captured = engine.CaptureArgumentTokens();
    return &EmptyValue;
}

std::vector<std::wstring> logged;
bool readArgument = true;

// Notes its argument's text; gives the number of notes so far.
Value* TestLog(ScriptEngine& engine) {
    // The argument is evaluated before the note is added, so in "TestLog ( TestLog ( 5 ) )" the
    // inner note comes first.
    logged.push_back(engine.Evaluate(true)->ToString());
    return engine.MakeNumValue(static_cast<double>(logged.size()));
}

// Evaluates its argument twice from the same place; gives the second.
Value* TestTwice(ScriptEngine& engine) {
    // The cursor is all that is put back; effects of the first reading stay, so a nested TestLog
    // notes its text twice.
    std::size_t start = engine.Cursor();
    engine.Evaluate(true);
    engine.SetCursor(start);
    return engine.Evaluate(true);
}

// Reads its argument only while readArgument is set, as the owner rule does
// while there is an owner; otherwise gives 0 at once.
Value* TestMaybe(ScriptEngine& engine) {
    // Returning early leaves the cursor on the argument. A call written with one then fails at the
    // check for ")", while "TestMaybe ( )" passes.
    if (!readArgument) return engine.MakeNumValue(0);
    return engine.MakeNumValue(engine.Evaluate(true)->ToNumber());
}

// One argument in which "," is the comma operator.
Value* TestComma(ScriptEngine& engine) { return engine.Evaluate(false); }

// Two texts; the first value is read only after the second is made.
Value* TestJoin(ScriptEngine& engine) {
    // Holds on to the first value while the second is evaluated, unlike TestAdd. Were the first
    // value's storage reused for the second, the joined text would come out wrong.
    Value* first = engine.Evaluate(true);
    engine.ExpectArgumentSeparator(L"TestJoin");
    Value* second = engine.Evaluate(true);
    return engine.MakeStrValue(first->ToString() + L"|" + second->ToString());
}

class Calls : public ScriptFixture {
protected:
    // The table of built-ins is not part of an engine, so one registration serves the whole suite.
    // A test that replaces a handler must put it back.
    static void SetUpTestSuite() {
        RegisterBuiltin(L"TestCount", TestCount);
        RegisterBuiltin(L"TestAdd", TestAdd);
        RegisterBuiltin(L"TestNothing", TestNothing);
        RegisterBuiltin(L"TestWrap", TestWrap);
        RegisterBuiltin(L"TestInnerSetting", TestInnerSetting);
        RegisterBuiltin(L"TestInnerRun", TestInnerRun);
        RegisterBuiltin(L"TestCapture", TestCapture);
        RegisterBuiltin(L"TestLog", TestLog);
        RegisterBuiltin(L"TestTwice", TestTwice);
        RegisterBuiltin(L"TestMaybe", TestMaybe);
        RegisterBuiltin(L"TestComma", TestComma);
        RegisterBuiltin(L"TestJoin", TestJoin);
    }
    // innerSetting, innerRun and captured are not reset here; a test that uses one fills it
    // itself.
    void SetUp() override {
        callCount = 0;
        logged.clear();
        readArgument = true;
    }
};
}  // namespace

TEST_F(Calls, NameTableLookUp) {
    EXPECT_NE(FindBuiltin(L"TestCount"), Builtins().end());
    // Names are matched with their case.
    EXPECT_EQ(FindBuiltin(L"testcount"), Builtins().end());
    EXPECT_EQ(Eval(L"TestCount ( ) + TestCount ( )"), L"num 3");
    // The arguments are 1 and 2 * 3, so the call gives 7 and the product 14.
    EXPECT_EQ(Eval(L"TestAdd ( 1 , 2 * 3 ) * 2"), L"num 14");
    EXPECT_EQ(Eval(L"TestAdd ( TestAdd ( 1 , 2 ) , TestAdd ( 3 , 4 ) )"), L"num 10");
    EXPECT_EQ(Eval(L"TestNothing ( )"), L"empty");
    EXPECT_EQ(Eval(L"TestAdd ( , 1 )"), L"num 1");
}

TEST_F(Calls, MalformedCalls) {
    // The message depends on who notices. A handler that reads too little leaves tokens before
    // ")", which the engine reports; "TestAdd ( 1 )" fails earlier, at the handler's own separator
    // check. In the last case the comma that ends the argument lies inside an open parenthesis, so
    // the bracket is reported instead of the call.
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

TEST_F(Calls, EveryOperandIsEvaluated) {
    // Neither the logical operators nor the conditional skip an operand: each of the three lines
    // runs TestCount once although its result does not matter, hence the count of 3. Scripts can
    // rely on those side effects.
    EXPECT_EQ(Eval(L"0 && TestCount ( )"), L"bool false");
    EXPECT_EQ(Eval(L"1 || TestCount ( )"), L"bool true");
    EXPECT_EQ(Eval(L"1 ? 5 : TestCount ( )"), L"num 5");
    EXPECT_EQ(callCount, 3);
}

TEST_F(Calls, NestedCallDepthIsBounded) {
    // Builds depth calls inside one another around a single 7.
    auto nested = [](int depth) {
        std::wstring text;
        for (int i = 0; i < depth; ++i) text += L"TestWrap ( ";
        text += L"7";
        for (int i = 0; i < depth; ++i) text += L" )";
        return text;
    };
    EXPECT_EQ(Eval(nested(ScriptEngine::MaxCallDepth)), L"num 7");
    // The limit itself is still allowed, one more raises. The depth must then be back at 0, or
    // later calls on the same engine would find less room.
    EXPECT_EQ(EvalError(nested(ScriptEngine::MaxCallDepth + 1)), L"許容量を超えた式があります。");
    EXPECT_EQ(engine.CallDepth(), 0);
    EXPECT_EQ(Eval(L"TestWrap ( 8 )"), L"num 8");
}

TEST_F(Calls, SelfEvaluatingBuiltinRaisesInsteadOfOverflowing) {
    const TokenList& self = Keep(L"TestInnerSetting ( )");
    // The list calls the handler that evaluates the same list again, so the depth limit is the
    // only thing that ends it.
    innerSetting = &self;
    EXPECT_EQ(EvalError(L"TestInnerSetting ( )"), L"許容量を超えた式があります。");
    EXPECT_EQ(engine.CallDepth(), 0);
}

TEST_F(Calls, NestedSettingGivesTheOuterStatementBackUnchanged) {
    Run({L"number $r", L"string $t"});
    innerSetting = &Keep(L"[ 100 + 200 ] * 1");
    // 3 + 300 + 12 makes 315. The inner setting has brackets and sums of its own while the outer 3
    // is still waiting, so it must neither use up nor overwrite the outer's half-done work.
    Run({L"$r = [ 1 + 2 ] + TestInnerSetting ( ) + [ 3 * 4 ]"});
    EXPECT_EQ(Variable(L"$r"), L"num 315");
    innerSetting = &Keep(L"\"x\" + \"y\"");
    Run({L"$t = \"a\" + \"b\" + TestInnerSetting ( ) + \"c\""});
    EXPECT_EQ(Variable(L"$t"), L"str abxyc");
}

TEST_F(Calls, NestedRunKeepsTheOuterLevelsAndReturnFlag) {
    // This run returns from inside an "if" it never closes, so it ends with an open level and its
    // return flag set. Neither may reach the run that called it.
    std::vector<TokenList> inner = {Words(L"if ( 0 )"), Words(L"else"), Words(L"return"), Words(L"endif"),
                                    Words(L"if ( 1 )")};
    innerRun = &inner;
    Run({L"number $x"});
    // 0 + 1 + 5 + 7 gives 13; a return flag leaking out would stop after the first addition.
    Run({L"if ( 1 )", L"$x += TestInnerRun ( )", L"$x += 5", L"endif", L"$x += 7"});
    EXPECT_EQ(Variable(L"$x"), L"num 13");
    // Two inner runs in one statement give 2, and the outer return then keeps "$x = 0" from
    // running.
    Run({L"if ( 0 )", L"else", L"$x = TestInnerRun ( ) + TestInnerRun ( )", L"return", L"endif", L"$x = 0"});
    EXPECT_EQ(Variable(L"$x"), L"num 2");
    EXPECT_TRUE(engine.IfLevels().empty());
}

TEST_F(Calls, CapturedCodeTakesTheVariablesValuesNow) {
    Run({L"number $n = 1.5", L"string $s = \"hi\"", L"bool $b = true"});
    // Capturing ends at the first comma outside nested parentheses, so the call is not closed
    // there and raises. The handler has stored its tokens by then: those from $n to the ")" of
    // Foo, 12 in all. Foo is no built-in, which does not matter as captured code is not run.
    EXPECT_EQ(EvalError(L"TestCapture ( $n + Foo ( 1 , $s , ( $b ) ) , ignored )"),
              L"呼び出された命令TestCaptureが')'で閉じられていません。");
    ASSERT_EQ(captured.size(), 12u);
    EXPECT_EQ(captured[0].kind, NUMBER);
    EXPECT_EQ(captured[0].number, 1.5);
    // A number's text is written with six decimals, whatever the script had.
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

TEST_F(Calls, CapturedCodeTakesTheValuesOfEachCall) {
    Run({L"number $n = 1", L"string $s = \"a\""});
    // The same list is captured three times. The second pass must give 20 and "abb", so values
    // from the first capture may not stick to the list.
    const TokenList& call = Keep(L"TestCapture ( $n + $s )");
    for (int pass = 1; pass <= 3; ++pass) {
        Run({L"$n = " + std::to_wstring(pass * 10), L"$s += \"b\""});
        EXPECT_EQ(Outcome(call), L"empty");
        ASSERT_EQ(captured.size(), 3u);
        EXPECT_EQ(captured[0].number, pass * 10);
        EXPECT_EQ(captured[2].text, L"a" + std::wstring(pass, L'b'));
    }
}

TEST_F(Calls, StringList) {
    // An empty text ends the list, so the "b" behind it is dropped. Numbers lose their fraction,
    // 1.5 becoming "1"; of two values without a comma the later counts, and ";" ends the reading.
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

TEST_F(Calls, CallsFollowTheTokenAndReplacedHandlers) {
    TokenList call = Words(L"TestCount ( )");
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"num 1");
    // The token is changed in place after the list has been evaluated, so a handler found earlier
    // may not be reused without looking at the name again.
    call[0].text = L"TestNothing";
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"empty");
    call[0].text = L"TestMissing";
    EXPECT_THROW(engine.EvaluateSetting(call), ScriptException);
    call[0].text = L"TestCount";
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"num 2");
    // Registering a known name replaces its handler, and the unchanged list must call the new one.
    RegisterBuiltin(L"TestCount", TestNothing);
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"empty");
    RegisterBuiltin(L"TestCount", TestCount);
    // The count goes on from 2 to 3, since the calls in between went to other handlers or to none.
    EXPECT_EQ(Describe(engine.EvaluateSetting(call)), L"num 3");
}

TEST_F(Calls, ArgumentsRunLeftToRightOnceEachTime) {
    // TestLog gives the running number of notes, so 1 + 2 makes 3. In the nested list the inner
    // calls give 1 and 2, their sum is noted third, and 3 * 10 makes 30.
    const TokenList& pair = Keep(L"TestAdd ( TestLog ( 1 ) , TestLog ( 2 ) )");
    const TokenList& nested = Keep(L"TestLog ( TestLog ( \"a\" ) + TestLog ( \"b\" ) ) * 10");
    for (int pass = 0; pass < 2; ++pass) {
        logged.clear();
        EXPECT_EQ(Outcome(pair), L"num 3");
        EXPECT_EQ(logged, (std::vector<std::wstring>{L"1", L"2"}));
        logged.clear();
        EXPECT_EQ(Outcome(nested), L"num 30");
        EXPECT_EQ(logged, (std::vector<std::wstring>{L"a", L"b", L"3"}));
    }
    logged.clear();
    EXPECT_EQ(Eval(L"TestTwice ( TestLog ( 5 ) )"), L"num 2");
    EXPECT_EQ(logged, (std::vector<std::wstring>{L"5", L"5"}));
}

TEST_F(Calls, WhatAHandlerReadsCanChangeBetweenRuns) {
    // With the argument read this is 1 + 7 * 2, or 15. Unread, the 7 stands where ")" is expected.
    // The same list must go from one outcome to the other and back.
    const TokenList& call = Keep(L"1 + TestMaybe ( 7 ) * 2");
    EXPECT_EQ(Outcome(call), L"num 15");
    readArgument = false;
    EXPECT_EQ(Outcome(call), L"呼び出された命令TestMaybeが')'で閉じられていません。");
    const TokenList& bare = Keep(L"TestMaybe ( ) + 1");
    EXPECT_EQ(Outcome(bare), L"num 1");
    readArgument = true;
    EXPECT_EQ(Outcome(call), L"num 15");
    EXPECT_EQ(Outcome(bare), L"num 1");
}

TEST_F(Calls, HandlersReadWithTheirOwnMode) {
    EXPECT_EQ(Eval(L"TestComma ( 1 , 2 )"), L"num 2");
    // The comma operator keeps the last value, 3, but still runs TestLog on the way.
    EXPECT_EQ(Eval(L"TestComma ( 1 , TestLog ( 2 ) , 3 ) + 1"), L"num 4");
    EXPECT_EQ(logged, (std::vector<std::wstring>{L"2"}));
}

TEST_F(Calls, EarlierArgumentsKeepTheirValues) {
    // The first join must give "abcdefghijkl1|mnopqrstuvwx2" and the second adds "3|y", the same
    // on each pass.
    const TokenList& join = Keep(L"TestJoin ( \"abcdefghijkl\" + 1 , \"mnopqrstuvwx\" + 2 ) + TestJoin ( 3 , \"y\" )");
    for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(Outcome(join), L"str abcdefghijkl1|mnopqrstuvwx23|y");
}

TEST_F(Calls, FailuresComeAfterWhatRanBefore) {
    EXPECT_EQ(EvalError(L"TestCount ( ) + $none"), L"変数'$none'が見つかりません。");
    EXPECT_EQ(callCount, 1);
    // The second TestCount runs before its missing ")" is noticed, so it is counted too: 3, not 2.
    EXPECT_EQ(EvalError(L"TestCount ( ) , TestCount ( 1 )"), L"呼び出された命令TestCountが')'で閉じられていません。");
    EXPECT_EQ(callCount, 3);
    // Both notes are made before 2 / 0 raises, because the operands are evaluated first.
    EXPECT_EQ(EvalError(L"TestLog ( 1 ) + TestLog ( 2 ) / 0"), L"0除算がされています。");
    EXPECT_EQ(logged, (std::vector<std::wstring>{L"1", L"2"}));
    // Nothing after a ";" runs, and nothing in a skipped branch.
    Run({L"TestCount ( ) ; TestCount ( )"});
    EXPECT_EQ(callCount, 4);
    // The elseif condition is the fifth call and true, its branch the sixth; the first branch and
    // the else add none.
    Run({L"if ( 0 )", L"TestCount ( )", L"elseif ( TestCount ( ) )", L"TestCount ( )", L"else", L"TestCount ( )", L"endif"});
    EXPECT_EQ(callCount, 6);
}
