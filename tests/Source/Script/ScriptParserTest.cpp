/*
 * Checks the script parser from its tag table and brace joining up to the finished tree. Most tree
 * tests hand raw lines to ParseFiles, which normalises each file, feeds them in turn to one parser
 * and returns Dump's indented text, so a single string comparison covers names, nesting, order and
 * items. Tests that must mix good and bad files, or that look at elements alone, build the objects
 * themselves.
 */
#include "Source/Script/ScriptParser.h"

#include <gtest/gtest.h>

#include "Source/Script/RecordKind.h"
#include "Source/Script/ScriptNormaliser.h"

using namespace Vorn::Script;
using Lines = std::vector<std::wstring>;

namespace {

// The tree as text: one line per node, indented by depth, items as
// key=value under their section.
void DumpElement(const ScriptElement& element, int depth, std::wstring& out) {
    out += std::wstring(static_cast<size_t>(depth) * 2, L' ') + element.name + L"\n";
    // Items come before child elements and at the same indent a child would have; the brackets
    // keep an empty key or value visible, as in []=[].
    for (const auto& item : element.items)
        out += std::wstring(static_cast<size_t>(depth + 1) * 2, L' ') + L"[" + item->key + L"]=[" + item->value + L"]\n";
    for (const auto& child : element.children) DumpElement(*child, depth + 1, out);
}

std::wstring Dump(const ScriptParser& parser) {
    std::wstring out;
    DumpElement(*parser.Root(), 0, out);
    return out;
}

// One parser takes all the files, so blocks of a later file join the tree that the earlier ones
// built.
std::wstring ParseFiles(std::initializer_list<Lines> files) {
    ScriptParser parser;
    for (const Lines& file : files) parser.Parse(NormaliseScriptLines(file));
    return Dump(parser);
}

}  // namespace

TEST(ScriptParserTags, TwelveTagsInOrder) {
    EXPECT_EQ(ScriptTags(), (Lines{L"<FUNC_", L"</FUNC_", L"<SET_CONFIG>", L"</SET_CONFIG>", L"<SET_PARAM>",
                                   L"</SET_PARAM>", L"<SET_TEXT>", L"</SET_TEXT>", L"<SET_CODE_INIT>",
                                   L"</SET_CODE_INIT>", L"<SET_CODE_LOOP>", L"</SET_CODE_LOOP>"}));
}

// The kind is found by a case-sensitive match at the start of the text: ORDER_REG_EXTRA still
// gives 2, while BALLOON_ORDER_REG> gives 8 although it contains ORDER_REG. Text that matches
// nothing, the empty text included, gives 13.
TEST(ScriptParserKinds, KindOfATagsRest) {
    const struct {
        const wchar_t* text;
        int kind;
    } cases[] = {
        {L"INITIAL_REG>", 0}, {L"ORDER_REG", 2}, {L"ORDER_REG_EXTRA", 2}, {L"BALLOON_ORDER_REG>", 8},
        {L"TEXT_STYLE_REG", 12}, {L"UNKNOWN>", 13}, {L"", 13}, {L"order_reg", 13}, {L"ORDER_RE", 13},
    };
    for (const auto& c : cases) EXPECT_EQ(RecordKindOf(c.text), c.kind) << testing::PrintToString(std::wstring(c.text));
}

// Text between braces is joined onto the line that opened them, and what follows the closing brace
// is dropped: "Name={", "abc", "}tail" become "Name=abc". Quotes give a brace no protection, so
// the one in s="{" opens a group that the next line closes.
TEST(ScriptParserBraces, ConfigGroupsJoinIntoOneKeyLine) {
    const struct {
        const char* what;
        Lines lines;
        Lines joined;
    } cases[] = {
        {"plain lines", {L"a=1", L"b=2"}, {L"a=1", L"b=2"}},
        {"a group over lines", {L"Name={", L"abc", L"}tail"}, {L"Name=abc"}},
        {"a group on one line", {L"L={a,b}c"}, {L"L=a,b"}},
        {"a group with inner lines", {L"L={a,", L"b,", L"c}"}, {L"L=a,b,c"}},
        {"a close before the open keeps the rest", {L"x}y{z"}, {L"x}yz"}},
        {"an empty line is an empty key line", {L""}, {L""}},
        {"a group never closed is lost", {L"a=1", L"L={x"}, {L"a=1"}},
        {"a stray close ends nothing open", {L"a}b"}, {L"a"}},
        {"braces inside literals count too", {L"s=\"{\"", L"}"}, {L"s=\"\""}},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinBraceLines(c.lines), c.joined) << c.what;
}

