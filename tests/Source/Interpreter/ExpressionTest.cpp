/*
 * Pins down what expressions evaluate to: precedence, grouping, assignment, error messages, and
 * names read from parameter scopes. Most tests run a table of expressions through Check, which
 * evaluates each twice on one list, since a second evaluation must not differ from the first. The
 * rest drive the engine by hand, setting the statement and cursor before evaluating, or change
 * tokens and scopes between evaluations of the same list. Variables $a and $b are declared afresh
 * for every test.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "Source/Interpreter/ParamScope.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
// result is either a described value such as "num 7" or the text of an error message; Outcome
// gives both in the same form, so one table can mix them.
struct ExpressionCase {
    const wchar_t* expression;
    const wchar_t* result;
};

class Expressions : public ScriptFixture {
protected:
    // Both start at 0, which tests count on when they read one before assigning it.
    void SetUp() override { Run({L"number $a", L"number $b"}); }
    // Each expression twice on the same list: a list evaluated again must
    // mean what it meant the first time.
    void Check(const ExpressionCase* cases, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            // Taken once outside the pass loop, so both passes evaluate the very same list object
            // rather than two equal ones.
            const TokenList& list = Keep(cases[i].expression);
            for (int pass = 0; pass < 2; ++pass)
                EXPECT_EQ(Outcome(list), cases[i].result)
                    << testing::PrintToString(std::wstring(cases[i].expression)) << " pass " << pass;
        }
    }
};

// Raised when an operand has the wrong type or is missing, such as a bool in a sum.
const wchar_t* const BadValue = L"不正な値が設定されています。";
// Raised when an operator finds no usable value to work on, as in "1 +".
const wchar_t* const BadOperation = L"不正な演算が行われました。";
}  // namespace

TEST_F(Expressions, PrecedenceAndGrouping) {
    // "1 | 2 ^ 3 & 1" shows the order of the bit operators: 3 & 1 is 1, 2 ^ 1 is 3, 1 | 3 is 3. "!
    // 0 + 1" fails because "!" is applied first and gives a bool, which cannot be added. Two
    // values side by side are no error; the last one counts.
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

TEST_F(Expressions, AssociativityAndPrecedenceCorners) {
    // "*", "/" and "%" share one level and go from the left: 2 * 3 % 4 is 6 % 4, or 2, and 7 % 4 *
    // 2 is 3 * 2, or 6. Comparison binds tighter than "&": "1 & 3 == 3" gives a number, where ( 1
    // & 3 ) == 3 would give a bool.
    const ExpressionCase cases[] = {
        {L"8 - 2 - 1", L"num 5"},
        {L"12 / 2 * 3", L"num 18"},
        {L"2 * 3 % 4", L"num 2"},
        {L"7 % 4 * 2", L"num 6"},
        {L"1 - 2 + 3", L"num 2"},
        {L"1 + 2 * 3 - 4 / 2", L"num 5"},
        {L"2 * [ 3 + 4 ] - ( 1 )", L"num 13"},
        {L"1 == 1 == 1", L"bool true"},
        {L"3 > 2 > 1", BadValue},  // true > 1
        {L"1 & 3 == 3", L"num 1"},
        {L"1 | 2 & 3", L"num 3"},
        {L"6 ^ 3 | 1", L"num 5"},
        {L"0 && 1 || 1", L"bool true"},
        {L"1 || 0 ? 5 : 6", L"num 5"},
        {L"1 ? 2 : 3 + 4", L"num 2"},
        {L"0 ? 2 : 3 + 4", L"num 7"},
        {L"1 ? 2 : 3 ? 4 : 5", L"num 2"},
        // Every ":" waits until the end, so an inner conditional takes the
        // outer one's last value.
        {L"0 ? 1 ? 2 : 3 : 4", L"num 3"},
        {L"1 ? 2 , 3 : 4", L"num 4"},
        {L"1 : 2", L"num 2"},
        {L"UNARY_MINUS UNARY_MINUS UNARY_MINUS 2", L"num -2"},
        {L"! ! 5", L"bool true"},
        {L"~ ~ 5", L"num 5"},
        {L"! UNARY_MINUS 0", L"bool true"},
        {L"UNARY_MINUS ! 0", BadValue},
        {L"2 + UNARY_MINUS 3 * 4", L"num -10"},
        {L"UNARY_MINUS 2 * UNARY_MINUS 3", L"num 6"},
        {L"1 , 2 + 3", L"num 5"},
        {L"1 2 + 3", L"num 5"},
        {L"1 + 2 3", L"num 5"},
        {L"( )", L"empty"},
        {L"( ) + 1", BadOperation},
        {L")", L"empty"},
        {L"1 +", BadOperation},
        {L"( [ 1 + 2 ) ]", L" ']' が閉じられていません。"},
    };
    Check(cases, std::size(cases));
}

TEST_F(Expressions, AssignmentCorners) {
    // From 0 and 0, $b becomes 2 and $a takes that value. The next line lowers $b to 1 first and
    // then takes 1 from $a.
    EXPECT_EQ(Eval(L"$a = $b += 2"), L"num 2");
    EXPECT_EQ(Variable(L"$a"), L"num 2");
    EXPECT_EQ(Eval(L"$a -= $b -= 1"), L"num 1");
    EXPECT_EQ(Variable(L"$b"), L"num 1");
    // The sum is made before the assignment and is no variable.
    EXPECT_EQ(EvalError(L"$a = 1 + $b = 2"), L"'2'には代入できません。");
    // The refused assignment changed neither variable.
    EXPECT_EQ(Variable(L"$a"), L"num 1");
    EXPECT_EQ(Variable(L"$b"), L"num 1");
    // The message quotes the value of the target, here 1. Unary plus gives a new value, so the
    // variable itself is out of reach.
    EXPECT_EQ(EvalError(L"UNARY_PLUS $a = 5"), L"'1'には代入できません。");
    // The conditional is worked out before the assignment, so $a gets 6 and not the condition.
    EXPECT_EQ(Eval(L"$a = 0 ? 5 : 6"), L"num 6");
    EXPECT_EQ(Variable(L"$a"), L"num 6");
    EXPECT_EQ(Eval(L"$a = ( $b = 4 ) + 1"), L"num 5");
    EXPECT_EQ(Variable(L"$b"), L"num 4");
    // Brackets give the variable itself.
    EXPECT_EQ(Eval(L"( $a ) = 3"), L"num 3");
    // $a is 3 from the line before, and the brackets still lead to the variable, so it becomes 4.
    EXPECT_EQ(Eval(L"[ $a ] += 1"), L"num 4");
    EXPECT_EQ(Eval(L"$a = $a"), L"num 4");
    EXPECT_EQ(Variable(L"$a"), L"num 4");
}

TEST_F(Expressions, ItemsReadOneAfterAnotherFromTheCursor) {
    const TokenList& items = Keep(L"1 , 2 + 3 , \"x\" , , $a");
    Run({L"$a = 9"});
    for (int pass = 0; pass < 2; ++pass) {
        // Evaluate reads from wherever the statement and cursor stand, so each pass sets them
        // again and empties the value pools itself.
        engine.SetStatement(&items);
        engine.ResetValuePools();
        engine.SetCursor(0);
        std::vector<std::wstring> got;
        // One item more than the list has. Stepping over each comma, the fourth reading starts on
        // a comma and is empty; after $a the cursor stands beyond the end, and reading there is
        // empty too instead of raising.
        for (int item = 0; item < 6; ++item) {
            got.push_back(Describe(engine.Evaluate(true)));
            engine.SetCursor(engine.Cursor() + 1);
        }
        EXPECT_EQ(got, (std::vector<std::wstring>{L"num 1", L"num 5", L"str x", L"empty", L"num 9", L"empty"}));
    }
    // From the middle, and up to the end when a comma does not stop it.
    engine.SetCursor(2);
    EXPECT_EQ(Describe(engine.Evaluate(true)), L"num 5");
    // Token 5 is the comma behind "2 + 3"; the cursor stops on it, not after it.
    EXPECT_EQ(engine.Cursor(), 5u);
    engine.SetCursor(2);
    // With the comma as an operator the reading goes through all remaining items and keeps the
    // last, $a.
    EXPECT_EQ(Describe(engine.Evaluate(false)), L"num 9");
    EXPECT_EQ(engine.Cursor(), items.size());
}

TEST_F(Expressions, ListsMeanWhatTheirTokensSayNow) {
    // The list is changed in place after having been evaluated, so anything kept from an earlier
    // evaluation must give way to a new kind, number, text or length.
    TokenList list = Words(L"1 + 2");
    EXPECT_EQ(Outcome(list), L"num 3");
    list[1] = Token(OP_MULTIPLY, L"*");
    EXPECT_EQ(Outcome(list), L"num 2");
    // The operator is "*" by now, so the result is 1 * 5.
    list[2].number = 5;
    EXPECT_EQ(Outcome(list), L"num 5");
    list.push_back(Token(OP_ADD, L"+"));
    EXPECT_EQ(Outcome(list), BadOperation);
    list.pop_back();
    // A text cannot be multiplied, but once the operator is "+" again the same tokens join to
    // "a5".
    list[0].kind = STRING;
    list[0].text = L"a";
    EXPECT_EQ(Outcome(list), BadValue);
    list[1].kind = OP_ADD;
    EXPECT_EQ(Outcome(list), L"str a5");
    list[0] = Token(VARIABLE, L"$b");
    EXPECT_EQ(Outcome(list), L"num 5");
    list = Words(L"( 4 )");
    EXPECT_EQ(Outcome(list), L"num 4");
    // The copy is made after the list was evaluated. Changing it must affect the copy and leave
    // the original at 4.
    TokenList copy = list;
    copy[1].number = 6;
    EXPECT_EQ(Outcome(copy), L"num 6");
    EXPECT_EQ(Outcome(list), L"num 4");
}

TEST_F(Expressions, AssignmentsGroupToTheRight) {
    EXPECT_EQ(Eval(L"$a = $b = 3"), L"num 3");
    EXPECT_EQ(Variable(L"$a"), L"num 3");
    EXPECT_EQ(Variable(L"$b"), L"num 3");
    // $b doubles to 6 first, then $a becomes 3 + 6.
    EXPECT_EQ(Eval(L"$a += $b *= 2"), L"num 9");
    EXPECT_EQ(Variable(L"$b"), L"num 6");
    // The comma binds weaker than "=", so these are two assignments and the value is that of the
    // second.
    EXPECT_EQ(Eval(L"$a = 1 , $b = 2"), L"num 2");
    EXPECT_EQ(Variable(L"$a"), L"num 1");
    EXPECT_EQ(Variable(L"$b"), L"num 2");
}

TEST_F(Expressions, EndsAtTheFirstTokenThatEndsIt) {
    EXPECT_EQ(Eval(L"$a = 1 ; $b = 5"), L"num 1");
    EXPECT_EQ(Variable(L"$b"), L"num 0");
    // A ")" without its "(" ends the expression quietly and the cursor stays on it, at token 3. A
    // caller can then check for the parenthesis itself.
    const TokenList& tokens = Keep(L"1 + 2 ) + 5");
    engine.SetStatement(&tokens);
    engine.SetCursor(0);
    EXPECT_EQ(Describe(engine.Evaluate(false)), L"num 3");
    EXPECT_EQ(engine.Cursor(), 3u);
    const TokenList& list = Keep(L"1 + 2 , 5");
    engine.SetStatement(&list);
    engine.SetCursor(0);
    EXPECT_EQ(Describe(engine.Evaluate(true)), L"num 3");
    EXPECT_EQ(engine.CurrentTokenKind(), SEP_COMMA);
}

TEST_F(Expressions, MalformedExpressions) {
    // A wrong closing bracket is reported as the open one not being closed, so the message names
    // the bracket that was opened last. A "(" met by ";" or "if" is treated the same way.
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

TEST_F(Expressions, StopAtCommaInsideParenthesesIsAnOpenBracket) {
    // The same tokens give 2 when the comma is an operator. Stopping at commas applies inside
    // parentheses too, so reading ends at the comma with "(" still open.
    const TokenList& tokens = Keep(L"( 1 , 2 )");
    engine.SetStatement(&tokens);
    engine.SetCursor(0);
    try {
        engine.Evaluate(true);
        // Reached only when nothing was raised, which would otherwise let the test pass unnoticed.
        FAIL();
    } catch (const ScriptException& error) {
        EXPECT_EQ(error.Message(), L" ')' が閉じられていません。");
    }
}

TEST_F(Expressions, DeepBracketsNeedNoRecursion) {
    std::wstring open, close;
    // Plain brackets do not fall under the limit on nested calls, so 5000 levels must evaluate
    // normally.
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
    obj.SetNumber(L"Width", 40);
    // A parameter that is neither number nor text: it is found, yet using it as a value raises.
    obj.Set(L"Odd", Token(IDENTIFIER, L"walk", 0.0));
    engine.PushScope(global);
    engine.PushScope(obj);

    // obj was pushed last, so its Width of 40 hides the 640 of global: 100 - 30 + 40 / 2 is 90.
    // Naming the scope, as in "global . Width", gets the hidden one. A member is looked up in the
    // named scope alone, so "obj . MouseX" fails although global holds MouseX.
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
    engine.PopScope();
    engine.PopScope();
    // Popping as many scopes as were pushed leaves none, and even obj is then unknown.
    EXPECT_EQ(engine.CurrentScope(), nullptr);
    EXPECT_EQ(EvalError(L"obj . X"), L"不正な値 'obj' が設定されています。");
}

TEST_F(Expressions, ParametersAreReadWhereTheScopesAreNow) {
    ParamScope global(L"global");
    ParamScope obj(L"obj");
    ParamScope box(L"box");
    obj.AddChild(&box);
    global.SetNumber(L"Width", 640);
    box.SetNumber(L"X", 30);
    engine.PushScope(global);
    // One list serves the whole test, while the scopes around it change; neither a value nor the
    // place it was found may be remembered wrongly.
    const TokenList& list = Keep(L"Width + obj . box . X");
    // obj is not on the chain yet.
    EXPECT_EQ(Outcome(list), L"不正な値 'obj' が設定されています。");
    engine.PushScope(obj);
    EXPECT_EQ(Outcome(list), L"num 670");
    global.SetNumber(L"Width", 100);
    box.SetNumber(L"X", 1);
    // The values changed and the scopes did not: 100 + 1.
    EXPECT_EQ(Outcome(list), L"num 101");
    // The nearest scope holding the name wins.
    obj.SetNumber(L"Width", 5);
    // obj now has a Width of its own that hides the one in global, so the sum is 5 + 1.
    EXPECT_EQ(Outcome(list), L"num 6");
    obj.SetString(L"Width", L"w");
    // The parameter changed from number to text, which turns the sum into a joining.
    EXPECT_EQ(Outcome(list), L"str w1");
    // Clearing removes the parameters of obj but not its child box, so Width comes from global
    // again and X is still found.
    obj.Clear();
    EXPECT_EQ(Outcome(list), L"num 101");
    global.Clear();
    EXPECT_EQ(Outcome(list), L"不正な値 'Width' が設定されています。");
    global.SetNumber(L"Width", 2);
    box.Clear();
    EXPECT_EQ(Outcome(list), L"不正な値 'X' が設定されています。");
    box.SetNumber(L"X", 3);
    EXPECT_EQ(Outcome(list), L"num 5");
    // Another chain: the same list reads from the scopes current now.
    ParamScope other(L"other");
    other.SetNumber(L"Width", 7);
    ParamScope otherObj(L"obj");
    ParamScope otherBox(L"box");
    otherObj.AddChild(&otherBox);
    otherBox.SetNumber(L"X", 8);
    // Kept so that the first chain can be put back after the switch.
    ParamScope* previous = engine.CurrentScope();
    engine.SetCurrentScope(&other);
    // Attached after other became current, and still found. This obj and box share their names
    // with the first pair but hold other values, so 7 + 8 shows which ones were read.
    other.AddChild(&otherObj);
    EXPECT_EQ(Outcome(list), L"num 15");
    engine.SetCurrentScope(previous);
    EXPECT_EQ(Outcome(list), L"num 5");
    // The scopes are locals and end before the fixture's engine does, so they are taken off it
    // first.
    engine.PopScope();
    engine.PopScope();
    // Without a scope the name yields nothing and the member access raises.
    EXPECT_EQ(Outcome(list), L"不正な値 'obj' が設定されています。");
    EXPECT_EQ(Outcome(Keep(L"Width")), L"empty");
}

TEST_F(Expressions, ParameterValuesAreReadOnly) {
    ParamScope global(L"global");
    global.SetNumber(L"Width", 640);
    engine.PushScope(global);
    // The name yields the value 640, which is no variable to assign to, so the message quotes the
    // number.
    EXPECT_EQ(EvalError(L"Width = 1"), L"'640'には代入できません。");
    // The scope itself must be untouched by the refused assignment.
    EXPECT_EQ(global.Find(L"Width").number, 640);
    engine.PopScope();
}
