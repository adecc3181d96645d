/*
 * Fixes the exact results of the text helpers: path parts, splitting, searching, trimming, number
 * parsing and formatting, escapes, decoding and reading files as lines. Most tests run a table of
 * inputs against literal results, including the odd results that callers see for malformed input.
 * The locale is state shared by the whole process, so the tests that change it set it back to "C"
 * at their end. Several formatting tests use Format, which follows the runtime, as the yardstick
 * for DoubleToString.
 */
#include "Framework/Text/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "support/TempFolder.h"

using namespace Marl::Text;
using Lines = std::vector<std::wstring>;

TEST(TextPaths, PartsOfAPath) {
    EXPECT_EQ(FileNameOfPath(L"D:/x/y.png"), L"y.png");
    // A dot before the last separator belongs to a folder and starts no extension. In the file
    // name the last dot counts, and the extension keeps it, so stem and extension together give
    // the name back.
    EXPECT_EQ(ExtensionOfPath(L"a.b\\c"), L"");
    EXPECT_EQ(ExtensionOfPath(L"x.tar.gz"), L".gz");
    EXPECT_EQ(StemOfPath(L"x.tar.gz"), L"x.tar");
    EXPECT_EQ(ExtensionOfPath(L".hidden"), L".hidden");
    EXPECT_EQ(StemOfPath(L".hidden"), L"");
}

// ".." removes the piece before it, but stays when there is none to remove, as in "..\..\x". A
// trailing separator does not make the last piece a directory: "D:\a\b\" gives "D:\a". The empty
// pieces at the front are what keep the two backslashes of a share.
TEST(TextPaths, DirectoryOfPathResolvesDotsAndKeepsEmptyPieces) {
    struct Case {
        const wchar_t* path;
        const wchar_t* directory;
    } cases[] = {
        {L"D:\\a\\b\\..\\c\\file.txt", L"D:\\a\\c"},
        {L"D:\\a\\b\\", L"D:\\a"},
        {L"file.txt", L""},
        {L"..\\..\\x", L"..\\.."},
        {L"\\\\server\\share\\x", L"\\\\server\\share"},
        {L"D:/a/./b/c.txt", L"D:\\a\\b"},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectoryOfPath(c.path), c.directory) << c.path;
}

TEST(TextSplit, AtACharacterKeepsInnerEmptyPiecesButNoEmptyLastOne) {
    EXPECT_EQ(Split(L"a,,b,", L","), (Lines{L"a", L"", L"b"}));
    // Empty text gives no pieces at all, not one empty piece.
    EXPECT_EQ(Split(L"", L","), Lines{});
    EXPECT_EQ(Split(L",a", L","), (Lines{L"", L"a"}));
}

TEST(TextSplit, IntoLinesAtLfElseCr) {
    EXPECT_EQ(Split(L"a\r\nb\r\n", L"\n"), (Lines{L"a", L"b"}));
    EXPECT_EQ(Split(L"a\rb\r", L"\n"), (Lines{L"a", L"b"}));
    EXPECT_EQ(Split(L"a\n\nb", L"\n"), (Lines{L"a", L"", L"b"}));
    // One LF anywhere makes LF the line end, and a lone CR is then an ordinary character. Without
    // any LF, as in "a\rb\r", the text is split at CR.
    EXPECT_EQ(Split(L"a\rb\nc", L"\n"), (Lines{L"a\rb", L"c"}));
}

TEST(TextSearch, ReplaceAllNeverSearchesItsReplacementAgain) {
    // The first "aa" becomes "a" and the search goes on behind it, where a single "a" is left, so
    // the result is "aa" and not "a".
    EXPECT_EQ(ReplaceAll(L"aaa", L"aa", L"a"), L"aa");
    EXPECT_EQ(ReplaceAll(L"\\\\\\", L"\\\\", L"\\"), L"\\\\");
    EXPECT_EQ(ReplaceAll(L"aaa", L"a", L"aa"), L"aaaaaa");
    // An empty search text matches nothing, and the input comes back unchanged.
    EXPECT_EQ(ReplaceAll(L"abc", L"", L"x"), L"abc");
}

