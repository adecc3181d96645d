#include <gtest/gtest.h>

#include "ScriptFixture.h"

using namespace InterpreterTest;

namespace {
// The tables keep c_str() pointers into these strings, so they have to outlive every table and
// must not be changed.
const std::wstring BadValue = L"不正な値が設定されています。";
const std::wstring BadOperation = L"不正な演算が行われました。";
const std::wstring DivByZero = L"0除算がされています。";

struct OperatorCase {
    const wchar_t* expression;
    const wchar_t* result;  // a description of the value, or the message raised
};

class ValueOperators : public ScriptFixture {
protected:
    // The exception is caught inside the loop, so a row that raises does not keep the following
    // rows from being evaluated.
    void Check(const OperatorCase* cases, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            std::wstring got;
            try {
                got = Eval(cases[i].expression);
            } catch (const Vorn::Interpreter::ScriptException& error) {
                got = error.Message();
            }
            // The wide text is converted by PrintToString so that the failure message shows it in
            // readable form.
            EXPECT_EQ(got, cases[i].result) << "expression: " << testing::PrintToString(std::wstring(cases[i].expression));
        }
    }
};
}  // namespace

TEST_F(ValueOperators, NumberLeft) {
    const OperatorCase cases[] = {
        {L"1.5 + \"2.5\"", L"num 4"},
        {L"1 + \"\"", L"num inf"},
        {L"2 - 3", L"num -1"},
        {L"2.5 * 2", L"num 5"},
        {L"7 / 2", L"num 3.5"},
        {L"1 / 0", DivByZero.c_str()},
        {L"1 / \"\"", L"num 0"},
        {L"7 % UNARY_MINUS 3", L"num 1"},
        {L"UNARY_MINUS 7 % 3", L"num -1"},
        {L"7.9 % 2", L"num 1"},
        {L"5 % 0.5", DivByZero.c_str()},
        {L"1e10 % UNARY_MINUS 1", L"num 0"},
        {L"UNARY_MINUS 2147483648 % UNARY_MINUS 1", L"num 0"},
        {L"1e10 % 7", L"num -2"},
        {L"0.1 + 0.2 == 0.3", L"bool true"},
        {L"5 == \"5\"", L"bool true"},
        {L"5 == true", L"bool false"},
        {L"1 == true", L"bool true"},
        {L"2 > 1", L"bool true"},
        {L"1 >= 1", L"bool true"},
        {L"1 < 1", L"bool false"},
        {L"1 <= \"1\"", L"bool true"},
        {L"6 & 3", L"num 2"},
        {L"6 | 3", L"num 7"},
        {L"6 ^ 3", L"num 5"},
        {L"6.9 & 7.9", L"num 6"},
        {L"3 && \"x\"", L"bool true"},
        {L"3 && \"\"", L"bool false"},
        {L"0 || 0", L"bool false"},
        {L"0 || true", L"bool true"},
        {L"1 = 2", L"'1'には代入できません。"},
        {L"1.5 += 2", L"'1'には代入できません。"},
        {L"UNARY_MINUS 2.7 = 1", L"'-2'には代入できません。"},
        {L"1 /= 0", L"'1'には代入できません。"},
        {L"1 . 2", BadValue.c_str()},
    };
    Check(cases, std::size(cases));
}

// Empty text counts as infinity, so [ 1 + "" ] - [ 1 + "" ] is infinity minus infinity, which is
// NaN. As an int both NaN and infinity are -2147483648, hence that text and the remainder -2 for %
// 3.
TEST_F(ValueOperators, NaNComparesFalseButIsTrue) {
    const OperatorCase cases[] = {
        {L"[ 1 + \"\" ] - [ 1 + \"\" ] > 0", L"bool false"},
        {L"[ 1 + \"\" ] - [ 1 + \"\" ] <= 0", L"bool false"},
        {L"[ 1 + \"\" ] - [ 1 + \"\" ] == 0", L"bool false"},
        {L"! [ [ 1 + \"\" ] - [ 1 + \"\" ] ]", L"bool false"},
        {L"\"\" + [ [ 1 + \"\" ] - [ 1 + \"\" ] ]", L"str -2147483648"},
        {L"\"\" + [ 1 + \"\" ]", L"str -2147483648"},
        {L"[ 1 + \"\" ] % 3", L"num -2"},
    };
    Check(cases, std::size(cases));
}

