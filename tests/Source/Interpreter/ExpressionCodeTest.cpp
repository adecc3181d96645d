// The code an engine keeps for a list, against the token-by-token evaluation
// of the same list on an engine of its own: the same values, messages,
// cursor and effects on the variables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ParamScope.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
// Lets one list find a handler that reads its argument and then one that does not; SetUp turns it
// back on.
bool readArgument = true;

// Takes each number out before reading on, so a second argument that changes a variable does not
// alter the first.
Value* CodeAdd(ScriptEngine& engine) {
    double a = engine.Evaluate(true)->ToNumber();
    engine.ExpectArgumentSeparator(L"CodeAdd");
    double b = engine.Evaluate(true)->ToNumber();
    return engine.MakeNumValue(a + b);
}

// Reads its argument only while readArgument is set.
Value* CodeMaybe(ScriptEngine& engine) {
    if (!readArgument) return engine.MakeNumValue(0);
    return engine.MakeNumValue(engine.Evaluate(true)->ToNumber());
}

// Reads "( a ) ( b )": its call ends at the second ")", where its code did
// not expect it.
Value* CodeJump(ScriptEngine& engine) {
    // After the first reading the cursor is on ")". Adding 2 steps over it and the "(" behind it,
    // and the call then closes at the second ")". The step is unconditional, so the handler must
    // be called in exactly this form.
    double a = engine.Evaluate(true)->ToNumber();
    engine.SetCursor(engine.Cursor() + 2);
    double b = engine.Evaluate(true)->ToNumber();
    return engine.MakeNumValue(a + b);
}

// Makes a text of its own while the expression around it may be in the middle of building one.
Value* CodeText(ScriptEngine& engine) { return engine.MakeStrValue(engine.Evaluate(true)->ToString() + L"!"); }

// One engine with its variables, scopes and built-ins.
struct Setup {
    // global is pushed first and obj on top of it, so names are looked up in obj before global;
    // box is reached as a child of obj.
    explicit Setup(std::size_t poolCapacity) : engine(poolCapacity) {
        global.SetNumber(L"Width", 640);
        global.SetString(L"Name", L"moth");
        obj.AddChild(&box);
        box.SetNumber(L"X", 30);
        engine.PushScope(global);
        engine.PushScope(obj);
        // Starting values for the whole file: $a is 3, $b is 4, $s is "x" and $f is true. These
        // lines also run with the small pool of PoolLimits, and an exception here would not be
        // caught by Evaluate or RunLines, which build Setup outside their try.
        std::vector<TokenList> declarations = {Words(L"number $a = 3 , $b = 4 , $n"), Words(L"string $s = \"x\" , $t"),
                                               Words(L"bool $f = true")};
        engine.RunStatements(declarations);
    }
    std::wstring Variables() {
        // Puts the variables into one text, so a single comparison shows any effect on any of
        // them.
        std::wstring all;
        for (const auto& [name, value] : engine.Variables().All()) all += name + L"=" + Describe(value.get()) + L" ";
        return all;
    }

    // Declared before the engine, so they are destroyed after it and the scopes pushed on it do
    // not disappear first.
    ParamScope global{L"global"}, obj{L"obj"}, box{L"box"};
    ScriptEngine engine;
};

// What one way of evaluating left behind. When it raises, result holds the message and cursor
// stays 0, so positions are compared for successful evaluations only.
struct Outcome {
    std::wstring result;
    std::size_t cursor = 0;
    std::wstring variables;
};

// Builds a new Setup for each call, so assignments made by one way cannot be seen by the other.
Outcome Evaluate(const std::wstring& words, bool keptCode, std::size_t poolCapacity) {
    Setup setup(poolCapacity);
    TokenList list = Words(words);
    // The one difference between the two ways: a marked list counts as evaluated before and goes
    // through kept code on its first evaluation here.
    if (keptCode) list.MarkEvaluated();
    Outcome outcome;
    try {
        // The value is turned into text at once, while the engine that gave it still exists.
        outcome.result = Describe(setup.engine.EvaluateSetting(list));
        outcome.cursor = setup.engine.Cursor();
    } catch (const ScriptException& error) {
        outcome.result = error.Message();
    }
    // Read after a failure too, so assignments made before the error must also agree.
    outcome.variables = setup.Variables();
    return outcome;
}

// The same comparison for whole runs of statements. There is no single value to describe, so
// "(none)" marks a run that ended without a message.
Outcome RunLines(const std::vector<std::wstring>& lines, bool keptCode) {
    Setup setup(ScriptEngine::DefaultPoolCapacity);
    std::vector<TokenList> run;
    for (const std::wstring& line : lines) {
        run.push_back(Words(line));
        if (keptCode) run.back().MarkEvaluated();
    }
    Outcome outcome;
    try {
        setup.engine.RunStatements(run);
        outcome.result = L"(none)";
    } catch (const ScriptException& error) {
        outcome.result = error.Message();
    }
    outcome.variables = setup.Variables();
    return outcome;
}

