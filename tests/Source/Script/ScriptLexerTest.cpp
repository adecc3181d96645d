#include "Source/Script/ScriptLexer.h"

#include <gtest/gtest.h>

#include <clocale>

#include "Source/Script/TokenDump.h"
#include "Source/Interpreter/ScriptException.h"

using namespace Vorn::Interpreter;
using Vorn::Script::ScriptLexer;
using TestSupport::DumpTokens;

namespace {

// Pairs a source text with the DumpTokens form of its expected tokens, where operators and
// keywords appear bare and other tokens as KIND(text).
struct Case {
    const wchar_t* text;
    const wchar_t* tokens;
};

class ScriptLexerTest : public ::testing::Test {
protected:
    // The locale belongs to the whole process and decides the decimal point. It is also reset
    // afterwards, because a failed ASSERT leaves a test early and would hand its locale on to the
    // next one.
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    void ExpectTokens(const Case* begin, const Case* end) {
        for (const Case* c = begin; c != end; ++c) {
            // Catching inside the loop lets the remaining cases run after one throws.
            try {
                EXPECT_EQ(DumpTokens(ScriptLexer::Tokenize(c->text)), c->tokens) << c->text;
            } catch (const ScriptException& e) {
                ADD_FAILURE() << "threw for " << testing::PrintToString(std::wstring(c->text));
            }
        }
    }

    std::wstring MessageOf(const std::wstring& text) {
        try {
            TokenList tokens = ScriptLexer::Tokenize(text);
            // Showing the tokens makes it plain what the lexer accepted when an error was
            // expected.
            return L"no error: " + DumpTokens(tokens);
        } catch (const ScriptException& e) {
            return e.Message();
        }
    }
};

}  // namespace

// A sign is binary after an operand, which may end in a name, literal, variable, true, ) or ], and
// unary elsewhere. A run of signs becomes one token, minus when it holds an odd number of minuses:
// a---b gives a - b, and -+-x has two and gives UNARY_PLUS. Blanks do not break a run.
TEST_F(ScriptLexerTest, SignsAfterOperandsAreBinaryElsewhereUnaryAndRunsMerge) {
    const Case cases[] = {
        {L"a+-b", L"IDENTIFIER(a) - IDENTIFIER(b)"},
        {L"a--b", L"IDENTIFIER(a) + IDENTIFIER(b)"},
        {L"a-+b", L"IDENTIFIER(a) - IDENTIFIER(b)"},
        {L"a++b", L"IDENTIFIER(a) + IDENTIFIER(b)"},
        {L"a---b", L"IDENTIFIER(a) - IDENTIFIER(b)"},
        {L"-+-x", L"UNARY_PLUS IDENTIFIER(x)"},
        {L"--x", L"UNARY_PLUS IDENTIFIER(x)"},
        {L"+x", L"UNARY_PLUS IDENTIFIER(x)"},
        {L"x=-1", L"IDENTIFIER(x) = UNARY_MINUS NUMBER(1)"},
        {L"(-1)", L"( UNARY_MINUS NUMBER(1) )"},
        {L"f(a,-1)", L"IDENTIFIER(f) ( IDENTIFIER(a) , UNARY_MINUS NUMBER(1) )"},
        {L")-1", L") - NUMBER(1)"},
        {L"]-1", L"] - NUMBER(1)"},
        {L"true-1", L"true - NUMBER(1)"},
        {L"a*-b", L"IDENTIFIER(a) * UNARY_MINUS IDENTIFIER(b)"},
        {L"$v-\"s\"", L"VARIABLE($v) - STRING(s)"},
        {L"\"s\"+1", L"STRING(s) + NUMBER(1)"},
        {L"a?-1:+2", L"IDENTIFIER(a) ? UNARY_MINUS NUMBER(1) : UNARY_PLUS NUMBER(2)"},
        {L"x;-1", L"IDENTIFIER(x) ; UNARY_MINUS NUMBER(1)"},
        {L"a - - b", L"IDENTIFIER(a) + IDENTIFIER(b)"},
        {L"x-=-1", L"IDENTIFIER(x) -= UNARY_MINUS NUMBER(1)"},
    };
    ExpectTokens(std::begin(cases), std::end(cases));
}