// The input gives the sections as Text, Param, Config, CodeLoop, but the tree must list Config,
// Param, Text, CodeLoop. Empty lines are skipped in Text and Param without using up an index, yet
// make an empty item in Config. A Param value begins with its own index, so "3,4" as the second
// row becomes 1,3,4. Config splits at the first equals sign, an empty CodeLoop still gets its
// node, and the unclosed CodeInit gets none.
TEST(ScriptParserTree, SectionsInFixedOrderWithTheirItems) {
    std::wstring tree = ParseFiles({{
        L"ignored before",
        L"<FUNC_ORDER_REG>",
        L"<SET_TEXT>",
        L"Talk(\"hi\")",
        L"",
        L"return",
        L"</SET_TEXT>",
        L"outside sections",
        L"<SET_PARAM>",
        L"1, 2",
        L"",
        L"3,4",
        L"</SET_PARAM>",
        L"<SET_CONFIG>",
        L"FuncName = walk",
        L"NoEquals",
        L"",
        L"List = {",
        L"  a, b",
        L"} tail",
        L"X = a = b",
        L"</SET_CONFIG>",
        L"<SET_CODE_LOOP>",
        L"</SET_CODE_LOOP>",
        L"<SET_CODE_INIT>",
        L"x=1",
        L"</FUNC_ORDER_REG>",
        L"ignored after",
    }});
    EXPECT_EQ(tree,
              L"RootElement\n"
              L"  ORDER_REG\n"
              L"    ORDER_REG\n"
              L"      Config\n"
              L"        [FuncName]=[walk]\n"
              L"        [NoEquals]=[]\n"
              L"        []=[]\n"
              L"        [List]=[a,b]\n"
              L"        [X]=[a=b]\n"
              L"      Param\n"
              L"        [0]=[0,1,2]\n"
              L"        [1]=[1,3,4]\n"
              L"      Text\n"
              L"        [0]=[Talk(\"hi\")]\n"
              L"        [1]=[return]\n"
              L"      CodeLoop\n");
}

// The second file's block must land under the MOTION_REG group made by the first, ahead of
// ORDER_REG, which was met in between. Opening and closing tags may carry extra text after the
// kind.
TEST(ScriptParserTree, FirstSectionOfAKindCountsAndKindsGroupInOrderMet) {
    std::wstring tree = ParseFiles({
        {L"<FUNC_MOTION_REG>", L"<SET_TEXT>", L"a", L"</SET_TEXT>", L"<SET_TEXT>", L"b", L"</SET_TEXT>",
         L"</FUNC_MOTION_REG>", L"<FUNC_ORDER_REG_EXTRA", L"</FUNC_ORDER_REG>"},
        {L"<FUNC_MOTION_REG>", L"</FUNC_MOTION_REG_ANYTHING>"},
    });
    EXPECT_EQ(tree,
              L"RootElement\n"
              L"  MOTION_REG\n"
              L"    MOTION_REG\n"
              L"      Text\n"
              L"        [0]=[a]\n"
              L"    MOTION_REG\n"
              L"  ORDER_REG\n"
              L"    ORDER_REG\n");
}

TEST(ScriptParserTree, MalformedTagsStopOnlyTheirFile) {
    const struct {
        const char* what;
        Lines file;
    } cases[] = {
        {"unknown kind", {L"<FUNC_UNKNOWN>", L"</FUNC_UNKNOWN>", L"<FUNC_FINAL_REG>", L"</FUNC_FINAL_REG>"}},
        {"mismatched close", {L"<FUNC_ORDER_REG>", L"</FUNC_MOTION_REG>", L"<FUNC_FINAL_REG>", L"</FUNC_FINAL_REG>"}},
        {"no close", {L"<FUNC_FINAL_REG>", L"<SET_CONFIG>", L"</SET_CONFIG>"}},
    };
    for (const auto& c : cases) {
        // The expected tree comes from the two good files alone. The bad file is parsed between
        // them, so a match shows that it left nothing behind, not even the valid FINAL_REG block
        // after its fault, and that the parser still accepts the next file.
        std::wstring tree = ParseFiles({
            {L"<FUNC_INITIAL_REG>", L"</FUNC_INITIAL_REG>"},
            {L"<FUNC_TEXT_STYLE_REG>", L"</FUNC_TEXT_STYLE_REG>"},
        });
        ScriptParser parser;
        parser.Parse({L"<FUNC_INITIAL_REG>", L"</FUNC_INITIAL_REG>"});
        parser.Parse(c.file);
        parser.Parse({L"<FUNC_TEXT_STYLE_REG>", L"</FUNC_TEXT_STYLE_REG>"});
        EXPECT_EQ(Dump(parser), tree) << c.what;
    }
}

// The closing tag does exist, but only after the block has ended, so it must not be paired with
// the opening one.
TEST(ScriptParserTree, SectionWithoutCloseInsideTheBlockIsAbsent) {
    std::wstring tree = ParseFiles({{L"<FUNC_FINAL_REG>", L"<SET_CONFIG>", L"FuncName=a", L"</FUNC_FINAL_REG>",
                                     L"</SET_CONFIG>"}});
    EXPECT_EQ(tree, L"RootElement\n  FINAL_REG\n    FINAL_REG\n");
}

// The recursive search goes through all of a's subtree before it looks at the root's next child,
// so it finds the deeper x first; without the flag only direct children count.
TEST(ScriptParserTree, FindChildRecursiveSearchesEachSubtreeInTurn) {
    ScriptElement root(L"r");
    ScriptElement* a = root.AddChild(L"a");
    ScriptElement* deep = a->AddChild(L"x");
    ScriptElement* shallow = root.AddChild(L"x");
    EXPECT_EQ(root.FindChild(L"x"), shallow);
    EXPECT_EQ(root.FindChild(L"x", true), deep);
    EXPECT_EQ(root.FindChild(L"none", true), nullptr);
    std::unique_ptr<ScriptElement> owned = std::make_unique<ScriptElement>(L"y");
    SafeDeleteElement(owned);
    EXPECT_EQ(owned, nullptr);
}