TEST(TextSearch, BeforeAfterAndQuoted) {
    EXPECT_EQ(BeforeFirst(L"a=b=c", L"="), L"a");
    // Without the separator the whole text counts as before it, and nothing as after it.
    EXPECT_EQ(BeforeFirst(L"abc", L"="), L"abc");
    EXPECT_EQ(AfterFirst(L"a=b=c", L"="), L"b=c");
    EXPECT_EQ(AfterFirst(L"abc", L"="), L"");
    EXPECT_EQ(FirstQuoted(L"\"C:\\p q.exe\" %1"), L"C:\\p q.exe");
    EXPECT_EQ(FirstQuoted(L"\"only one"), L"");
}

TEST(TextTrim, TrimsTheirOwnCharactersOnly) {
    EXPECT_EQ(TrimQuotes(L"\"\"a\"\""), L"a");
    EXPECT_EQ(TrimBlanks(L" \t "), L"");
    EXPECT_EQ(TrimBlanks(L" \ta b\t"), L"a b");
    EXPECT_EQ(TrimLineEnd(L"x\r\n\n\r"), L"x");
    EXPECT_EQ(TrimLeftChar(L"--a-", L'-'), L"a-");
    EXPECT_EQ(TrimRightChar(L"--a-", L'-'), L"--a");
}

TEST(TextCase, MapsSingleBytesOnlyInTheCLocale) {
    // In the "C" locale the ASCII letters alone have another case, so é and 日 pass through.
    EXPECT_EQ(ToUpper(L"abcXYZ1é日"), L"ABCXYZ1é日");
    EXPECT_EQ(ToLower(L"ABCxyz"), L"abcxyz");
}

TEST(TextNumbers, IntegerParsing) {
    struct Case {
        const wchar_t* text;
        int value;
    } ints[] = {{L"", 0}, {L"-", 0}, {L"-12", -12}, {L"+5", 0}, {L" 5", 0}, {L"5x", 0}, {L"42", 42},
                {L"4294967295", 0}};  // wraps to -1, which reads as "not a number"
    // ParseInt takes an optional minus and then nothing but digits; a plus sign, a blank or a
    // trailing letter gives 0, which a caller can't tell from a real "0". ParseUnsigned gives -1
    // for such text.
    for (const Case& c : ints) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    EXPECT_EQ(ParseUnsigned(L""), -1);
    EXPECT_EQ(ParseUnsigned(L"12a"), -1);
    EXPECT_EQ(ParseUnsigned(L"4294967296"), 0);  // wraps
}

TEST(TextNumbers, DoubleParsing) {
    // The fallback is returned for empty text alone. Text without a number, such as "abc", gives
    // 0, so the fallback must differ from every expected value.
    const double fallback = -777;
    struct Case {
        const wchar_t* text;
        double value;
    } cases[] = {{L"12.5", 12.5}, {L"  -3", -3},       {L"1e3", 1000},      {L"0.0", 0},     {L"abc", 0},
                 {L"", fallback}, {L".5", 0.5},        {L"1.5.2", 1.5},     {L"1e+", 1},     {L"2E-2", 0.02},
                 {L"1e", 1},      {L"-", 0},           {L"5.", 5},          {L"1,5", 1},     {L"+.25x", 0.25}};
    // The longest leading part that forms a number counts: "1.5.2" reads as 1.5, and "1e+" as 1
    // because its exponent has no digits.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseDouble(c.text, fallback), c.value) << c.text;
    EXPECT_TRUE(std::isinf(ParseDouble(L"", std::numeric_limits<double>::infinity())));
}

