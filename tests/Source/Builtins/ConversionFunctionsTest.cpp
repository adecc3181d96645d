/*
 * Checks the conversions between number, text and truth value, with the default each gives for an
 * empty argument list. Expressions are evaluated one by one and compared as type and value.
 */
#include <gtest/gtest.h>

#include "BuiltinFixture.h"

using namespace BuiltinsTest;

namespace {
class Conversions : public BuiltinFixture {};
}  // namespace

TEST_F(Conversions, EachConversionAndItsDefault) {
    // A fraction is cut toward zero when it is a number, but the text "1.5" gives 0 as an integer.
    // The empty text becomes an infinite number, which is why it is tested by comparing it with
    // 1e308.
    const Expectation cases[] = {
        {L"ToInt()", L"num 0"},
        {L"ToInt(3.7)", L"num 3"},
        {L"ToInt(-3.7)", L"num -3"},
        {L"ToInt(\"-12\")", L"num -12"},
        {L"ToInt(\"1.5\")", L"num 0"},
        {L"ToInt(true)", L"num 1"},
        {L"ToInt(1e10)", L"num -2147483648"},
        {L"ToNum()", L"num 0"},
        {L"ToNum(\"2.25\")", L"num 2.25"},
        {L"ToNum(\"\") > 1e308", L"bool true"},
        {L"ToNum(false)", L"num 0"},
        {L"ToStr()", L"str "},
        {L"ToStr(3.7)", L"str 3"},
        {L"ToStr(-2.7)", L"str -2"},
        {L"ToStr(true)", L"str true"},
        {L"ToStr(\"x\")", L"str x"},
        {L"ToBool()", L"bool false"},
        {L"ToBool(0)", L"bool false"},
        {L"ToBool(0.5)", L"bool true"},
        {L"ToBool(\"\")", L"bool false"},
        {L"ToBool(\"false\")", L"bool true"},
        {L"ToInt(,)", L"呼び出された命令ToIntが')'で閉じられていません。"},
        {L"ToStr(1, 2)", L"呼び出された命令ToStrが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Conversions, ToFixedDecimalsAreClamped) {
    // The decimals are held between 0 and 20: -5 acts as 0 and turns 1.5 into "2", while 99 gives
    // twenty places.
    const Expectation cases[] = {
        {L"ToFixed()", L"str "},
        {L"ToFixed(3.7)", L"str 3.700000"},
        {L"ToFixed(3.7, 0)", L"str 4"},
        {L"ToFixed(2.345, 1)", L"str 2.3"},
        {L"ToFixed(1.5, -5)", L"str 2"},
        {L"ToFixed(0.5, 99)", L"str 0.50000000000000000000"},
        {L"ToFixed(\"0.25\", 2)", L"str 0.25"},
        {L"ToFixed(1, 2, 3)", L"呼び出された命令ToFixedが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}