class ExpressionCodes : public testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBuiltin(L"CodeAdd", CodeAdd);
        RegisterBuiltin(L"CodeMaybe", CodeMaybe);
        RegisterBuiltin(L"CodeJump", CodeJump);
        RegisterBuiltin(L"CodeText", CodeText);
    }
    void SetUp() override { readArgument = true; }

    // The evaluation by tokens serves as the reference and no expected values are written down. A
    // list that raises passes when both ways raise the same message, so malformed input is as
    // useful here as correct input.
    static void ExpectSameEvaluation(const std::vector<std::wstring>& expressions, std::size_t poolCapacity) {
        for (const std::wstring& words : expressions) {
            const Outcome byTokens = Evaluate(words, false, poolCapacity);
            const Outcome byCode = Evaluate(words, true, poolCapacity);
            EXPECT_EQ(byCode.result, byTokens.result) << testing::PrintToString(words);
            EXPECT_EQ(byCode.cursor, byTokens.cursor) << testing::PrintToString(words);
            EXPECT_EQ(byCode.variables, byTokens.variables) << testing::PrintToString(words);
        }
    }
};
}  // namespace

TEST_F(ExpressionCodes, OperatorsAndGrouping) {
    // Well-formed and broken lists are mixed on purpose. Some end early, like "1 + 2 ) + 5", and
    // there the cursor comparison shows whether kept code stops on the same token.
    ExpectSameEvaluation(
        {L"1 + 2 * 3", L"( 1 + 2 ) * 3", L"[ 1 + 2 ] * 3", L"2 - 1 - 1", L"8 / 2 / 2", L"1 < 2 == 1",
         L"0 ? 2 : 0 ? 4 : 5", L"0 ? 1 ? 2 : 3 : 4", L"1 ? 2 , 3 : 4", L"1 : 2", L"1 || 0 && 0", L"1 | 2 ^ 3 & 1",
         L"UNARY_MINUS 2 * 3", L"! 0 + 1", L"1 , 2", L"1 2", L"1 + 2 3", L"( )", L"( ) + 1", L")", L"1 +", L"+",
         L"? 2", L"1 ? 2", L"* 2", L"UNARY_MINUS", L"( 1 + 2", L"[ 1 + 2 )", L"( 1 ; 2 )", L"( 1 if", L"1 ; 2",
         L"1 + 2 ) + 5", L"7 % UNARY_MINUS 3", L"1 / 0", L"5 % 0.5", L"1e10 % 7", L"0.1 + 0.2 == 0.3", L"6 & 3",
         L"3 && \"x\"", L"1 = 2", L"1 . 2", L"~ ~ 5", L"! ! 5", L""},
        ScriptEngine::DefaultPoolCapacity);
}

TEST_F(ExpressionCodes, VariablesAndAssignments) {
    // Chains such as "$a -= $b -= 1" work from the right: $b goes from 4 to 3, then $a from 3 to
    // 0. In lists that fail partway, the variables show how far each way got.
    ExpectSameEvaluation({L"$n = $a + $b * 2 - $a / 4", L"$a += 1", L"$a = $b = 7", L"$a -= $b -= 1",
                          L"$a = 1 + $b = 2", L"$a > 2", L"$a * 2 + $b * 3", L"$a % 0", L"$a /= 0", L"$f = 0",
                          L"$f + 1", L"$s = $s + $s", L"$s += 1.5", L"$s * 2", L"$none + 1", L"$a = $none",
                          L"( $a ) = 3", L"UNARY_PLUS $a = 5", L"$a = 0 ? 5 : 6", L"$a , $b , $n = 9"},
                         ScriptEngine::DefaultPoolCapacity);
}

TEST_F(ExpressionCodes, TextsBuilt) {
    // Joining runs from the left, so "1" + 2 + 3 is text from the start while 1 + 2 + "3" adds
    // numbers first. "$t += $t" reads the text it is changing, and the CodeText call must leave
    // the outer text alone: "x", "y1!" and "z" make "xy1!z".
    ExpectSameEvaluation({L"$t = \"x=\" + $a + \",y=\" + $b", L"\"a\" + \"b\" + \"c\" + 1 + true",
                          L"\"abcdefghij\" + \"klmnopqrstuvwxyz\" + $s", L"( \"a\" + \"b\" ) + ( \"c\" + \"d\" )",
                          L"\"a\" + ( )", L"\"ab\" + \"c\" == \"abc\"", L"\"1\" + 2 + 3", L"1 + 2 + \"3\"",
                          L"$s + $a + $s", L"\"a\" + \"b\" = \"c\"", L"$t = \"q\" , $t += $t , $t",
                          L"\"x\" + CodeText ( \"y\" + 1 ) + \"z\""},
                         ScriptEngine::DefaultPoolCapacity);
}

TEST_F(ExpressionCodes, ParametersAndMembers) {
    // With the values from Setup the first list is 640 / 2 + 30, or 350. Others fail at the first,
    // a middle or the last name of a member chain.
    ExpectSameEvaluation({L"Width / 2 + obj . box . X", L"Name + Width", L"Missing + 1", L"obj . Missing",
                          L"obj . 5", L"nowhere . X", L"Width = 1", L"box . X * 2 + $a", L"1 + obj . box . X . Y"},
                         ScriptEngine::DefaultPoolCapacity);
}

