/*
 * Checks the text form in which a store of named values is written and read back: FormatParamText
 * turns a TokenMap into one braced line, SplitParamPieces cuts such a line into pieces, and
 * ParseParamText adds the readable pieces to a map. Most tests go round the full path and compare
 * kinds, numbers and texts. Others feed hand-made text to fix the rules for duplicates, unreadable
 * pieces, blanks and locale.
 */
#include "Source/GameComponent/ParamText.h"

#include <gtest/gtest.h>

#include <clocale>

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
    // None of these may leave an "x" behind, not even those that begin with a readable number,
    // such as "x":1+2 or "x":1 2. A value has to be one whole token, apart from a leading minus.
    const wchar_t* bad[] = {
        L"",            L"   ",          L"garbage",     L"\"x\"",       L"\"x\":",     L"\"x\":abc",
        L"\"x\":1+2",   L"\"x\":'q'",    L"\"x\":#",     L"\"x\":1 2",   L"x:1",        L"\"x\":\"a\"b",
        L"\"x\":$v",    L"\"x\":--1",    L"\"x\":(1)",   L"\"x\";1",     L"\"x\":\"open",
    };
    for (const wchar_t* piece : bad) {
        TokenMap back;
        // The bad piece stands between two good ones, so the test sees that reading goes on after
        // it.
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

TEST(ParamText, NumbersAreWrittenWithAPointUnderACommaLocale) {
    // Copied into a string at once, because the next setlocale call may overwrite the text that
    // the pointer refers to.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "German_Germany.1252") == nullptr) GTEST_SKIP() << "no comma locale";
    // Probes whether the locale really changes number output. Without a decimal comma the checks
    // below would prove nothing, so the test is skipped.
    bool comma = Marl::Text::DoubleToString(6, 1.5) == L"1,500000";
    std::wstring one = ParamNumberText(1.5);
    std::wstring negative = ParamNumberText(-2.25);
    TokenMap store;
    store[L"x"] = MakeNumberToken(1.5);
    std::wstring text = FormatParamText(store);
    // Restored before the checks and the skip, which may leave the test early, so that later tests
    // do not run under the comma locale.
    std::setlocale(LC_ALL, previous.c_str());
    if (!comma) GTEST_SKIP() << "the runtime ignores the locale's decimal point";
    EXPECT_EQ(one, L"1.500000");
    EXPECT_EQ(negative, L"-2.250000");
    EXPECT_EQ(text, L"{\"x\":1.500000}");
    TokenMap back;
    ParseParamText(text, back);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[L"x"].number, 1.5);
}
