#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "Source/Interpreter/StrValue.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
const std::wstring Full = L"許容量を超えた式があります。";

// n literals of one kind joined by the comma operator: n values of one type.
std::wstring Literals(const std::wstring& literal, int n) {
    std::wstring text = literal;
    for (int i = 1; i < n; ++i) text += L" , " + literal;
    return text;
}

class FullSizePools : public ScriptFixture {};

// Small pools, so that the limit is reached by ordinary statements.
class SmallPools : public ScriptFixture {
protected:
    SmallPools() : ScriptFixture(5) {}
};
}  // namespace

TEST_F(FullSizePools, NineHundredNinetyNineValuesOfATypePassAndTheThousandthRaises) {
    for (const wchar_t* literal : {L"1", L"\"s\"", L"true"}) {
        EXPECT_EQ(EvalError(Literals(literal, 999)), L"(none)") << literal;
        EXPECT_EQ(EvalError(Literals(literal, 1000)), Full) << literal;
    }
    // The limit is per type: 999 of each in one statement is fine.
    EXPECT_EQ(EvalError(Literals(L"1", 999) + L" , " + Literals(L"\"s\"", 999) + L" , " + Literals(L"true", 999)),
              L"(none)");
}

TEST_F(FullSizePools, EveryStatementOfARunStartsWithEmptyPools) {
    std::vector<std::wstring> run(3, Literals(L"1", 999));
    EXPECT_EQ(RunError(run), L"(none)");
}

TEST_F(FullSizePools, LongTextsGiveBackTheirStorageWithTheirStatement) {
    Run({L"string $long = \"0123456789\""});
    for (int i = 0; i < 13; ++i) Run({L"$long = $long + $long"});
    // Three long texts in the first three slots; the short sums after them
    // never make a text anew in the third.
    const Value* third = engine.EvaluateSetting(Keep(L"$long + \"a\" , $long + \"b\" , $long + \"c\""));
    ASSERT_EQ(third->ToString().size(), 81921u);
    for (int i = 0; i < 3; ++i) Run({L"$long = \"short\" + \"er\""});
    // The pool keeps its value objects, so the one given back can be looked at.
    EXPECT_LE(static_cast<const StrValue*>(third)->Text().capacity(), 4096u);
}

TEST_F(SmallPools, ResultsCountAsValues) {
    EXPECT_EQ(Eval(L"1 + 2"), L"num 3");         // 1, 2, 3
    EXPECT_EQ(Eval(L"1 * 2 , 3"), L"num 3");     // 1, 2, 2, 3
    EXPECT_EQ(EvalError(L"[ 1 + 2 ] * 2"), Full); // 1, 2, 3, 2, 6
    EXPECT_EQ(EvalError(L"1 + 2 + 3"), Full);    // 1, 2, 3, 3, 6
}

TEST_F(SmallPools, VariablesAreNotPooledButEveryResultIs) {
    Run({L"number $a = 1", L"string $s = \"x\"", L"bool $b"});
    struct Case {
        const wchar_t* expression;
        const wchar_t* outcome;
    } cases[] = {
        {L"$a , $a , $a , $a , $a , $a", L"num 1"},
        {L"$a + $a + $a + $a + $a", L"num 5"},      // four sums
        {L"$a + $a + $a + $a + $a + $a", Full.c_str()},
        {L"$a += $a += $a += $a += $a += $a", L"num 32"},  // assignments make nothing
        {L"$s + $s + $s + $s + $s", L"str xxxxx"},
        {L"$s + 1 + 2 + 3", L"str x123"},          // three numbers, three texts
        {L"$s + 1 + 2 + 3 + 4", L"str x1234"},
        {L"$s + 1 + 2 + 3 + 4 + 5", Full.c_str()},
        {L"$a == $a , $a == $a , $a == $a , $a == $a", L"bool true"},
        {L"$a == $a , $a == $a , $a == $a , $a == $a , $b = $a == $a", Full.c_str()},
        {L"UNARY_MINUS UNARY_MINUS UNARY_MINUS UNARY_MINUS $a", L"num 1"},
        {L"UNARY_MINUS UNARY_MINUS UNARY_MINUS UNARY_MINUS UNARY_MINUS $a", Full.c_str()},
    };
    for (const Case& c : cases) {
        const TokenList& list = Keep(c.expression);
        for (int pass = 0; pass < 2; ++pass) {
            Run({L"$a = 1"});
            EXPECT_EQ(Outcome(list), c.outcome) << testing::PrintToString(std::wstring(c.expression)) << " pass " << pass;
        }
    }
}

TEST_F(SmallPools, AValueAfterTheLimitIsRefusedAndTheNextStatementWorks) {
    EXPECT_EQ(EvalError(L"1 , 2 , 3 , 4 , 5"), Full);
    // Until the next evaluation resets the pools, nothing more is made.
    EXPECT_THROW(engine.MakeNumValue(2.0), ScriptException);
    EXPECT_THROW(engine.MakeNumValue(3.0), ScriptException);
    EXPECT_EQ(Eval(L"1 , 2 , 3 , 4"), L"num 4");
    engine.ResetValuePools();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(engine.MakeStrValue(L"x")->ToString(), L"x");
    EXPECT_THROW(engine.MakeStrValue(L"y"), ScriptException);
}

TEST_F(SmallPools, PooledValuesAreReadOnly) {
    EXPECT_TRUE(engine.MakeNumValue(1)->IsReadOnly());
    EXPECT_TRUE(engine.MakeStrValue(L"")->IsReadOnly());
    EXPECT_TRUE(engine.MakeBoolValue(true)->IsReadOnly());
    EXPECT_TRUE(engine.MakeFuncObjectValue(nullptr)->IsReadOnly());
    EXPECT_TRUE(EmptyValue.IsReadOnly());
}