TEST_F(ScriptLexerTest, SignTokensCarryTheirKindNames) {
    TokenList tokens = ScriptLexer::Tokenize(L"-a-b");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].kind, UNARY_MINUS);
    // A unary sign carries its kind name as text, not the sign as written, whereas a binary one
    // keeps its spelling.
    EXPECT_EQ(tokens[0].text, L"UNARY_MINUS");
    EXPECT_EQ(tokens[2].kind, OP_SUBTRACT);
    EXPECT_EQ(tokens[2].text, L"-");
}

// The longest operator is taken from the left without looking further, so a===b gives == and then
// a lone =.
TEST_F(ScriptLexerTest, OperatorsTakeTheLongestSpelling) {
    const Case cases[] = {
        {L"a==b", L"IDENTIFIER(a) == IDENTIFIER(b)"},
        {L"a&&b", L"IDENTIFIER(a) && IDENTIFIER(b)"},
        {L"a&=b", L"IDENTIFIER(a) &= IDENTIFIER(b)"},
        {L"a||b", L"IDENTIFIER(a) || IDENTIFIER(b)"},
        {L"a!=b", L"IDENTIFIER(a) != IDENTIFIER(b)"},
        {L"!a", L"! IDENTIFIER(a)"},
        {L"a===b", L"IDENTIFIER(a) == = IDENTIFIER(b)"},
        {L"a&b|c^d", L"IDENTIFIER(a) & IDENTIFIER(b) | IDENTIFIER(c) ^ IDENTIFIER(d)"},
        {L"a>=b<=c>d<e", L"IDENTIFIER(a) >= IDENTIFIER(b) <= IDENTIFIER(c) > IDENTIFIER(d) < IDENTIFIER(e)"},
        {L"a+=1", L"IDENTIFIER(a) += NUMBER(1)"},
        {L"a%=b^=c|=d", L"IDENTIFIER(a) %= IDENTIFIER(b) ^= IDENTIFIER(c) |= IDENTIFIER(d)"},
        {L"~a", L"~ IDENTIFIER(a)"},
        {L"obj.x", L"IDENTIFIER(obj) . IDENTIFIER(x)"},
        {L"[a];", L"[ IDENTIFIER(a) ] ;"},
    };
    ExpectTokens(std::begin(cases), std::end(cases));
}

// The normaliser removes blanks outside literals, so "number $n = 1" arrives as number$n=1 and the
// keyword must end at the dollar sign. Digits and underscores continue a name, which makes number5
// an identifier. Case counts, so True is no keyword.
TEST_F(ScriptLexerTest, KeywordsEndAtANonNameCharacter) {
    const Case cases[] = {
        {L"elseif(", L"elseif ("},
        {L"else", L"else"},
        {L"elseif", L"elseif"},
        {L"iffy", L"IDENTIFIER(iffy)"},
        {L"returned", L"IDENTIFIER(returned)"},
        {L"number5", L"IDENTIFIER(number5)"},
        {L"number_x", L"IDENTIFIER(number_x)"},
        {L"number$n=1", L"number VARIABLE($n) = NUMBER(1)"},
        {L"if(x)", L"if ( IDENTIFIER(x) )"},
        {L"endif", L"endif"},
        {L"return", L"return"},
        {L"true&&false", L"true && false"},
        {L"string bool", L"string bool"},
        {L"True", L"IDENTIFIER(True)"},
    };
    ExpectTokens(std::begin(cases), std::end(cases));
}

TEST_F(ScriptLexerTest, NamesAndVariables) {
    const Case cases[] = {
        {L"a5", L"IDENTIFIER(a5)"},
        {L"_x_1", L"IDENTIFIER(_x_1)"},
        {L"$", L"VARIABLE($)"},
        {L"$1a", L"VARIABLE($1a)"},
        {L"$a.b", L"VARIABLE($a) . IDENTIFIER(b)"},
        {L"", L""},
        {L" \t ", L""},
    };
    ExpectTokens(std::begin(cases), std::end(cases));
    // The explicit length keeps the null character and the b inside the string. The lexer stops at
    // the null and never reaches b.
    EXPECT_EQ(DumpTokens(ScriptLexer::Tokenize(std::wstring(L"a\0b", 3))), L"IDENTIFIER(a)");
}

