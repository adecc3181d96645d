/*
 * Checks how a built-in call takes its arguments: defaults, missing and surplus ones, the order
 * they run in, and the limit on one evaluation. Each test feeds script text to an engine and
 * compares the result or the message. Assignments placed inside arguments leave a trace in a
 * variable, which shows afterwards how far the call got.
 */
#include <gtest/gtest.h>

#include "BuiltinFixture.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/ScriptLexer.h"
#include "Source/Interpreter/ScriptFixture.h"

using namespace BuiltinsTest;

namespace {
class CallProtocol : public BuiltinFixture {
protected:
    // Describe puts the type before the value, so a changed type fails the comparison too.
    std::wstring Variable(const std::wstring& name) {
        Vorn::Interpreter::Value* value = engine.Variables().Find(name);
        return value != nullptr ? InterpreterTest::Describe(value) : L"(missing)";
    }
};
}  // namespace

TEST_F(CallProtocol, DefaultsMissingAndSurplusArguments) {
    // In Floor(ToStr(2.5) + 1), ToStr cuts 2.5 to the text "2", the + joins it to "21", and Floor
    // reads that text as a number.
    const Expectation cases[] = {
        {L"Floor()", L"num 0"},
        {L"Floor(1, 2)", L"呼び出された命令Floorが')'で閉じられていません。"},
        {L"SubStr(\"abc\", 1)", L"str "},
        {L"IndexOfStr(\"a\")", L"呼び出された命令IndexOfStrの記述が不正です。"},
        {L"Year(1)", L"呼び出された命令Yearが')'で閉じられていません。"},
        {L"floor(1.5)", L"存在しない命令floorが呼び出されています。"},
        {L"FLOOR(1.5)", L"存在しない命令FLOORが呼び出されています。"},
        {L"Floor(1.5", L"呼び出された命令Floorが')'で閉じられていません。"},
        {L"Floor(,)", L"呼び出された命令Floorが')'で閉じられていません。"},
        {L"Floor(ToStr(2.5) + 1)", L"num 21"},
        {L"GetCPUStatus()", L"num 0"},
        {L"GetCPUStatus(\"UsageRate\")", L"num 0"},
        {L"GetCPUStatus(1, 2)", L"呼び出された命令GetCPUStatusが')'で閉じられていません。"},
        // An empty argument is the empty value: "" for a text.
        {L"StrLength(,)", L"呼び出された命令StrLengthが')'で閉じられていません。"},
        {L"IndexOfStr(, \"\")", L"num 0"},
    };
    ExpectOutcomes(cases);
}

TEST_F(CallProtocol, ArgumentsAreEvaluatedOnceLeftToRight) {
    Run({L"number $a = 1", L"string $r"});
    // The first argument makes $a 2 and the second makes it 20, which is also the number of
    // decimals. The other order would leave 11.
    Run({L"$r = ToFixed($a += 1, $a *= 10)"});
    EXPECT_EQ(Variable(L"$r"), L"str 2.00000000000000000000");
    EXPECT_EQ(Variable(L"$a"), L"num 20");
    Run({L"$r = SubStr(\"abcdef\", $a = 1, $a + 2)"});
    EXPECT_EQ(Variable(L"$r"), L"str bcd");
}

TEST_F(CallProtocol, UnreadArgumentsAreNeverEvaluated) {
    Run({L"number $a = 1"});
    // Year reads no argument and Floor reads one, so 99 and 98 are never assigned. GetCPUStatus
    // reads its first, which takes $a from 1 to 2, and stops before 97.
    EXPECT_EQ(EvalError(L"Year($a = 99)"), L"呼び出された命令Yearが')'で閉じられていません。");
    EXPECT_EQ(EvalError(L"Floor(2, $a = 98)"), L"呼び出された命令Floorが')'で閉じられていません。");
    EXPECT_EQ(EvalError(L"GetCPUStatus($a += 1, $a = 97)"), L"呼び出された命令GetCPUStatusが')'で閉じられていません。");
    EXPECT_EQ(Variable(L"$a"), L"num 2");
}

TEST_F(CallProtocol, CutOffCallFailsAfterItsArgumentsRan) {
    Run({L"number $a = 1"});
    EXPECT_EQ(EvalError(L"Floor($a = 5"), L"呼び出された命令Floorが')'で閉じられていません。");
    EXPECT_EQ(Variable(L"$a"), L"num 5");
    EXPECT_EQ(EvalError(L"ReplaceStr(\"a\", $a = 6, \"b\""), L"呼び出された命令ReplaceStrが')'で閉じられていません。");
    EXPECT_EQ(Variable(L"$a"), L"num 6");
    // A missing required argument fails after the ones before it ran.
    EXPECT_EQ(EvalError(L"IndexOfStr($a = 7)"), L"呼び出された命令IndexOfStrの記述が不正です。");
    EXPECT_EQ(Variable(L"$a"), L"num 7");
}

TEST_F(CallProtocol, ResultsComeFromTheStatementsPools) {
    Vorn::Interpreter::ScriptEngine small(4);
    const Vorn::Interpreter::TokenList fits = Vorn::Script::ScriptLexer::Tokenize(L"ToStr(1) + ToStr(2)");
    EXPECT_EQ(small.EvaluateSetting(fits)->ToString(), L"12");
    const Vorn::Interpreter::TokenList full = Vorn::Script::ScriptLexer::Tokenize(L"ToStr(1) + ToStr(2) + ToStr(3)");
    try {
        small.EvaluateSetting(full);
        // Without this line an evaluation that stays within the limit would pass unnoticed.
        ADD_FAILURE() << "no message";
    } catch (const Vorn::Interpreter::ScriptException& error) {
        EXPECT_EQ(error.Message(), L"許容量を超えた式があります。");
    }
    // The next evaluation starts with empty pools.
    EXPECT_EQ(small.EvaluateSetting(fits)->ToString(), L"12");
}
