/*
 * Checks how a built-in reads its arguments, using small built-ins registered for the purpose. A
 * test evaluates a line of script, the engine calls the registered function, and that pulls its
 * arguments one at a time through BuiltinArguments. The engine is all such a function is given, so
 * what it saw or kept is left in the file-wide seen and code for the test to look at.
 */
#include "Source/Interpreter/BuiltinArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinTable.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
std::vector<std::wstring> seen;
TokenList code;

// One required text, then up to two optional numbers; the default is "-".
Value* TestOptional(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"TestOptional");
    if (args.None()) return engine.MakeStrValue(L"-");
    std::wstring text = args.Text();
    // More is asked before each optional argument. A missing one takes the default, but an empty
    // place between commas counts as given and reads as 0, so ( "a" , , 2 ) gives a:0:2.
    double a = args.More() ? args.Number() : 10;
    double b = args.More() ? args.Number() : 20;
    return engine.MakeStrValue(text + L":" + std::to_wstring(static_cast<int>(a)) + L":" +
                               std::to_wstring(static_cast<int>(b)));
}

// Two required arguments under a name of its own.
Value* TestPair(ScriptEngine& engine) {
    // Differs from the registered name on purpose: errors met while reading arguments carry this
    // name, while the error about the closing bracket carries the registered one.
    BuiltinArguments args(engine, L"TestPairName");
    int a = args.Int();
    bool b = args.Truth();
    return engine.MakeNumValue(b ? a : -a);
}

// Notes the text of each argument it is given.
Value* TestNote(ScriptEngine& engine) {
    // Returns the running count, so the results show the order in which the arguments were
    // evaluated.
    seen.push_back(engine.Evaluate(true)->ToString());
    return engine.MakeNumValue(static_cast<double>(seen.size()));
}

// A number, then code kept for later.
Value* TestKeep(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"TestKeep");
    double n = args.Number();
    code = args.Code();
    return engine.MakeNumValue(n);
}

class Arguments : public ScriptFixture {
protected:
    static void SetUpTestSuite() {
        RegisterBuiltin(L"TestOptional", TestOptional);
        RegisterBuiltin(L"TestPair", TestPair);
        RegisterBuiltin(L"TestNote", TestNote);
        RegisterBuiltin(L"TestKeep", TestKeep);
    }
    void SetUp() override { seen.clear(); }
    // Gives the error text, or the value if there was none. Words without an error are evaluated
    // twice, once by each helper, so calls with side effects such as TestNote are not put through
    // it.
    std::wstring Outcome(const std::wstring& words) {
        std::wstring message = EvalError(words);
        return message == L"(none)" ? Eval(words) : message;
    }
};
}  // namespace

TEST_F(Arguments, RequiredOptionalAndMissing) {
    // A fourth argument is never read and surfaces as a missing bracket. Two values with no
    // operator between them, as in ( "a" 1 ), leave the last one.
    struct Case {
        const wchar_t* words;
        const wchar_t* outcome;
    } cases[] = {
        {L"TestOptional ( )", L"str -"},
        {L"TestOptional ( \"a\" )", L"str a:10:20"},
        {L"TestOptional ( \"a\" , 1 )", L"str a:1:20"},
        {L"TestOptional ( \"a\" , 1 , 2 )", L"str a:1:2"},
        {L"TestOptional ( \"a\" , , 2 )", L"str a:0:2"},
        {L"TestOptional ( \"a\" , 1 , 2 , 3 )", L"呼び出された命令TestOptionalが')'で閉じられていません。"},
        {L"TestOptional ( \"a\" 1 )", L"str 1:10:20"},
        {L"TestOptional ( \"a\" , 1 ; 2 )", L"呼び出された命令TestOptionalの記述が不正です。"},
        {L"TestOptional ( \"a\"", L"呼び出された命令TestOptionalの記述が不正です。"},
        {L"TestPair ( 3 , true )", L"num 3"},
        {L"TestPair ( 3 , 0 )", L"num -3"},
        {L"TestPair ( 3 )", L"呼び出された命令TestPairNameの記述が不正です。"},
        {L"TestPair ( )", L"呼び出された命令TestPairNameの記述が不正です。"},
    };
    for (const Case& c : cases) EXPECT_EQ(Outcome(c.words), c.outcome) << testing::PrintToString(std::wstring(c.words));
}

TEST_F(Arguments, EvaluatedOnceInOrderAndUnreadOnesNever) {
    EXPECT_EQ(Eval(L"TestOptional ( TestNote ( \"x\" ) , TestNote ( \"y\" ) , TestNote ( \"z\" ) )"), L"str 1:2:3");
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"x", L"y", L"z"}));
    seen.clear();
    // TestPair reads two arguments and returns, so the third TestNote is not run and the engine
    // meets a comma where the bracket should close.
    EXPECT_EQ(EvalError(L"TestPair ( TestNote ( \"a\" ) , TestNote ( \"b\" ) , TestNote ( \"c\" ) )"),
              L"呼び出された命令TestPairが')'で閉じられていません。");
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(Arguments, CapturedCodeKeepsTheValuesOfTheCall) {
    Run({L"number $n = 4", L"string $s = \"old\""});
    EXPECT_EQ(Eval(L"TestKeep ( 1 , $s + ToText ( $n * 2 ) )"), L"num 1");
    // The kept tokens are $s + ToText ( $n * 2 ), eight in all. The variables at places 0 and 4
    // have become the constants "old" and 4, while the operators and the call are left to run
    // later.
    ASSERT_EQ(code.size(), 8u);
    EXPECT_EQ(code[0].kind, STRING);
    EXPECT_EQ(code[0].text, L"old");
    EXPECT_EQ(code[4].kind, NUMBER);
    EXPECT_EQ(code[4].number, 4);

    // The same code with plain operators, run after the variables changed.
    EXPECT_EQ(Eval(L"TestKeep ( 2 , $s + \"/\" + $n )"), L"num 2");
    // Running the code after this still gives old/4, and the variable itself stays "new".
    Run({L"$n = 100", L"$s = \"new\""});
    EXPECT_EQ(Describe(engine.EvaluateSetting(code)), L"str old/4");
    EXPECT_EQ(Variable(L"$s"), L"str new");

    EXPECT_EQ(EvalError(L"TestKeep ( 3 )"), L"呼び出された命令TestKeepの記述が不正です。");
    // Variables are looked up when the code is captured, so an unknown one fails in this call and
    // not when the code is run.
    EXPECT_EQ(EvalError(L"TestKeep ( 3 , $missing )"), L"変数'$missing'が見つかりません。");
}