TEST_F(ScriptLexerTest, Numbers) {
    const Case cases[] = {
        {L"1.5.2", L"NUMBER(1.5) . NUMBER(2)"},
        {L".5", L"NUMBER(.5)"},
        {L"1e", L"NUMBER(1e)"},
        {L"1e+", L"NUMBER(1e+)"},
        {L"2E-3", L"NUMBER(2E-3)"},
        {L"1.", L"NUMBER(1.)"},
        {L"12ab", L"NUMBER(12) IDENTIFIER(ab)"},
        {L"x.5", L"IDENTIFIER(x) . NUMBER(5)"},
        {L"(.5)", L"( NUMBER(.5) )"},
        {L"1+2", L"NUMBER(1) + NUMBER(2)"},
    };
    ExpectTokens(std::begin(cases), std::end(cases));

    // The text stays as written while the number is what could be read, so "1e" and "1e+" both
    // have the value 1.
    struct Value {
        const wchar_t* text;
        double number;
    } values[] = {{L"1.5", 1.5}, {L".5", 0.5}, {L"1e", 1.0}, {L"1e+", 1.0}, {L"2E-3", 0.002}, {L"1e2", 100.0}};
    for (const Value& v : values) {
        TokenList tokens = ScriptLexer::Tokenize(v.text);
        ASSERT_EQ(tokens.size(), 1u) << v.text;
        EXPECT_EQ(tokens[0].kind, NUMBER);
        EXPECT_DOUBLE_EQ(tokens[0].number, v.number) << v.text;
        EXPECT_EQ(tokens[0].text, v.text);
    }
}

// Numbers are written with "." whatever the locale; a comma is a comma.
TEST_F(ScriptLexerTest, NumbersKeepThePointUnderACommaLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
    EXPECT_EQ(DumpTokens(ScriptLexer::Tokenize(L"1.5")), L"NUMBER(1.5)");
    EXPECT_EQ(DumpTokens(ScriptLexer::Tokenize(L".5")), L"NUMBER(.5)");
    EXPECT_EQ(DumpTokens(ScriptLexer::Tokenize(L"1,5")), L"NUMBER(1) , NUMBER(5)");
    EXPECT_EQ(DumpTokens(ScriptLexer::Tokenize(L"f(,5)")), L"IDENTIFIER(f) ( , NUMBER(5) )");
    TokenList tokens = ScriptLexer::Tokenize(L"2.25");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].number, 2.25);
    std::setlocale(LC_ALL, "C");
}

// The left side is escaped twice, for C++ and for the script: the first case is "a\"b" in a script
// and yields a"b. Blanks and # inside quotes stay as they are.
TEST_F(ScriptLexerTest, StringsResolveEscapesAndKeepEscapedQuotes) {
    const Case cases[] = {
        {L"\"a\\\"b\"", L"STRING(a\"b)"},
        {L"\"a\\nb\"", L"STRING(a\nb)"},
        {L"\"a\\\\b\"", L"STRING(a\\b)"},
        {L"\"\"", L"STRING()"},
        {L"\"a b#c\"", L"STRING(a b#c)"},
        {L"\"\u3042\"", L"STRING(\u3042)"},
        {L"f(\"x\",\"y\")", L"IDENTIFIER(f) ( STRING(x) , STRING(y) )"},
    };
    ExpectTokens(std::begin(cases), std::end(cases));
}

TEST_F(ScriptLexerTest, Messages) {
    // Text that cannot be split into tokens gives this message, including a carriage return, a
    // line feed or an ideographic space, which do not count as blanks.
    const std::wstring bad = L"不正な値が設定されています。";
    // A quote straight after a backslash does not close the string, even when that backslash is
    // the second of a pair, so "a\\" counts as open.
    const std::wstring open = L"\"で閉じられていない文字列があります。";
    const struct {
        const wchar_t* text;
        const std::wstring& message;
    } cases[] = {
        {L"a 5", bad},
        {L"{", bad},
        {L"#", bad},
        {L"'a'", bad},
        {L"a\r", bad},
        {L"a\nb", bad},
        {L"\u3042", bad},
        {L"a\u3000b", bad},
        {L"x = @", bad},
        {L"\"abc", open},
        {L"\"abc\\\"", open},
        {L"\"a\\\\\"b", open},
        {L"\"a\\\\\"", open},
        {L"\"", open},
        {L"f(\"a\",\"b)", open},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf(c.text), c.message) << testing::PrintToString(std::wstring(c.text));
}
