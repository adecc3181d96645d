/*
 * Checks how physical lines are turned into the logical lines that the parser receives. Blanks and
 * comments go, escapes outside literals are resolved, and a line is held back and joined to the
 * next while a parenthesis is open or a backslash continues it. Text inside quotes passes through
 * unchanged, with its escapes left for the lexer to resolve.
 */
#include "Source/Script/ScriptNormaliser.h"

#include <gtest/gtest.h>

using Vorn::Script::NormaliseScriptLines;
using Lines = std::vector<std::wstring>;

TEST(ScriptNormaliser, LogicalLinesFromPhysicalOnes) {
    const struct {
        const char* what;
        Lines physical;
        // Lines are given out only when the parenthesis depth is exactly 0. A stray ) takes it to
        // -1, so ")a" and "b" wait until the ( of "(c" brings it back and all three come out as
        // ")ab(c". Text still waiting when the input ends is dropped, which is why "a\" alone
        // gives no line at all.
        Lines logical;
    } cases[] = {
        {"blanks vanish outside literals", {L"x = a b", L"\tnumber $n = 1"}, {L"x=ab", L"number$n=1"}},
        {"blanks stay inside literals", {L"s = \"a b\t#c\""}, {L"s=\"a b\t#c\""}},
        {"\\s keeps a space", {L"a\\sb"}, {L"a b"}},
        {"comment to the line end", {L"a = 1 ## comment"}, {L"a=1"}},
        {"a whole-line comment leaves an empty line", {L"## only", L"b"}, {L"", L"b"}},
        {"empty lines are kept", {L"", L"a", L""}, {L"", L"a", L""}},
        {"a single # is dropped", {L"a#b"}, {L"ab"}},
        {"## inside a literal is kept", {L"\"a##b\" ## c"}, {L"\"a##b\""}},
        {"an escaped quote inside a literal does not end it", {L"\"a\\\" ## b\""}, {L"\"a\\\" ## b\""}},
        {"escapes outside a literal", {L"\\#\\\\\\t\\n"}, {L"#\\\t\n"}},
        {"an escaped quote outside a literal opens nothing", {L"\\\"a b"}, {L"\"ab"}},
        {"a backslash before ( is a continuation, not an escape", {L"f\\(", L"x"}, {L"fx"}},
        {"open parentheses join lines", {L"Foo(1,", L"2)"}, {L"Foo(1,2)"}},
        {"nested parentheses", {L"f(g(", L"1)", L",2)", L"z"}, {L"f(g(1),2)", L"z"}},
        {"a literal open in parentheses continues", {L"f(\"a", L"b\")"}, {L"f(\"ab\")"}},
        {"a literal open at depth 0 is emitted unterminated", {L"s = \"ab", L"c\""}, {L"s=\"ab", L"c\""}},
        {"backslash at the end continues", {L"x = 1 +\\", L"2"}, {L"x=1+2"}},
        {"no backslash, no joining", {L"x = 1 +", L"2"}, {L"x=1+", L"2"}},
        {"backslash before an unknown character drops the rest", {L"a\\q tail", L"b"}, {L"ab"}},
        {"a stray ) holds lines back until ( brings it to 0", {L")a", L"b", L"(c", L"d"}, {L")ab(c", L"d"}},
        {"text still held back at the end is lost", {L"a", L"f(", L"b"}, {L"a"}},
        {"continuation on the last line is lost", {L"a\\"}, {}},
        {"tags with blanks and comments", {L"<SET_CONFIG> ##x"}, {L"<SET_CONFIG>"}},
        {"comment ends the line but an open group still joins", {L"f( ## c", L"1)"}, {L"f(1)"}},
    };
    for (const auto& c : cases) EXPECT_EQ(NormaliseScriptLines(c.physical), c.logical) << c.what;
}
