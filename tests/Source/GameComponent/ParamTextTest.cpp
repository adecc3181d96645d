#include "Source/GameComponent/ParamText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <iterator>
#include <limits>

#include "Framework/Text/Text.h"

using namespace Vorn::GameComponent;
using namespace Vorn::Interpreter;

TEST(ParamText, TheThirtyOneUnitExampleBothWays) {
    TokenMap store;
    store[L"count"] = MakeNumberToken(3);
    store[L"name"] = MakeStringToken(L"abc");
    std::wstring text = FormatParamText(store);
    EXPECT_EQ(text, L"{\"count\":3.000000,\"name\":\"abc\"}");
    EXPECT_EQ(text.size(), 31u);

    TokenMap back;
    ParseParamText(text, back);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[L"count"].kind, NUMBER);
    EXPECT_EQ(back[L"count"].number, 3.0);
    // The token's text keeps the digits as written, so a value stored as 3 comes back with the
    // text "3.000000".
    EXPECT_EQ(back[L"count"].text, L"3.000000");
    EXPECT_EQ(back[L"name"].kind, STRING);
    EXPECT_EQ(back[L"name"].text, L"abc");
}

TEST(ParamText, NegativeNumbersAndTruthsComeBack) {
    TokenMap store;
    store[L"v"] = MakeNumberToken(-2.5);
    store[L"yes"] = MakeBoolToken(true);
    store[L"no"] = MakeBoolToken(false);
    std::wstring text = FormatParamText(store);
    // The names come out sorted, not in the order they were stored, so the expected text is the
    // same on each run.
    EXPECT_EQ(text, L"{\"no\":false,\"v\":-2.500000,\"yes\":true}");
    TokenMap back;
    ParseParamText(text, back);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[L"v"].kind, NUMBER);
    EXPECT_EQ(back[L"v"].number, -2.5);
    EXPECT_EQ(back[L"v"].text, L"-2.500000");
    EXPECT_EQ(back[L"yes"].kind, KEYWORD_TRUE);
    EXPECT_EQ(back[L"yes"].text, L"true");
    EXPECT_EQ(back[L"no"].kind, KEYWORD_FALSE);
}

TEST(ParamText, NamesAndTextsWithAwkwardCharactersSurvive) {
    // Characters that carry meaning in the format: commas, colons, braces, quotes and backslashes,
    // and also the empty string. Each sample serves once as a name and once as a value.
    const wchar_t* samples[] = {
        L"a,b",        L"say \"hi\"", L"C:\\data\\", L"\\",    L"\"",      L"}{", L"k:v",
        L"",           L"a\\\"b",     L"\\\\,\"",   L"{x}",     L"ランタン", L"a b\tc", L"\\n",
    };
    TokenMap store;
    int i = 0;
    for (const wchar_t* s : samples) {
        // The prefix makes the value differ from the name, so mixing up the two would show.
        store[s] = MakeStringToken(std::wstring(L"text ") + s);
        store[L"n" + std::to_wstring(i++)] = MakeStringToken(s);
    }
    TokenMap back;
    ParseParamText(FormatParamText(store), back);
    ASSERT_EQ(back.size(), store.size());
    for (const auto& [name, token] : store) {
        ASSERT_EQ(back.count(name), 1u) << name;
        EXPECT_EQ(back[name].kind, STRING) << name;
        EXPECT_EQ(back[name].text, token.text) << name;
    }
}

TEST(ParamText, TheFirstOfTwoLikeNamedPiecesWins) {
    TokenMap back;
    ParseParamText(L"{\"a\":1.000000,\"a\":2.000000}", back);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[L"a"].number, 1.0);
    // An entry that was in the map before parsing also wins over a piece of the same name: parsing
    // adds to the map and does not overwrite.
    back[L"b"] = MakeStringToken(L"kept");
    ParseParamText(L"{\"b\":\"other\"}", back);
    EXPECT_EQ(back[L"b"].text, L"kept");
}

TEST(ParamText, PiecesThatCannotBeReadAreSkipped) {
    const wchar_t* bad[] = {
        L"",            L"   ",          L"garbage",     L"\"x\"",       L"\"x\":",     L"\"x\":abc",
        L"\"x\":1+2",   L"\"x\":'q'",    L"\"x\":#",     L"\"x\":1 2",   L"x:1",        L"\"x\":\"a\"b",
        L"\"x\":$v",    L"\"x\":+true",  L"\"x\":(1)",   L"\"x\";1",     L"\"x\":\"open",
        L"\"x\":-true",  L"\"x\":+",      L"\"x\":--",    L"\"x\":+\"t\"",
    };
    for (const wchar_t* piece : bad) {
        TokenMap back;
        ParseParamText(std::wstring(L"{\"before\":1.000000,") + piece + L",\"after\":true}", back);
        EXPECT_EQ(back.count(L"before"), 1u) << piece;
        EXPECT_EQ(back.count(L"x"), 0u) << piece;
        // An unterminated quote swallows the rest of the text, nothing more.
        if (std::wstring(piece) != L"\"x\":\"open") {
            EXPECT_EQ(back.count(L"after"), 1u) << piece;
        }
    }
}

