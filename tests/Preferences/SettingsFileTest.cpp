/*
 * Pins down the reading and writing of setting lines such as `$A="v" ## Label`, first on single
 * strings and then on whole files. Most tests loop over a table and print the input or its name on
 * a mismatch. The file tests write raw bytes into a temporary folder and read them through the
 * code under test, or let that code write and compare the bytes, so encoding, byte order mark and
 * line ends are checked exactly.
 */
#include "Preferences/SettingsFile.h"

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/TempFolder.h"

// The dollar has to be the very first character: one blank or tab before it disqualifies the line,
// while a lone "$" still counts.
TEST(SettingsFile, OnlyLinesBeginningWithADollarCount) {
    struct Case {
        const wchar_t* line;
        bool counts;
    } cases[] = {
        {L"$A=\"1\"", true},   {L"$X", true},      {L"$", true},          {L" $A=1", false},
        {L"\t$A=1", false},    {L"#$A=1", false},  {L"; $A=1", false},    {L"[section]", false},
        {L"", false},          {L"A=$B", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSettingLine(c.line), c.counts) << c.line;
}

// Blanks are trimmed before the quotes go, so blanks inside the quotes survive. A label is
// recognised only after an "=": without one the whole line, "##" included, becomes the key.
// Doubled backslashes stay doubled.
TEST(SettingsFile, CutsALineIntoKeyValueAndLabel) {
    struct Case {
        const wchar_t* line;
        const wchar_t* key;
        const wchar_t* value;
        const wchar_t* label;
    } cases[] = {
        {L"$EDITOR = \"D:\\\\tools\\\\ed.exe\" ## Editor", L"$EDITOR", L"D:\\\\tools\\\\ed.exe", L"Editor"},
        {L"$EDITOR=\"C:\\ed.exe\"", L"$EDITOR", L"C:\\ed.exe", L""},
        {L"$X", L"$X", L"", L""},
        {L"$X \t", L"$X", L"", L""},
        {L"$A=", L"$A", L"", L""},
        {L"$A = plain value ", L"$A", L"plain value", L""},
        {L"$A\t=\t\"v\"\t##\tLabel text\t", L"$A", L"v", L"Label text"},
        // Only the first "=" cuts; later ones belong to the value.
        {L"$A=\"x=y\"", L"$A", L"x=y", L""},
        // Every quote at either end goes, inner ones stay.
        {L"$A=\"\"\"a\"b\"\"\"", L"$A", L"a\"b", L""},
        {L"$A=\"  spaced  \"", L"$A", L"  spaced  ", L""},
        // Only the first "##" cuts: the label keeps the rest.
        {L"$A=\"v\" ## one ## two", L"$A", L"v", L"one ## two"},
        {L"$A=\"v\"##", L"$A", L"v", L""},
        {L"$A=## only label", L"$A", L"", L"only label"},
        {L"$A \"no equals\" ## L", L"$A \"no equals\" ## L", L"", L""},
        {L"$\u30A8\u30C7\u30A3\u30BF=\"\u30D1\u30B9\" ## \u7DE8\u96C6", L"$\u30A8\u30C7\u30A3\u30BF", L"\u30D1\u30B9",
         L"\u7DE8\u96C6"},
    };
    for (const Case& c : cases) {
        SettingLine parts = ParseSettingLine(c.line);
        EXPECT_EQ(parts.key, c.key) << c.line;
        EXPECT_EQ(parts.value, c.value) << c.line;
        EXPECT_EQ(parts.label, c.label) << c.line;
    }
}

TEST(SettingsFile, ReadsTheCountingLinesOfAFileInOrder) {
    struct Case {
        const char* name;
        // A std::string with an explicit length, because the UTF-16 case holds zero bytes: 2 for
        // the mark plus 6 characters of 2 bytes make 14. Its literal is split before the 1, as \01
        // would be one octal escape.
        std::string bytes;
        std::vector<std::wstring> keys;
    } cases[] = {
        {"lf", "$A=\"1\"\n# note\n\n $B=2\n$C=\"3\"\n", {L"$A", L"$C"}},
        {"crlf", "$A=\"1\"\r\n$B=\"2\"\r\n", {L"$A", L"$B"}},
        {"cr only", "$A=\"1\"\r$B=\"2\"\r", {L"$A", L"$B"}},
        {"no final line end", "$A=\"1\"\n$B=\"2\"", {L"$A", L"$B"}},
        {"utf-8 mark skipped", "\xEF\xBB\xBF$A=\"1\"\r\n", {L"$A"}},
        {"utf-16 mark reads as empty", std::string("\xFF\xFE$\0A\0=\0\"\0""1\0\"\0", 14), {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's t.txt from being read by the next.
        TestSupport::TempFolder folder;
        folder.WriteFile(L"t.txt", c.bytes);
        std::vector<std::wstring> keys;
        for (const SettingLine& line : ReadSettingLines(folder / L"t.txt")) keys.push_back(line.key);
        EXPECT_EQ(keys, c.keys) << c.name;
    }
    TestSupport::TempFolder folder;
    // A missing file gives the same empty list as an empty one, so a caller can't tell them apart
    // by the result.
    EXPECT_TRUE(ReadSettingLines(folder / L"missing.txt").empty());
}

TEST(SettingsFile, ReadsValuesAsUtf8) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"t.txt", "$P=\"C:\\\\\xE3\x83\x84\xE3\x83\xBC\xE3\x83\xAB\\\\a.exe\" ## \xE7\xB7\xA8\xE9\x9B\x86\n");
    std::vector<SettingLine> lines = ReadSettingLines(folder / L"t.txt");
    // Stops the test here on a wrong count, before lines[0] would index an empty vector.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value, L"C:\\\\\u30C4\u30FC\u30EB\\\\a.exe");
    EXPECT_EQ(lines[0].label, L"\u7DE8\u96C6");
}

// The key comes last in the braces and the label first; the label does not reach the output, and
// an empty value still gets its pair of quotes.
TEST(SettingsFile, FormatsAnEntryWithoutBlanksOrLabel) {
    EXPECT_EQ(FormatSettingLine({L"Editor\uFF1A", L"D:\\\\ed.exe", L"$EDITOR"}), L"$EDITOR=\"D:\\\\ed.exe\"");
    EXPECT_EQ(FormatSettingLine({L"\uFF1A", L"", L"$X"}), L"$X=\"\"");
}

// The separator follows the last element too, so "a", "b" with ", " gives "a, b, ", but an empty
// list gives no separator at all.
TEST(SettingsFile, JoinLinesEndsEveryElementWithTheSeparator) {
    EXPECT_EQ(JoinLines({}, L"\n"), L"");
    EXPECT_EQ(JoinLines({L"a"}, L"\n"), L"a\n");
    EXPECT_EQ(JoinLines({L"a", L"", L"b"}, L"\n"), L"a\n\nb\n");
    EXPECT_EQ(JoinLines({L"a", L"b"}, L", "), L"a, b, ");
}

TEST(SettingsFile, WritesUtf8WithAByteOrderMarkAndCrLfAfterEveryLine) {
    struct Case {
        std::vector<std::wstring> lines;
        std::string bytes;
    } cases[] = {
        {{L"$A=\"1\"", L"$B=\"C:\\\\x\""}, "\xEF\xBB\xBF$A=\"1\"\r\n$B=\"C:\\\\x\"\r\n"},
        {{L"$P=\"\u30C4\u30FC\u30EB\""}, "\xEF\xBB\xBF$P=\"\xE3\x83\x84\xE3\x83\xBC\xE3\x83\xAB\"\r\n"},
        {{}, "\xEF\xBB\xBF"},
    };
    // The case without lines still expects a file of three bytes, the mark alone.
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        ASSERT_TRUE(WriteLines(c.lines, folder / L"s.txt"));
        EXPECT_EQ(TestSupport::FileBytes(folder / L"s.txt"), c.bytes);
    }
}

TEST(SettingsFile, WriteTextFileTruncatesAndFailsWhenTheFileDoesNotOpen) {
    TestSupport::TempFolder folder;
    // The old content is longer than the new, so any bytes left behind would show in the
    // comparison.
    folder.WriteFile(L"s.txt", "a much longer old content that must go\r\n");
    ASSERT_TRUE(WriteTextFile(L"x\n", folder / L"s.txt"));
    EXPECT_EQ(TestSupport::FileBytes(folder / L"s.txt"), "\xEF\xBB\xBFx\r\n");
    // The missing parent folder is not created on the way; the call just reports false.
    EXPECT_FALSE(WriteTextFile(L"x\n", folder / L"no such folder\\s.txt"));
    folder.MakeFolder(L"a folder");
    EXPECT_FALSE(WriteTextFile(L"x\n", folder / L"a folder"));
}