// The right operand becomes text and equality compares characters: 5 turns into "5", which differs
// from "5.0", and false turns into "false", which differs from "". && and || use the truth of both
// sides instead. Only +, the equality operators, these two and assignment are accepted; ordering
// and arithmetic raise.
TEST_F(ValueOperators, TextLeft) {
    const OperatorCase cases[] = {
        {L"\"a\" + 1.5", L"str a1"},
        {L"\"a\" + UNARY_MINUS 2.7", L"str a-2"},
        {L"\"a\" + true", L"str atrue"},
        {L"\"a\" + \"b\"", L"str ab"},
        {L"\"5\" == 5", L"bool true"},
        {L"\"5.0\" == 5", L"bool false"},
        {L"\"\" == false", L"bool false"},
        {L"\"false\" == false", L"bool true"},
        {L"\"a\" != \"A\"", L"bool true"},
        {L"\"a\" && 0", L"bool false"},
        {L"\"\" || 1", L"bool true"},
        {L"\"abc\" < \"abd\"", BadValue.c_str()},
        {L"\"a\" - 1", BadValue.c_str()},
        {L"\"a\" * 2", BadValue.c_str()},
        {L"\"a\" % 2", BadValue.c_str()},
        {L"\"a\" & 2", BadValue.c_str()},
        {L"\"a\" -= 2", BadValue.c_str()},
        {L"\"x\" = 1", L"'x'には代入できません。"},
        {L"\"x\" += 1", L"'x'には代入できません。"},
    };
    Check(cases, std::size(cases));
}

// The right operand is reduced to its truth, so false == "" holds here although "" == false does
// not. For the same reason true ^ 2 is true ^ true, which is false.
TEST_F(ValueOperators, BooleanLeft) {
    const OperatorCase cases[] = {
        {L"true == 1", L"bool true"},
        {L"true != 0", L"bool true"},
        {L"false == \"\"", L"bool true"},
        {L"true && \"x\"", L"bool true"},
        {L"false || 0", L"bool false"},
        {L"true & false", L"bool false"},
        {L"true | false", L"bool true"},
        {L"true ^ true", L"bool false"},
        {L"true ^ 2", L"bool false"},
        {L"true + 1", BadValue.c_str()},
        {L"true < 1", BadValue.c_str()},
        {L"true += 1", BadValue.c_str()},
        {L"true = false", L"'true'には代入できません。"},
    };
    Check(cases, std::size(cases));
}

// ! works on the truth of numbers, text and booleans, while the signs and ~ accept numbers only. ~
// cuts to int first: 5.7 becomes 5, and ~5 is -6.
TEST_F(ValueOperators, Unary) {
    const OperatorCase cases[] = {
        {L"! \"\"", L"bool true"},
        {L"! \"a\"", L"bool false"},
        {L"! 0", L"bool true"},
        {L"! true", L"bool false"},
        {L"~ 0", L"num -1"},
        {L"~ 5.7", L"num -6"},
        {L"UNARY_PLUS 2.5", L"num 2.5"},
        {L"UNARY_MINUS 2.5", L"num -2.5"},
        {L"UNARY_MINUS UNARY_MINUS 2", L"num 2"},
        {L"UNARY_MINUS true", BadValue.c_str()},
        {L"~ true", BadValue.c_str()},
        {L"UNARY_PLUS \"a\"", BadValue.c_str()},
        {L"~ \"1\"", BadValue.c_str()},
    };
    Check(cases, std::size(cases));
}

// An expression that yields nothing is allowed by itself, but an operator that lacks an operand
// raises.
TEST_F(ValueOperators, NoValue) {
    const OperatorCase cases[] = {
        {L"", L"empty"},
        {L"* 2", BadOperation.c_str()},
        {L"UNARY_MINUS", BadOperation.c_str()},
        {L"x + 1", BadOperation.c_str()},  // no scope: x yields nothing
        {L"x", L"empty"},
    };
    Check(cases, std::size(cases));
}

