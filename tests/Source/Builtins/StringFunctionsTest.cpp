/*
 * Runs the script string functions through the builtin fixture and compares what comes back with a
 * written outcome: a type word and the value, or the message the call raises. The tests fill
 * tables of call and outcome and hand them to ExpectOutcomes. The random choice has no fixed
 * answer, so its results are also gathered in a set over many calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "BuiltinFixture.h"

using namespace BuiltinsTest;

namespace {
class Strings : public BuiltinFixture {};

}  // namespace

TEST_F(Strings, IndexOfStr) {
    // Positions count from 0 and fractions are cut toward zero: 5.9 starts at 5 and still finds
    // the second c, and -0.5 becomes 0, while -1 finds nothing. An empty search text is found at
    // 3, the length of abc, but not at 4.
    const Expectation cases[] = {
        {L"IndexOfStr()", L"num -1"},
        {L"IndexOfStr(\"abcabc\", \"c\")", L"num 2"},
        {L"IndexOfStr(\"abcabc\", \"c\", 3)", L"num 5"},
        {L"IndexOfStr(\"abcabc\", \"c\", 5.9)", L"num 5"},
        {L"IndexOfStr(\"abc\", \"d\")", L"num -1"},
        {L"IndexOfStr(\"abc\", \"\", 3)", L"num 3"},
        {L"IndexOfStr(\"abc\", \"\", 4)", L"num -1"},
        {L"IndexOfStr(\"abc\", \"a\", -0.5)", L"num 0"},
        {L"IndexOfStr(\"abc\", \"a\", -1)", L"num -1"},
        {L"IndexOfStr(\"abc\", \"a\", -5)", L"num -1"},
        {L"IndexOfStr(\"abc\", \"a\", \"\")", L"num -1"},
        {L"IndexOfStr(\"abc\", \"a\", 1e15)", L"num -1"},
        {L"IndexOfStr(\"a\")", L"呼び出された命令IndexOfStrの記述が不正です。"},
        {L"IndexOfStr(\"a\", \"a\", 0, 1)", L"呼び出された命令IndexOfStrが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Strings, Kansuji) {
    // A run starts at the first numeral at or after the index: in 三百と五 index 2 is と, so the answer
    // is 五. The sign 〇 does not count as a numeral. 二千二十四 adds up as 2000 + 20 + 4.
    const Expectation cases[] = {
        {L"FindKansuji()", L"str "},
        {L"FindKansuji(\"今年は二千二十四年\")", L"str 二千二十四"},
        {L"FindKansuji(\"abc\")", L"str "},
        {L"FindKansuji(\"三百と五\", 2)", L"str 五"},
        {L"FindKansuji(\"三百と五\", 1)", L"str 百"},
        {L"FindKansuji(\"三百\", 2)", L"str "},
        {L"FindKansuji(\"三百\", -1)", L"str "},
        {L"FindKansuji(\"〇と零\")", L"str 零"},
        {L"FindKansuji(\"一二三四五六七八九十百千万億兆京零x\")", L"str 一二三四五六七八九十百千万億兆京零"},
        {L"KansujiToNum()", L"num -1"},
        {L"KansujiToNum(\"\")", L"num -1"},
        {L"KansujiToNum(\"二千二十四\")", L"num 2024"},
        {L"KansujiToNum(\"零\")", L"num 0"},
        {L"KansujiToNum(FindKansuji(\"今年は二千二十四年\"))", L"num 2024"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Strings, SubStrAndLength) {
    // A missing count acts like 0, and one past the end is clipped. Start 0.7 and count 1.9 become
    // 0 and 1, giving a.
    const Expectation cases[] = {
        {L"SubStr()", L"str "},
        {L"SubStr(\"abcdef\", 2, 3)", L"str cde"},
        {L"SubStr(\"abc\", 1, 10)", L"str bc"},
        {L"SubStr(\"abc\", 1, 1e15)", L"str bc"},
        {L"SubStr(\"abc\", 3, 1)", L"str "},
        {L"SubStr(\"abc\", 1)", L"str "},
        {L"SubStr(\"abc\", 1, 0)", L"str "},
        {L"SubStr(\"abc\", 1, -2)", L"str "},
        {L"SubStr(\"abc\", 1, 0.5)", L"str "},
        {L"SubStr(\"abc\", 0.7, 1.9)", L"str a"},
        {L"SubStr(\"abc\", -0.5, 2)", L"str ab"},
        {L"SubStr(\"abc\", -1, 2)", L"str "},
        {L"SubStr(\"abc\", -100, 2)", L"str "},
        {L"SubStr(\"abc\", \"\", 2)", L"str "},
        {L"SubStr(\"\", 0, 2)", L"str "},
        {L"SubStr(\"abc\")", L"呼び出された命令SubStrの記述が不正です。"},
        {L"StrLength()", L"num -1"},
        {L"StrLength(\"\")", L"num 0"},
        {L"StrLength(\"三百\")", L"num 2"},
        {L"StrLength(12.5)", L"num 2"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Strings, ReplaceStr) {
    // Replaced text is not searched again, so three a's become six and the call ends.
    const Expectation cases[] = {
        {L"ReplaceStr()", L"str "},
        {L"ReplaceStr(\"aaa\", \"a\", \"aa\")", L"str aaaaaa"},
        {L"ReplaceStr(\"abcabc\", \"bc\", \"\")", L"str aa"},
        {L"ReplaceStr(\"abc\", \"\", \"x\")", L"str abc"},
        {L"ReplaceStr(\"abc\", \"d\", \"x\")", L"str abc"},
        {L"ReplaceStr(\"abc\", \"b\")", L"呼び出された命令ReplaceStrの記述が不正です。"},
        {L"ReplaceStr(\"abc\")", L"呼び出された命令ReplaceStrの記述が不正です。"},
    };
    ExpectOutcomes(cases);
}

TEST_F(Strings, SelectRandomStrTrimsTheChosenPiece) {
    const Expectation cases[] = {
        {L"SelectRandomStr()", L"str "},
        {L"SelectRandomStr(\"\")", L"str "},
        {L"SelectRandomStr(\",\")", L"str "},
        {L"SelectRandomStr(\"\t only \")", L"str only"},
    };
    ExpectOutcomes(cases);

    std::set<std::wstring> seen;
    // An untrimmed piece would show up as an extra member.
    for (int i = 0; i < 200; ++i) seen.insert(Text(L"SelectRandomStr(\" a , b \")"));
    EXPECT_EQ(seen, (std::set<std::wstring>{L"a", L"b"}));
    // Empty pieces between separators stay; an empty last piece is dropped.
    seen.clear();
    for (int i = 0; i < 300; ++i) seen.insert(Text(L"SelectRandomStr(\"a,,b,\")"));
    EXPECT_EQ(seen, (std::set<std::wstring>{L"a", L"", L"b"}));
}
