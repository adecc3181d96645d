// The interpreter on statements as scripts write them, cut by the real lexer.
#include <gtest/gtest.h>

#include <deque>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Script/ScriptLexer.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;
using Vorn::Script::ScriptLexer;

namespace {
// Shared by the whole process, so a test has to reset it before counting calls.
int counted = 0;
Value* TestCounted(ScriptEngine& engine) { return engine.MakeNumValue(++counted); }

class ScriptText : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBuiltin(L"TestCounted", TestCounted); }

    std::wstring Eval(const std::wstring& text) {
        lines.push_back(ScriptLexer::Tokenize(text));
        try {
            return Describe(engine.EvaluateSetting(lines.back()));
        } catch (const ScriptException& error) {
            return error.Message();
        }
    }
    void Run(const std::vector<std::wstring>& texts) {
        std::vector<TokenList> run;
        for (const std::wstring& text : texts) run.push_back(ScriptLexer::Tokenize(text));
        runs.push_back(std::move(run));
        engine.RunStatements(runs.back());
    }
    // The name must have been declared by then, since Describe reads through the pointer that Find
    // returns.
    std::wstring Variable(const std::wstring& name) { return Describe(engine.Variables().Find(name)); }

    ScriptEngine engine;
    std::deque<TokenList> lines;
    std::deque<std::vector<TokenList>> runs;
};
}  // namespace

// The left operand decides what + does: "a"+1.5 joins text and drops the fraction, while 1.5+"2.5"
// adds up to 4. A remainder takes the sign of its left operand. -2147483648 % -1 has its own row
// because that operation on 32-bit ints is undefined in C++.
TEST_F(ScriptText, OperatorTable) {
    struct Case {
        const wchar_t* text;
        const wchar_t* result;
    } cases[] = {
        {L"\"a\"+1.5", L"str a1"},
        {L"1.5+\"2.5\"", L"num 4"},
        {L"1+\"\"", L"num inf"},
        {L"7 % -3", L"num 1"},
        {L"-7 % 3", L"num -1"},
        {L"10000000000 % -1", L"num 0"},
        {L"-2147483648 % -1", L"num 0"},
        {L"0.1+0.2 == 0.3", L"bool true"},
        {L"1 = 2", L"'1'には代入できません。"},
        {L"1+2*3", L"num 7"},
        {L"[1+2]*3", L"num 9"},
        {L"(1+2)*3", L"num 9"},
        {L"2-1-1", L"num 0"},
        {L"0?2:0?4:5", L"num 5"},
        {L"1 < 2 == 1", L"bool true"},
        {L"-2*-3", L"num 6"},
        {L"!\"\"", L"bool true"},
        {L"~0", L"num -1"},
        {L"-true", L"不正な値が設定されています。"},
        {L"\"abc\" < \"abd\"", L"不正な値が設定されています。"},
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(c.text), c.result) << testing::PrintToString(std::wstring(c.text));
    // Literals read to the nearest double whatever their exponent.
    EXPECT_EQ(Eval(L"0 == 1e-200"), L"bool false");
    // The table has 0.1+0.2 equal to 0.3, although those doubles differ by about 5.6e-17. A fixed
    // tolerance that wide would also make 1e-300 equal to 0, which must not happen.
    EXPECT_EQ(Eval(L"0 == 1e-300"), L"bool false");
    EXPECT_EQ(Eval(L"0 != 1e-300"), L"bool true");
    EXPECT_EQ(Eval(L"1e300 > 1"), L"bool true");
    EXPECT_EQ(Eval(L"1e300 / 1e299"), L"num 10");
    // 1e400 is beyond the largest double and acts as infinity; 1e-400 is below the smallest and
    // becomes 0.
    EXPECT_EQ(Eval(L"1e400 > 1e308"), L"bool true");
    EXPECT_EQ(Eval(L"1e-400 == 0"), L"bool true");
}

TEST_F(ScriptText, ChainedAssignmentAndNoShortCut) {
    Run({L"number $a, $b", L"$a=$b=3"});
    EXPECT_EQ(Variable(L"$a"), L"num 3");
    EXPECT_EQ(Variable(L"$b"), L"num 3");
    counted = 0;
    // Both operands are evaluated even when the first settles the result. These two lines bring
    // the count to 1 and 2, and the conditional calls both its branches, giving 3 and then 4, the
    // one it chooses.
    EXPECT_EQ(Eval(L"0 && TestCounted()"), L"bool false");
    EXPECT_EQ(Eval(L"1 || TestCounted()"), L"bool true");
    EXPECT_EQ(Eval(L"0 ? TestCounted() : TestCounted()"), L"num 4");
    EXPECT_EQ(counted, 4);
}

TEST_F(ScriptText, StatementsOfASection) {
    Run({L"number $n = 0", L"string $s = \"\"", L"if ($n == 0)", L"$s += \"zero\"", L"if ($n > 1)", L"$s += \"big\"",
         L"elseif ($n < 0)", L"$s += \"neg\"", L"else", L"$s += \"!\"", L"endif", L"elseif ($n == 1)", L"$s += \"one\"",
         L"endif", L"$n = 5; $n = 6", L"$s = $s + \":\" + $n"});
    EXPECT_EQ(Variable(L"$s"), L"str zero!:5");
}
