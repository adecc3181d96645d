/*
 * Follows the entry list from file bytes to entries and back. A template gives entries of label,
 * value and key, and the settings file then replaces values by key, so the template has to be
 * loaded first. SetEntryValue turns a typed text into one form to show and one to store, and
 * SaveSettings writes a line for each entry whose key starts with a dollar sign. The save tests
 * compare exact bytes and also look at the folder around the file, above all when the save fails.
 */
#include "Preferences/SettingEntryList.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/IO/FolderListing.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/WorkingFolder.h"

namespace {

const std::string Bom = "\xEF\xBB\xBF";

struct Row {
    std::wstring label, value, key;
};

std::vector<Row> Rows(const SettingEntryList& list) {
    std::vector<Row> rows;
    for (const SettingEntry& e : list) rows.push_back({e.label, e.value, e.key});
    return rows;
}

// This and PrintTo must stay in the namespace of Row: the vector comparison and Google Test find
// them through their argument's type.
bool operator==(const Row& a, const Row& b) { return a.label == b.label && a.value == b.value && a.key == b.key; }

void PrintTo(const Row& r, std::ostream* os) {
    // Cuts each wide character to a single byte, so a fullwidth colon or Japanese text prints
    // garbled. Only failure messages use this; the comparison works on the wide text.
    auto narrow = [](const std::wstring& w) { return std::string(w.begin(), w.end()); };
    *os << "{" << narrow(r.label) << ", " << narrow(r.value) << ", " << narrow(r.key) << "}";
}

// A template and, when given, a settings file, loaded the way the dialog does.
class Loaded : public ::testing::Test {
protected:
    // With no settings bytes the file is not written, but one left by an earlier call or save is
    // still read. A missing settings file also counts as loaded.
    SettingEntryList Load(const std::string& templateBytes, const char* settingsBytes = nullptr) {
        folder.WriteFile(L"template.txt", templateBytes);
        if (settingsBytes != nullptr) folder.WriteFile(L"settings.txt", settingsBytes);
        SettingEntryList list;
        EXPECT_TRUE(list.LoadTemplate(folder / L"template.txt"));
        EXPECT_TRUE(list.LoadSettings(folder / L"settings.txt"));
        return list;
    }
    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(Loaded, TemplateLinesBecomeEntriesInOrder) {
    // A line counts only when the dollar sign is its first character. The label always ends in a
    // fullwidth colon, which stands alone when the line has no ## part.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Row> rows;
    } cases[] = {
        {"with label",
         "$EDITOR = \"D:\\\\tools\\\\ed.exe\" ## Editor\r\n",
         {{L"Editor\uFF1A", L"D:\\\\tools\\\\ed.exe", L"$EDITOR"}}},
        {"without label", "$A=\"1\"\n", {{L"\uFF1A", L"1", L"$A"}}},
        {"without equals", "$X\n", {{L"\uFF1A", L"", L"$X"}}},
        {"blank before the dollar and commented lines",
         " $A=1\n#$A=1\n// $B=2\n\n$C=\"3\" ## C\n",
         {{L"C\uFF1A", L"3", L"$C"}}},
        {"duplicate keys stay separate",
         "$A=\"1\" ## first\n$A=\"2\" ## second\n",
         {{L"first\uFF1A", L"1", L"$A"}, {L"second\uFF1A", L"2", L"$A"}}},
        {"japanese label",
         "\xEF\xBB\xBF$E=\"\" ## \xE3\x82\xA8\xE3\x83\x87\xE3\x82\xA3\xE3\x82\xBF\n",
         {{L"\u30A8\u30C7\u30A3\u30BF\uFF1A", L"", L"$E"}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(Load(c.bytes)), c.rows) << c.name;
}

TEST_F(Loaded, AMissingTemplateGivesNoEntriesAndClearsOldOnes) {
    SettingEntryList list = Load("$A=\"1\"\n");
    ASSERT_EQ(list.size(), 1u);
    // A missing file is a success with no entries, and the list is emptied even so, so a reused
    // list keeps nothing of the template before.
    EXPECT_TRUE(list.LoadTemplate(folder / L"missing.txt"));
    EXPECT_TRUE(list.empty());
}

TEST_F(Loaded, SettingsValuesReplaceTheTemplatesByExactKey) {
    // The values are listed in template order: $A, then the two entries with the key $B.
    struct Case {
        const char* name;
        const char* settings;
        std::vector<std::wstring> values;
    } cases[] = {
        {"no settings file", nullptr, {L"a", L"b", L"b2"}},
        {"one key", "$A=\"x\"\r\n", {L"x", L"b", L"b2"}},
        {"duplicate template key takes the value in every entry", "$B=\"y\"\r\n", {L"a", L"y", L"y"}},
        {"later line wins", "$A=\"first\"\r\n$A=\"second\"\r\n", {L"second", L"b", L"b2"}},
        {"unknown key ignored", "$Z=\"z\"\r\n", {L"a", L"b", L"b2"}},
        {"keys are case-sensitive", "$a=\"x\"\r\n", {L"a", L"b", L"b2"}},
        {"label part of a settings line is not used", "$A=\"x\" ## ignored\r\n", {L"x", L"b", L"b2"}},
        {"blank-prefixed and commented lines ignored", " $A=\"x\"\r\n#$A=\"y\"\r\n", {L"a", L"b", L"b2"}},
        {"backslashes taken as they are", "$A=\"C:\\\\x\"\r\n", {L"C:\\\\x", L"b", L"b2"}},
        {"blanks around the key", "$A \t= \"x\"\r\n", {L"x", L"b", L"b2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::wstring> values;
        // The list is a temporary, which the loop keeps alive until its last round.
        for (const SettingEntry& e : Load("$A=\"a\" ## A\n$B=\"b\" ## B\n$B=\"b2\" ## B again\n", c.settings))
            values.push_back(e.value);
        EXPECT_EQ(values, c.values) << c.name;
        // Load reads whatever settings.txt it finds, so without this a case that writes none would
        // get the values of the case before.
        DeleteFileW((folder / L"settings.txt").c_str());
    }
}

TEST(SettingEntryList, SetEntryValueCollapsesDoubledBackslashesForShowingAndDoublesThemForStoring) {
    // Pairs of backslashes collapse from the left, then each one left is doubled for storing.
    // Three in a row give one for the pair and one for the odd one, so two are shown and four
    // stored.
    struct Case {
        const wchar_t* text;
        const wchar_t* shown;
        const wchar_t* stored;
    } cases[] = {
        {L"D:\\a\\b", L"D:\\a\\b", L"D:\\\\a\\\\b"},
        {L"D:\\\\a", L"D:\\a", L"D:\\\\a"},
        {L"D:\\\\tools\\\\ed.exe", L"D:\\tools\\ed.exe", L"D:\\\\tools\\\\ed.exe"},
        {L"a\\\\\\b", L"a\\\\b", L"a\\\\\\\\b"},
        {L"\\\\\\\\server", L"\\\\server", L"\\\\\\\\server"},
        {L"no backslash", L"no backslash", L"no backslash"},
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        SettingEntryList list;
        list.push_back({L"\uFF1A", L"old", L"$A"});
        EXPECT_EQ(list.SetEntryValue(0, c.text), c.shown) << c.text;
        EXPECT_EQ(list[0].value, c.stored) << c.text;
        // Storing what is shown again changes nothing, unless it still holds a
        // doubled backslash, which collapses once more.
        if (std::wstring(c.shown).find(L"\\\\") != std::wstring::npos) continue;
        EXPECT_EQ(list.SetEntryValue(0, c.shown), c.shown) << c.text;
        EXPECT_EQ(list[0].value, c.stored) << c.text;
    }
}

TEST(SettingEntryList, SetEntryValueOutsideTheListChangesNothing) {
    SettingEntryList list;
    list.push_back({L"\uFF1A", L"old", L"$A"});
    // Index 1 is just past the end. The collapsed text is returned all the same, but no entry
    // takes it.
    EXPECT_EQ(list.SetEntryValue(1, L"a\\\\b"), L"a\\b");
    EXPECT_EQ(list[0].value, L"old");
}

TEST(SettingEntryList, SettingsLinesKeepEntryOrderAndSkipKeysWithoutDollar) {
    SettingEntryList list;
    list.push_back({L"B\uFF1A", L"2", L"$B"});
    list.push_back({L"\uFF1A", L"x", L"NODOLLAR"});
    list.push_back({L"A\uFF1A", L"1", L"$A"});
    list.push_back({L"B\uFF1A", L"3", L"$B"});
    // Both $B entries write their own line. On reading back, the later line wins for each entry
    // with that key, so both would then hold 3.
    EXPECT_EQ(list.SettingsLines(), (std::vector<std::wstring>{L"$B=\"2\"", L"$A=\"1\"", L"$B=\"3\""}));
}

TEST_F(Loaded, SavesTheExactBytes) {
    SettingEntryList list = Load("$EDITOR = \"D:\\\\tools\\\\ed.exe\" ## Editor\n$X\n$A=\"1\" ## A\n");
    // Feeds each stored value back in, as a text with doubled backslashes. They collapse and are
    // doubled again, so the value comes out as it went in.
    for (size_t i = 0; i < list.size(); ++i) list.SetEntryValue(i, list[i].value);
    // Entry 2 is $A; its single backslashes must be doubled on disk.
    list.SetEntryValue(2, L"D:\\a\\b");
    ASSERT_TRUE(list.SaveSettings(folder / L"settings.txt"));
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"),
              Bom + "$EDITOR=\"D:\\\\tools\\\\ed.exe\"\r\n$X=\"\"\r\n$A=\"D:\\\\a\\\\b\"\r\n");
}

TEST_F(Loaded, ADroppedKeyDisappearsOnTheNextSave) {
    SettingEntryList list = Load("$A=\"a\"\n", "$A=\"x\"\r\n$GONE=\"g\"\r\n");
    // The file is written anew from the entries, and $GONE never became one because the template
    // lacks it.
    ASSERT_TRUE(list.SaveSettings(folder / L"settings.txt"));
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"), Bom + "$A=\"x\"\r\n");
}

TEST_F(Loaded, WhatIsSavedReadsBackUnchanged) {
    SettingEntryList list = Load("$A=\"C:\\\\p q\\\\a.exe\" ## A\n$B=\"\" ## B\n");
    for (size_t i = 0; i < list.size(); ++i) list.SetEntryValue(i, list[i].value);
    ASSERT_TRUE(list.SaveSettings(folder / L"settings.txt"));
    // This template has the same keys and labels but empty values, and no settings are passed, so
    // the path in $A can only come from the file just saved.
    SettingEntryList again = Load("$A=\"\" ## A\n$B=\"\" ## B\n");
    EXPECT_EQ(Rows(again), Rows(list));
}

TEST(SettingEntryListSave, CreatesAMissingFolderChain) {
    TestSupport::TempFolder folder;
    SettingEntryList list;
    list.push_back({L"\uFF1A", L"1", L"$A"});
    // Neither of the two folders exists yet; the save has to make both.
    ASSERT_TRUE(list.SaveSettings(folder / L"one\\two\\settings.txt"));
    EXPECT_EQ(TestSupport::FileBytes(folder / L"one\\two\\settings.txt"), Bom + "$A=\"1\"\r\n");
}

// A bare file name has no folder part; it used to count as a folder that
// could not be made, and the save was dropped.
TEST(SettingEntryListSave, APathRelativeToTheWorkingFolderIsWrittenThere) {
    // The three names cover no folder part, the working folder itself and a subfolder that has yet
    // to be made.
    for (const std::wstring name : {L"settings.txt", L".\\settings.txt", L"sub\\settings.txt"}) {
        TestSupport::TempFolder folder;
        // Declared after folder and so destroyed before it; Windows does not remove a folder while
        // it is the working folder of a process.
        TestSupport::WorkingFolder here(folder.Path());
        ASSERT_TRUE(here.Changed());
        SettingEntryList list;
        list.push_back({L"\uFF1A", L"1", L"$A"});
        EXPECT_TRUE(list.SaveSettings(name)) << name;
        EXPECT_EQ(TestSupport::FileBytes(folder / name), Bom + "$A=\"1\"\r\n") << name;
    }
}

TEST(SettingEntryListSave, AFolderThatCannotBeMadeWritesNothing) {
    TestSupport::TempFolder folder;
    // A file with the folder's name stands in the way, so the folder cannot be made.
    folder.WriteFile(L"blocker", "x");
    SettingEntryList list;
    list.push_back({L"\uFF1A", L"1", L"$A"});
    EXPECT_FALSE(list.SaveSettings(folder / L"blocker\\settings.txt"));
    // The blocking file must come through the failed save unchanged.
    EXPECT_EQ(TestSupport::FileBytes(folder / L"blocker"), "x");
}

// Saving used to truncate the file first, so a failed write lost the user's settings.
TEST(SettingEntryListSave, AReadOnlySettingsFileStaysAsItWasAndNoTemporaryIsLeft) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"settings.txt", "$A=\"old\"\r\n");
    std::wstring path = folder / L"settings.txt";
    // Lets the save fail at the point where the old file would be replaced.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    SettingEntryList list;
    list.push_back({L"\uFF1A", L"new", L"$A"});
    EXPECT_FALSE(list.SaveSettings(path));
    // Windows refuses to delete a read-only file, so the attribute is taken off again before the
    // test ends.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(TestSupport::FileBytes(path), "$A=\"old\"\r\n");
    std::vector<Marl::IO::FolderEntry> entries = Marl::IO::ListFolder(folder.Path());
    // A single entry means that the failed save has cleared away its temporary file too.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, L"settings.txt");
}

TEST(SettingEntryListSave, ReplacingLeavesOnlyTheSettingsFile) {
    TestSupport::TempFolder folder;
    // The old text is longer than the new one, so writing over it in place would leave its tail
    // behind and the byte comparison would fail.
    folder.WriteFile(L"settings.txt", "$A=\"a much longer old value than the new one\"\r\n");
    SettingEntryList list;
    list.push_back({L"\uFF1A", L"n", L"$A"});
    ASSERT_TRUE(list.SaveSettings(folder / L"settings.txt"));
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"), Bom + "$A=\"n\"\r\n");
    std::vector<Marl::IO::FolderEntry> entries = Marl::IO::ListFolder(folder.Path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, L"settings.txt");
}