// Every decimal number reads as the nearest double, whatever its exponent;
// beyond the range it is infinity or 0.
TEST(TextNumbers, DoublesAreReadToTheNearestValue) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Some cases sit on a rounding edge. 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and goes to the even one below. Half of the smallest double is about 2.47e-324, so
    // 2.5e-324 rounds up to that double and 2e-324 down to 0.
    struct Case {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"1e300", 1e300},
        {L"1e-300", 1e-300},
        {L"-1e300", -1e300},
        {L"1e256", 1e256},
        {L"1e255", 1e255},
        {L"1e308", 1e308},
        {L"1.7976931348623157e308", 1.7976931348623157e308},
        {L"2.2250738585072014e-308", 2.2250738585072014e-308},
        {L"4.9406564584124654e-324", 4.9406564584124654e-324},
        {L"2.5e-324", 4.9406564584124654e-324},
        {L"0.1", 0.1},
        {L"0.30000000000000004", 0.30000000000000004},
        {L"9007199254740993", 9007199254740992.0},
        {L"123456789012345678901234567890", 123456789012345678901234567890.0},
        {L"0.000000000000000000000000000001e30", 1},
        {L"1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864"
         L"0437044438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689"
         L"5323497079994508111903896764088007465274278014249457925878882005684283811566947219638686545940054016"
         L"0.000000",
         1e300},
        {L"1e400", infinity},
        {L"-1e400", -infinity},
        {L"1e99999999999", infinity},
        {L"1.8e308", infinity},
        {L"1e-400", 0},
        {L"2e-324", 0},
        {L"1e-99999999999", 0},
    };
    // The comparison is exact here, because EXPECT_DOUBLE_EQ would accept a neighbouring double.
    for (const Case& c : cases) EXPECT_EQ(ParseDouble(c.text, -777), c.value) << c.text;
    // -0.0 equals 0.0 in a comparison, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(ParseDouble(L"-1e-400", 1)));
    EXPECT_TRUE(std::signbit(ParseDouble(L"-0", 1)));
}

TEST(TextNumbers, DoublesKeepThePointUnderACommaLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ParseDouble(L"2.5", 0), 2.5);
    EXPECT_EQ(ParseDouble(L"1,5", 0), 1.0);
    EXPECT_EQ(ParseDouble(L"1e300", 0), 1e300);
    // The setting would otherwise outlive this test and change what later ones get from the
    // runtime.
    std::setlocale(LC_ALL, "C");
}