TEST_F(ValueOperators, AssignmentsChangeOnlyVariables) {
    // One variable of each type; the initial values are converted, so $s holds the text "5" and $b
    // is true.
    Run({L"number $n = 7", L"string $s = 5", L"bool $b = \"x\""});
    EXPECT_EQ(Variable(L"$n"), L"num 7");
    EXPECT_EQ(Variable(L"$s"), L"str 5");
    EXPECT_EQ(Variable(L"$b"), L"bool true");

    const OperatorCase cases[] = {
        {L"$n = 10", L"num 10"},
        {L"$n += 2.5", L"num 12.5"},
        {L"$n -= 0.5", L"num 12"},
        {L"$n *= 2", L"num 24"},
        {L"$n /= 5", L"num 4.8"},
        {L"$n %= 3", L"num 1"},
        {L"$n = 12", L"num 12"},
        {L"$n &= 10", L"num 8"},
        {L"$n |= 3", L"num 11"},
        {L"$n ^= 1", L"num 10"},
        {L"$n /= 0", DivByZero.c_str()},
        {L"$n %= 0.5", DivByZero.c_str()},
        {L"$n = 1e10", L"num 10000000000"},
        {L"$n %= UNARY_MINUS 1", L"num 0"},
        {L"$s += 1.5", L"str 51"},
        {L"$s = $s + $s", L"str 5151"},
        {L"$s = \"\"", L"str "},
        {L"$b = 0", L"bool false"},
        {L"$b = \"x\"", L"bool true"},
        {L"$b -= 1", BadValue.c_str()},
        {L"$s *= 1", BadValue.c_str()},
    };
    // $n goes 10, 12.5, 12, 24, 4.8, then 1 since 4.8 is cut to 4 before % 3. From 12 the bit
    // operators give 12 & 10 = 8, 8 | 3 = 11 and 11 ^ 1 = 10. Both divisions by zero leave that 10
    // alone, and 1e10 is stored in full, without being cut to int. $s += 1.5 appends "1", as
    // numbers lose their fraction in text.
    Check(cases, std::size(cases));
    // A failed operation changes nothing.
    EXPECT_EQ(Variable(L"$n"), L"num 0");
    // The rejected $s *= 1 comes after the row that emptied $s, so the text must still be empty.
    EXPECT_EQ(Variable(L"$s"), L"str ");
    EXPECT_EQ(Variable(L"$b"), L"bool true");
}

TEST_F(ValueOperators, StringBuilding) {
    Run({L"number $a = 3 , $b = 4.7 , $big = 1e10 , $neg = UNARY_MINUS 2.5", L"string $s", L"bool $t = true"});
    const OperatorCase cases[] = {
        {L"\"x=\" + $a + \",y=\" + $b", L"str x=3,y=4"},
        {L"\"\" + $big", L"str -2147483648"},
        {L"\"n\" + $neg + $neg", L"str n-2-2"},
        {L"\"abcdefghij\" + \"klmnopqrstuvwxyz\"", L"str abcdefghijklmnopqrstuvwxyz"},
        {L"\"a\" + $t + false", L"str atruefalse"},
        {L"\"a\" + ( )", BadOperation.c_str()},  // the brackets give no value
        {L"\"ab\" + \"c\" == \"abc\"", L"bool true"},
        {L"\"1\" + 2 + 3", L"str 123"},
        {L"1 + 2 + \"3\"", L"num 6"},
        {L"( \"a\" + \"b\" ) + ( \"c\" + \"d\" ) + [ \"e\" + \"f\" ]", L"str abcdef"},
        {L"$s + $a + $s", L"str 3"},
    };
    // Each twice, on the same list: a value built once must not show up in
    // the next building.
    for (const OperatorCase& c : cases) {
        const Vorn::Interpreter::TokenList& list = Keep(c.expression);
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(Outcome(list), c.result) << testing::PrintToString(std::wstring(c.expression)) << " pass " << pass;
    }
}

TEST_F(ValueOperators, StringsBuiltIntoVariables) {
    Run({L"string $s , $t", L"number $i = 0"});
    std::vector<Vorn::Interpreter::TokenList> body = {Words(L"$s = $s + \"ab\" + $i"), Words(L"$t += \"<\" + $i"),
                                                      Words(L"$i += 1")};
    std::wstring s, t;
    for (int i = 0; i < 12; ++i) {
        engine.RunStatements(body);
        s += L"ab" + std::to_wstring(i);
        t += L"<" + std::to_wstring(i);
    }
    EXPECT_EQ(Variable(L"$s"), L"str " + s);
    EXPECT_EQ(Variable(L"$t"), L"str " + t);
    const Vorn::Interpreter::TokenList& twice = Keep(L"$s = $s + $s");
    Run({L"$s = \"xyz\""});
    EXPECT_EQ(Outcome(twice), L"str xyzxyz");
    EXPECT_EQ(Outcome(twice), L"str xyzxyzxyzxyz");
    EXPECT_EQ(Outcome(Keep(L"$s = \"a-long-text-of-many-characters\" + $s = \"b\"")),
              L"'a-long-text-of-many-charactersxyzxyzxyzxyz'には代入できません。");
    EXPECT_EQ(Outcome(Keep(L"$s = \"q\" , $s += $s , $s")), L"str qq");
    EXPECT_EQ(Outcome(Keep(L"$s = $s")), L"str qq");
}
