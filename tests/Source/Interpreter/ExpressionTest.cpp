/*
 * Evaluates word text and compares the described value, or the error message, with the expected
 * one. It covers operator order, assignment, where an expression stops, malformed input and names
 * resolved through parameter scopes. Most cases go through the fixture's Eval; those that examine
 * the cursor or the comma flag set the statement and cursor themselves and call Evaluate directly.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "Source/Interpreter/ParamScope.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
struct ExpressionCase {
    const wchar_t* expression;
    const wchar_t* result;
};

class Expressions : public ScriptFixture {
protected:
    // Both variables start at 0, which a later test relies on to show that an assignment was not
    // reached.
    void SetUp() override { Run({L"number $a", L"number $b"}); }
    // A thrown message takes the place of the result, so one table can mix values and errors, and
    // a failing row does not stop the rows after it.
    void Check(const ExpressionCase* cases, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            std::wstring got;
            try {
                got = Eval(cases[i].expression);
            } catch (const ScriptException& error) {
                got = error.Message();
            }
            EXPECT_EQ(got, cases[i].result) << testing::PrintToString(std::wstring(cases[i].expression));
        }
    }
};
}  // namespace

TEST_F(Expressions, PrecedenceAndGrouping) {
    // Equal operators group to the left, so 8 / 2 / 2 is 2, while a conditional nests in its third
    // part. In 1 | 2 ^ 3 & 1 the steps are 3 & 1 = 1, 2 ^ 1 = 3 and 1 | 3 = 3. Values separated by
    // a comma, or by nothing, leave the last one.
    const ExpressionCase cases[] = {
        {L"1 + 2 * 3", L"num 7"},
        {L"( 1 + 2 ) * 3", L"num 9"},
        {L"[ 1 + 2 ] * 3", L"num 9"},
        {L"[ ( 1 + 2 ) * [ 3 ] ]", L"num 9"},
        {L"2 - 1 - 1", L"num 0"},
        {L"8 / 2 / 2", L"num 2"},
        {L"1 < 2 == 1", L"bool true"},
        {L"1 ? 2 : 3", L"num 2"},
        {L"0 ? 2 : 0 ? 4 : 5", L"num 5"},
        {L"0 ? 2 : 1 ? 4 : 5", L"num 4"},
        {L"1 + 1 ? 10 : 20", L"num 10"},
        {L"1 || 0 && 0", L"bool true"},
        {L"1 | 2 ^ 3 & 1", L"num 3"},
        {L"UNARY_MINUS 2 * 3", L"num -6"},
        {L"2 * UNARY_MINUS 3", L"num -6"},
        {L"! 0 == 1", L"bool true"},
        {L"! 0 + 1", L"不正な値が設定されています。"},
        {L"1 , 2", L"num 2"},
        {L"1 2", L"num 2"},
        {L"( 1 , 2 )", L"num 2"},
    };
    Check(cases, std::size(cases));
}

TEST_F(Expressions, AssignmentsGroupToTheRight) {
    EXPECT_EQ(Eval(L"$a = $b = 3"), L"num 3");
    EXPECT_EQ(Variable(L"$a"), L"num 3");
    EXPECT_EQ(Variable(L"$b"), L"num 3");
    // The right side runs first: $b becomes 3 * 2 = 6, then $a becomes 3 + 6 = 9.
    EXPECT_EQ(Eval(L"$a += $b *= 2"), L"num 9");
    EXPECT_EQ(Variable(L"$b"), L"num 6");
    EXPECT_EQ(Eval(L"$a = 1 , $b = 2"), L"num 2");
    EXPECT_EQ(Variable(L"$a"), L"num 1");
    EXPECT_EQ(Variable(L"$b"), L"num 2");
}

TEST_F(Expressions, EndsAtTheFirstTokenThatEndsIt) {
    EXPECT_EQ(Eval(L"$a = 1 ; $b = 5"), L"num 1");
    EXPECT_EQ(Variable(L"$b"), L"num 0");
    const TokenList& tokens = Keep(L"1 + 2 ) + 5");
    engine.SetStatement(&tokens);
    engine.SetCursor(0);
    EXPECT_EQ(Describe(engine.Evaluate(false)), L"num 3");
    // The unmatched closing parenthesis is token 3. The cursor rests on it and not past it, so a
    // caller can inspect what ended the expression.
    EXPECT_EQ(engine.Cursor(), 3u);
    const TokenList& list = Keep(L"1 + 2 , 5");
    engine.SetStatement(&list);
    engine.SetCursor(0);
    EXPECT_EQ(Describe(engine.Evaluate(true)), L"num 3");
    EXPECT_EQ(engine.CurrentTokenKind(), SEP_COMMA);
}

TEST_F(Expressions, MalformedExpressions) {
    // A bracket error names the closer that the open bracket needed, whatever token was found in
    // its place.
    const ExpressionCase cases[] = {
        {L"( 1 + 2", L" ')' が閉じられていません。"},
        {L"[ 1 + 2", L" ']' が閉じられていません。"},
        {L"( 1 + 2 ]", L" ')' が閉じられていません。"},
        {L"[ 1 + 2 )", L" ']' が閉じられていません。"},
        {L"( 1 ; 2 )", L" ')' が閉じられていません。"},
        {L"( 1 if", L" ')' が閉じられていません。"},
        {L"$x + 1", L"変数'$x'が見つかりません。"},
        {L"? 2", L"不正な値が設定されています。"},
        {L"+", L"不正な値が設定されています。"},
        {L"1 ? 2", L"num 2"},  // the bottom EmptyValue counts as the third value
        {L"* 2", L"不正な演算が行われました。"},
    };
    Check(cases, std::size(cases));
}

// With the comma flag set, a comma ends the expression even inside parentheses, leaving the
// bracket open. Without the flag the same text evaluates to 2.
TEST_F(Expressions, StopAtCommaInsideParenthesesIsAnOpenBracket) {
    const TokenList& tokens = Keep(L"( 1 , 2 )");
    engine.SetStatement(&tokens);
    engine.SetCursor(0);
    try {
        engine.Evaluate(true);
        FAIL();
    } catch (const ScriptException& error) {
        EXPECT_EQ(error.Message(), L" ')' が閉じられていません。");
    }
}

// Brackets are not held to the call depth limit, so 5000 levels must not cost native stack frames.
TEST_F(Expressions, DeepBracketsNeedNoRecursion) {
    std::wstring open, close;
    for (int i = 0; i < 5000; ++i) {
        open += L"( ";
        close += L" )";
    }
    EXPECT_EQ(Eval(open + L"1 + 1" + close), L"num 2");
}

TEST_F(Expressions, ParametersFromTheScopeChain) {
    ParamScope global(L"global");
    ParamScope obj(L"obj");
    ParamScope box(L"box");
    obj.AddChild(&box);
    global.SetNumber(L"Width", 640);
    global.SetNumber(L"MouseX", 100);
    global.SetString(L"Name", L"moth");
    box.SetNumber(L"X", 30);
    box.SetString(L"Title", L"lamp");
    // Hides the global Width of 640, so the first case is 100 - 30 + 40 / 2 = 90. A dotted name is
    // looked up only in the scope it names, which is why obj . MouseX fails although plain MouseX
    // is found.
    obj.SetNumber(L"Width", 40);
    // The entry exists, but an identifier token is not usable as a value, so it is refused like a
    // missing name.
    obj.Set(L"Odd", Token(IDENTIFIER, L"walk", 0.0));
    engine.PushScope(global);
    engine.PushScope(obj);

    const ExpressionCase cases[] = {
        {L"MouseX - obj . box . X + Width / 2", L"num 90"},
        {L"global . Width", L"num 640"},
        {L"box . Title + Name", L"str lampmoth"},
        {L"obj . box . Title", L"str lamp"},
        {L"Odd", L"不正な値 'Odd' が設定されています。"},
        {L"Missing", L"不正な値 'Missing' が設定されています。"},
        {L"obj . MouseX", L"不正な値 'MouseX' が設定されています。"},
        {L"nowhere . X", L"不正な値 'nowhere' が設定されています。"},
        {L"obj . nobox . X", L"不正な値 'nobox' が設定されています。"},
        {L"obj . 5", L"不正な値 '5' が設定されています。"},
        {L"obj . box . Missing", L"不正な値 'Missing' が設定されています。"},
    };
    Check(cases, std::size(cases));
    // The scopes are locals while the engine belongs to the fixture, so both are unlinked before
    // they are destroyed.
    engine.PopScope();
    engine.PopScope();
    EXPECT_EQ(engine.CurrentScope(), nullptr);
    EXPECT_EQ(EvalError(L"obj . X"), L"不正な値 'obj' が設定されています。");
}

TEST_F(Expressions, ParameterValuesAreReadOnly) {
    ParamScope global(L"global");
    global.SetNumber(L"Width", 640);
    engine.PushScope(global);
    // The name has already become its value when the assignment is tried, so the message shows 640
    // and the stored parameter stays as it was.
    EXPECT_EQ(EvalError(L"Width = 1"), L"'640'には代入できません。");
    EXPECT_EQ(global.Find(L"Width").number, 640);
    engine.PopScope();
}