// Only the blanks of the "C" locale lead a number, whatever the user's
// locale calls a space: a no-break space under a Western code page is none.
TEST(TextNumbers, TheBlanksBeforeANumberAreTheSameInEveryLocale) {
    for (const char* locale : {"C", "English_United States.1252", "Japanese_Japan.932"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        EXPECT_EQ(ParseDouble(L" \t\n\v\f\r7", -1), 7) << locale;
        EXPECT_EQ(ParseDouble(L"\u00A07", -1), 0) << locale;
        EXPECT_EQ(ParseDouble(L"\u30007", -1), 0) << locale;
    }
    std::setlocale(LC_ALL, "C");
}

TEST(TextNumbers, KanjiNumerals) {
    // Digits multiply the unit after them, and a unit without a digit counts once: 二千十五 is 2 *
    // 1000 + 10 + 5. 万, 億, 兆 and 京 multiply the whole group before them, so 一億二千万 is 100000000 +
    // 2000 * 10000. Reading stops at what does not fit: a second digit in a row (二三 gives 2), a
    // larger small unit after a smaller one (十百 gives 10) or a foreign character.
    struct Case {
        const wchar_t* text;
        std::uint64_t value;
    } cases[] = {{L"二千十五", 2015},        {L"百二十", 120}, {L"十五万", 150000}, {L"一億二千万", 120000000},
                 {L"二三", 2},               {L"十百", 10},    {L"三x", 3},        {L"〇", 0},
                 {L"零", 0},                 {L"", 0},         {L"千", 1000},      {L"万", 10000},
                 {L"九千九百九十九兆", 9999000000000000ull}, {L"一京二", 10000000000000002ull}};
    for (const Case& c : cases) EXPECT_EQ(ParseKanjiNumber(c.text), c.value) << c.value;
}

TEST(TextFormat, IntegerTextIsPlainDecimal) {
    // The smallest int is written as a difference because 2147483648 does not fit an int. It is
    // also the one value whose negation overflows, so its digits can't come from a plain sign
    // change.
    struct Case {
        int value;
        const wchar_t* text;
    } cases[] = {{0, L"0"},           {7, L"7"},           {-7, L"-7"},
                 {10, L"10"},         {-100, L"-100"},     {1234567, L"1234567"},
                 {2147483647, L"2147483647"}, {-2147483647 - 1, L"-2147483648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IntToString(c.value), c.text);
        std::wstring appended = L"x=";
        AppendInt(appended, c.value);
        EXPECT_EQ(appended, std::wstring(L"x=") + c.text);
    }
}

TEST(TextFormat, FormatsLikeTheWindowsRuntime) {
    EXPECT_EQ(IntToString(-2147483647 - 1), L"-2147483648");
    EXPECT_EQ(DoubleToString(6, 1.5), L"1.500000");
    EXPECT_EQ(DoubleToString(0, 2.5), L"3");  // the Windows runtime rounds half away from zero
    // -0.125 is exact in binary and so a true tie, which goes away from zero to -0.13.
    EXPECT_EQ(DoubleToString(2, -0.125), L"-0.13");
    EXPECT_EQ(Format(L"%d-%s", 7, L"x"), L"7-x");
}

TEST(TextFormat, KeepsUpTo1023CharactersAndGivesEmptyBeyond) {
    std::wstring exactly(1023, L'a');
    EXPECT_EQ(Format(L"%s", exactly.c_str()), exactly);
    std::wstring tooLong(1024, L'a');
    // Text that is too long comes back empty, not cut off at the limit.
    EXPECT_EQ(Format(L"%s", tooLong.c_str()), L"");
    EXPECT_EQ(Format(L"%s", std::wstring(100000, L'b').c_str()), L"");
}

TEST(TextFormat, ThePointStaysUnderACommaLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
    EXPECT_EQ(DoubleToString(1, 1.5), L"1.5");
    EXPECT_EQ(DoubleToString(6, 3.7), L"3.700000");
    EXPECT_EQ(DoubleToString(6, -1234.5), L"-1234.500000");
    EXPECT_EQ(DoubleToString(0, 2.5), L"3");
    // The runtime's own formatting still follows the locale.
    EXPECT_EQ(Format(L"%.1f", 1.5), L"1,5");
    std::setlocale(LC_ALL, "C");
}

// Numbers formatted again come from what was kept: the text must stay the
// runtime's own, whatever came before.
TEST(TextFormat, RepeatedNumbersKeepTheRuntimeText) {
    struct Case {
        int decimals;
        double value;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // These values would trip a careless lookup of kept texts: 0.0 and -0.0 compare equal but
    // print differently, NaN does not equal itself, and 1.5 occurs with two different numbers of
    // decimals.
    const Case cases[] = {
        {6, 0.0},  {6, -0.0},      {0, 0.0},   {6, 1.5},  {1, 1.5},       {0, 2.5},
        {6, 1e300}, {6, -1e-300}, {6, infinity}, {6, -infinity}, {6, std::nan("")}, {2, -0.125},
    };
    // The second round asks for the same numbers again, when their texts may already be kept.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            std::wstring pattern = L"%." + IntToString(c.decimals) + L"f";
            EXPECT_EQ(DoubleToString(c.decimals, c.value), Format(pattern.c_str(), c.value))
                << "decimals " << c.decimals << ", value " << c.value << ", round " << round;
        }
    }
}

TEST(TextFormat, RepeatedNumbersKeepThePointAcrossALocaleChange) {
    EXPECT_EQ(DoubleToString(1, 1.5), L"1.5");
    // 1.5 has been formatted before the change, so this covers both a kept text and a comma from
    // the new locale.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "German_Germany.1252"), nullptr);
    EXPECT_EQ(DoubleToString(1, 1.5), L"1.5");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(DoubleToString(1, 1.5), L"1.5");
}

TEST(TextFormat, ManyDistinctNumbersAllFormatRight) {
    // More values than are kept at once, then the first ones again.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass formats 10000 values; the second takes steps of 997, from 0 to 9970, and
        // so asks for 11 of them again.
        for (int i = 0; i < 10000; i += pass == 0 ? 1 : 997) {
            double value = i + 0.25;
            ASSERT_EQ(DoubleToString(2, value), Format(L"%.2f", value)) << value;
        }
    }
}