TEST(ParamText, BlanksAroundThePartsAndHandWrittenNumbersAreRead) {
    TokenMap back;
    // Numbers need not have six decimals: 2e3 reads as 2000, and the text of 1.5 stays "1.5".
    ParseParamText(L"{ \"a\" : 1.5 , \"b\":-7,\"c\":  \"t\"  ,\"d\":2e3}", back);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[L"a"].number, 1.5);
    EXPECT_EQ(back[L"a"].text, L"1.5");
    EXPECT_EQ(back[L"b"].number, -7.0);
    EXPECT_EQ(back[L"c"].text, L"t");
    EXPECT_EQ(back[L"d"].number, 2000.0);
}

TEST(ParamText, EmptyStoreIsTheEmptyBraces) {
    TokenMap store;
    EXPECT_EQ(FormatParamText(store), L"{}");
    TokenMap back;
    ParseParamText(L"{}", back);
    EXPECT_TRUE(back.empty());
    // Text without braces is accepted as well and adds nothing.
    ParseParamText(L"", back);
    EXPECT_TRUE(back.empty());
}

TEST(ParamText, SplittingCutsOnlyOutsideQuotedText) {
    // The comma in the name and the one after the escaped quote are both inside quoted text, so
    // the one cut is before "e". Pieces lose the outer braces but keep their quotes and escapes.
    std::vector<std::wstring> pieces = SplitParamPieces(L"{\"a,b\":\"c\\\",d\",\"e\":1}");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], L"\"a,b\":\"c\\\",d\"");
    EXPECT_EQ(pieces[1], L"\"e\":1");
}

// Hand-written signs merge as the tokenizer merges them: a plus leaves the
// number as written, a minus negates it.
TEST(ParamText, SignsBeforeANumberMergeAsScriptsMergeThem) {
    TokenMap back;
    ParseParamText(L"{\"a\":+4,\"b\":--5,\"c\":-+5,\"d\":+-5,\"e\":---2,\"f\":++1.5}", back);
    ASSERT_EQ(back.size(), 6u);
    const struct {
        const wchar_t* name;
        double number;
        const wchar_t* text;
    } want[] = {{L"a", 4, L"4"},         {L"b", 5, L"5"},         {L"c", -5, L"-5.000000"},
                {L"d", -5, L"-5.000000"}, {L"e", -2, L"-2.000000"}, {L"f", 1.5, L"1.5"}};
    for (const auto& w : want) {
        EXPECT_EQ(back[w.name].kind, NUMBER) << w.name;
        EXPECT_EQ(back[w.name].number, w.number) << w.name;
        EXPECT_EQ(back[w.name].text, w.text) << w.name;
    }
}

// Six decimals for every number they bring back; infinities in an exponent
// form the reader takes.
TEST(ParamText, LargeNumbersAndInfinitiesComeBack) {
    const double infinity = std::numeric_limits<double>::infinity();
    const double values[] = {1e300, -1e300, 1e255, 1.7976931348623157e308, 123.25, infinity, -infinity, 1e-300};
    TokenMap store;
    for (std::size_t i = 0; i < std::size(values); ++i) store[L"v" + std::to_wstring(i)] = MakeNumberToken(values[i]);
    TokenMap back;
    ParseParamText(FormatParamText(store), back);
    ASSERT_EQ(back.size(), store.size());
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const Token& token = back[L"v" + std::to_wstring(i)];
        EXPECT_EQ(token.kind, NUMBER) << i;
        // 1e-300 keeps six decimals, which make it 0.
        EXPECT_EQ(token.number, values[i] == 1e-300 ? 0.0 : values[i]) << i;
    }
    EXPECT_EQ(ParamNumberText(3), L"3.000000");
    EXPECT_EQ(ParamNumberText(-0.5), L"-0.500000");
    EXPECT_EQ(ParamNumberText(infinity), L"1e+999");
    EXPECT_EQ(ParamNumberText(-infinity), L"-1e+999");
    EXPECT_EQ(ParamNumberText(1e300).size(), 308u);
}

TEST(ParamText, NumbersAreWrittenWithAPointUnderACommaLocale) {
    std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
    std::wstring one = ParamNumberText(1.5);
    std::wstring negative = ParamNumberText(-2.25);
    TokenMap store;
    store[L"x"] = MakeNumberToken(1.5);
    std::wstring text = FormatParamText(store);
    TokenMap back;
    ParseParamText(text, back);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(one, L"1.500000");
    EXPECT_EQ(negative, L"-2.250000");
    EXPECT_EQ(text, L"{\"x\":1.500000}");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[L"x"].number, 1.5);
    EXPECT_EQ(back[L"x"].text, L"1.500000");
}
