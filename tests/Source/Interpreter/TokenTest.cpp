/*
 * Pins down the numbers and names of the token kinds, the tokens made from plain values, and the
 * containers and exception that carry them. The name table is checked in three ways: selected
 * entries against fixed numbers, all names against each other, and the order within each range
 * that the tokenizer searches. Moving or inserting a kind shifts the numbers after it and fails
 * the first of these.
 */
#include "Source/Interpreter/Token.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/TokenList.h"
#include "Source/Interpreter/TokenMap.h"

using namespace Vorn::Interpreter;

TEST(TokenKindNames, FixedNumbersAndNames) {
    struct Case {
        int kind;
        const wchar_t* name;
    } cases[] = {
        {0, L"IDENTIFIER"}, {1, L"NUMBER"}, {2, L"STRING"}, {3, L"FUNC_BLOCK"}, {4, L"VARIABLE"},
        {5, L"KEYWORD_BEGIN"}, {6, L"number"}, {9, L"true"}, {10, L"false"}, {12, L"elseif"},
        {13, L"else"}, {15, L"return"}, {16, L"KEYWORD_END"}, {17, L"OPERATOR_BEGIN"}, {18, L"=="},
        {29, L"&="}, {31, L"|="}, {32, L"="}, {39, L"&&"}, {40, L"||"}, {43, L"|"}, {45, L"."},
        {46, L"?"}, {47, L"DUMMY_OPERATOR"}, {48, L"UNARY_PLUS"}, {49, L"UNARY_MINUS"},
        {50, L"OPERATOR_END"}, {51, L"SEPARATOR_BEGIN"}, {52, L";"}, {53, L","}, {54, L":"},
        {55, L"("}, {56, L")"}, {57, L"["}, {58, L"]"}, {59, L"SEPARATOR_END"}, {60, L"INVALID"},
    };
    for (const Case& c : cases) EXPECT_EQ(TokenKindName(c.kind), c.name) << c.kind;
    // Valid kinds run from 0 to 60, the INVALID kind; a number on either side yields an empty name
    // and not an access outside the table.
    EXPECT_EQ(TokenKindName(-1), L"");
    EXPECT_EQ(TokenKindName(61), L"");
}

TEST(TokenKindNames, EveryKindHasADistinctName) {
    for (int a = 0; a < TokenKindCount; ++a) {
        EXPECT_FALSE(TokenKindName(a).empty()) << a;
        // Starting at a + 1 compares each pair once and never a name with itself.
        for (int b = a + 1; b < TokenKindCount; ++b) EXPECT_NE(TokenKindName(a), TokenKindName(b)) << a << " " << b;
    }
}

// The tokenizer takes the first entry of a range that begins the text, so
// an entry that begins a later one would hide it.
TEST(TokenKindNames, NoEntryIsAProperPrefixOfALaterEntryInItsRange) {
    // Both ends of a range are included, hence the <= in the loops below.
    const int ranges[][2] = {{FirstKeywordKind, LastKeywordKind},
                             {FirstOperatorKind, LastOperatorKind},
                             {FirstSeparatorKind, LastSeparatorKind}};
    for (const auto& range : ranges) {
        for (int a = range[0]; a <= range[1]; ++a) {
            for (int b = a + 1; b <= range[1]; ++b) {
                const std::wstring& earlier = TokenKindName(a);
                const std::wstring& later = TokenKindName(b);
                // True when the earlier name is shorter and the later one starts with it. For
                // example "else" begins "elseif", so elseif has to come first, and it does: 12
                // before 13.
                bool hides = earlier.size() < later.size() && later.compare(0, earlier.size(), earlier) == 0;
                EXPECT_FALSE(hides) << a << " hides " << b;
            }
        }
    }
}

TEST(Token, ConstructAndCopy) {
    Token a(STRING, L"abc", 2.0);
    Token b = a;
    EXPECT_EQ(b.kind, STRING);
    EXPECT_EQ(b.text, L"abc");
    EXPECT_EQ(b.number, 2.0);
    // A token built without arguments is INVALID until something is assigned to it.
    Token c;
    EXPECT_EQ(c.kind, INVALID);
    c = a;
    EXPECT_EQ(c.text, L"abc");
    EXPECT_EQ(c.number, 2.0);
}

TEST(Token, ConstantTokens) {
    EXPECT_EQ(InvalidToken.kind, 60);
    EXPECT_EQ(InvalidToken.number, 0.0);
    EXPECT_EQ(InvalidToken.text, L"");
    EXPECT_EQ(OperatorSentinel.kind, 47);
    EXPECT_EQ(OperatorSentinel.number, 0.0);
}

TEST(Token, NumberMadeBySystemHasSixDecimals) {
    // The decimal separator of formatted numbers can depend on the process locale; with "C" it is
    // a point, as the expected texts need.
    std::setlocale(LC_ALL, "C");
    Token t = MakeNumberToken(1.5);
    EXPECT_EQ(t.kind, NUMBER);
    EXPECT_EQ(t.number, 1.5);
    EXPECT_EQ(t.text, L"1.500000");
    EXPECT_EQ(MakeNumberToken(-2.0).text, L"-2.000000");
}

TEST(Token, BooleansBecomeKeywordTokens) {
    Token t = MakeBoolToken(true);
    EXPECT_EQ(t.kind, 9);
    // The number stays 0 even for true, so the truth of such a token is in its kind and text only.
    EXPECT_EQ(t.number, 0.0);
    EXPECT_EQ(t.text, L"true");
    Token f = MakeBoolToken(false);
    EXPECT_EQ(f.kind, 10);
    EXPECT_EQ(f.text, L"false");
    EXPECT_EQ(MakeStringToken(L"x").kind, STRING);
}

TEST(TokenContainers, MapOrdersByCodeUnits) {
    TokenMap map;
    map[L"b"] = MakeNumberToken(1);
    map[L"B"] = MakeNumberToken(2);
    map[L"\u3042"] = MakeNumberToken(3);
    map[L"ab"] = MakeNumberToken(4);
    std::wstring order;
    for (const auto& entry : map) order += entry.first + L"|";
    // Upper case B (0x42) sorts before a (0x61) and b (0x62), and the hiragana letter comes last;
    // no locale or case folding takes part.
    EXPECT_EQ(order, L"B|ab|b|\u3042|");
    TokenList list{InvalidToken, MakeBoolToken(true)};
    EXPECT_EQ(list[1].kind, KEYWORD_TRUE);
}

TEST(ScriptExceptionTest, CarriesItsMessage) {
    try {
        throw ScriptException(L"Initial 関数が存在しません。");
    } catch (const ScriptException& e) {
        // The copy must own or share the text in a way that keeps the message intact.
        ScriptException copy = e;
        EXPECT_EQ(copy.Message(), L"Initial 関数が存在しません。");
    }
}