TEST(TextEscapes, UnescapeKeepsAZeroForUnknownEscapes) {
    EXPECT_EQ(Unescape(L"a\\nb\\s\\t\\\"\\#\\\\"), L"a\nb \t\"#\\");
    // An unknown escape turns into a NUL and the letter after the backslash stays. The expected
    // strings need explicit lengths, since a plain literal would end at that NUL.
    EXPECT_EQ(Unescape(L"a\\qb"), std::wstring(L"a\0qb", 4));
    EXPECT_EQ(Unescape(L"a\\"), std::wstring(L"a\0", 2));
    // Pairs are read from the left, so the first two backslashes make one and the third belongs to
    // the n.
    EXPECT_EQ(Unescape(L"\\\\\\n"), L"\\\n");
    EXPECT_EQ(EscapeChar(L'x'), 0);
}

TEST(TextDecoding, ByteOrderMarks) {
    // Marks 1 to 5 are recognised but give no text; just mark 0, UTF-8, and 6, no mark, are
    // decoded. FF FE 00 00 must be told from its own first two bytes, which alone mean mark 4. A
    // broken UTF-8 sequence becomes U+FFFD.
    struct Case {
        std::string bytes;
        int mark;
        const wchar_t* text;
    } cases[] = {
        {"\xEF\xBB\xBF" "A", 0, L"A"},        {std::string("\x00\x00\xFE\xFF", 4), 1, L""},
        {std::string("\xFF\xFE\x00\x00", 4), 2, L""}, {"\xFE\xFF", 3, L""},
        {std::string("\xFF\xFE\x41\x00", 4), 4, L""}, {"+/v8", 5, L""},
        {"A", 6, L"A"},                       {"\xEF\xBB", 6, L"\xFFFD"},
        {"\xE6\x97\xA5", 6, L"日"},
    };
    for (const Case& c : cases) {
        auto* b = reinterpret_cast<const unsigned char*>(c.bytes.data());
        int n = static_cast<int>(c.bytes.size());
        EXPECT_EQ(DetectByteOrderMark(b, n), c.mark) << c.bytes;
        EXPECT_EQ(DecodeText(b, n), c.text) << c.bytes;
    }
    EXPECT_EQ(DecodeText(nullptr, 0), L"");
}

TEST(TextFiles, LinesOfAFileAndPrefixSearch) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"a.txt", "\xEF\xBB\xBF$A=\"1\"\r\nplain\r\n$B\r\n");
    LineList lines(folder / L"a.txt");
    EXPECT_EQ(static_cast<const Lines&>(lines), (Lines{L"$A=\"1\"", L"plain", L"$B"}));
    EXPECT_EQ(lines.FindPrefix(L"$", 1), 2);
    EXPECT_EQ(lines.FindPrefix(L"$B=", 0), -1);
    EXPECT_EQ(lines.FindPrefix(L"$", 3), -1);
    // A missing file gives an empty list, just as an empty file does.
    EXPECT_TRUE(LineList(folder / L"missing.txt").empty());
    folder.WriteFile(L"empty.txt", "");
    EXPECT_TRUE(ReadTextFileLines(folder / L"empty.txt").empty());
}