TEST_F(ExpressionCodes, Calls) {
    // The CodeJump lists end their call further on than the first ")" suggests, and what follows
    // must still be applied: "( 4 + CodeJump ( 1 ) ( 2 ) ) * 3" is 21. In the last list $a becomes
    // 4 and then 40, so $n gets 44.
    ExpectSameEvaluation({L"CodeAdd ( 1 , 2 ) * 2", L"CodeAdd ( CodeAdd ( 1 , 2 ) , CodeAdd ( $a , $b ) )",
                          L"CodeAdd ( , 1 )", L"CodeAdd ( 1 )", L"CodeAdd ( 1 , 2 , 3 )", L"CodeAdd ( 1 , 2",
                          L"CodeMissing ( 1 )", L"CodeAdd ( ( 1 , 2 ) , 3 )", L"1 + CodeMaybe ( 7 ) * 2",
                          L"CodeJump ( 1 ) ( 2 ) * 3", L"( 4 + CodeJump ( 1 ) ( 2 ) ) * 3",
                          L"CodeJump ( 1 ) ( CodeAdd ( 2 , 3 ) ) + $a", L"$n = CodeAdd ( $a += 1 , $a *= 10 )"},
                         ScriptEngine::DefaultPoolCapacity);
    // Now the 7 is left unread and the call cannot close, while the call without an argument still
    // works.
    readArgument = false;
    ExpectSameEvaluation({L"1 + CodeMaybe ( 7 ) * 2", L"CodeMaybe ( ) + 1"}, ScriptEngine::DefaultPoolCapacity);
}

TEST_F(ExpressionCodes, PoolLimits) {
    // A capacity of 5 brings the limit within reach of short lists. Several come as neighbours
    // differing by one term, such as five and six times $a, so kept code that used more or fewer
    // pooled values than the tokens do would show at the edge.
    ExpectSameEvaluation({L"1 + 2", L"[ 1 + 2 ] * 2", L"1 + 2 + 3", L"$a + $a + $a + $a + $a",
                          L"$a + $a + $a + $a + $a + $a", L"$s + 1 + 2 + 3 + 4", L"$s + 1 + 2 + 3 + 4 + 5",
                          L"\"a\" + \"b\" + \"c\"", L"\"a\" + \"b\" + 1", L"$a > 1 , $a > 1 , $a > 1 , $a > 1 , $a > 1",
                          L"$a += 1 , $a += 1 , $a += 1 , $a += 1 , $a += 1", L"CodeAdd ( 1 , 2 ) + CodeAdd ( 3 , 4 )"},
                         5);
}

TEST_F(ExpressionCodes, Statements) {
    // With $a at 3 and $b at 4, the second run skips its "if" and sets $n to 2 in the elseif.
    // CodeJump with two zeros gives 0, which leads to the else and 6. The "$none" condition lies
    // inside a skipped branch, where reading it would show up as a message. The last run computes
    // 4 * 3, so $t becomes "v12".
    const std::vector<std::vector<std::wstring>> runs = {
        {L"if ( $a > 2 )", L"$n = 1", L"else", L"$n = 2", L"endif"},
        {L"if ( $a > 5 )", L"$n = 1", L"elseif ( $b == 4 )", L"$n = 2", L"else", L"$n = 3", L"endif"},
        {L"if ( $a > 5 , 1 )", L"endif"},
        {L"if ( $a > 5 ) 2", L"endif"},
        {L"if ( $a > 5", L"endif"},
        {L"if $a"},
        {L"if ( CodeAdd ( 1 , 2 ) > 2 )", L"$n = 5", L"endif"},
        {L"if ( CodeJump ( 0 ) ( 0 ) )", L"$n = 5", L"else", L"$n = 6", L"endif"},
        {L"if ( 0 )", L"if ( $none )", L"endif", L"elseif ( $a )", L"$n = 7", L"endif"},
        {L"if ( 1 )", L"$n += 1", L"return", L"endif", L"$n = 99"},
        {L"number $n = $n + 1", L"number $m = $a * 2 , $k", L"string $s = 5", L"bool $b = 1"},
        {L"number $a = 1 ;"},
        {L"$a = 1 ; $b = 2"},
        {L"elseif ( 1 )"},
        {L"$n = [ $a + 1 ] * ( $b - 1 ) , $t = \"v\" + $n"},
    };
    // Each run gets new engines, and the message and all variables must agree; cursors are not
    // compared for runs.
    for (const auto& lines : runs) {
        const Outcome byTokens = RunLines(lines, false);
        const Outcome byCode = RunLines(lines, true);
        EXPECT_EQ(byCode.result, byTokens.result) << testing::PrintToString(lines);
        EXPECT_EQ(byCode.variables, byTokens.variables) << testing::PrintToString(lines);
    }
}
