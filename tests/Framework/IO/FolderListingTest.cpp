/*
 * Checks the one-level and the recursive folder listing on small trees, and the attribute filter
 * on plain values. ListFolder gives bare names with a folder mark, while ListFilesRecursive gives
 * the full paths of files only. Both answer a missing folder with an empty list.
 */
#include "Framework/IO/FolderListing.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TempFolder.h"

using namespace Marl::IO;

namespace {

TEST(ListFolder, NamesEntriesWithoutDotsAndMarksFolders) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"a.txt", "a");
    folder.MakeFolder(L"sub");
    std::vector<FolderEntry> entries = ListFolder(folder.Path());
    // Exactly two entries means that the "." and ".." found in a Windows directory were left out.
    ASSERT_EQ(entries.size(), 2u);
    // Looked up by name, so the test doesn't depend on the listing's order.
    auto sub = std::find_if(entries.begin(), entries.end(), [](const FolderEntry& e) { return e.name == L"sub"; });
    ASSERT_NE(sub, entries.end());
    EXPECT_TRUE(sub->isDirectory);
    EXPECT_TRUE(ListFolder(folder / L"missing").empty());
}

TEST(ListFilesRecursive, AFoldersFilesComeBeforeThoseOfItsSubFolders) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"sub\\b.txt", "b");
    folder.WriteFile(L"sub\\deeper\\c.txt", "c");
    folder.WriteFile(L"a.txt", "a");
    folder.MakeFolder(L"empty");
    std::vector<std::wstring> files = ListFilesRecursive(folder.Path());
    // The empty folder adds nothing, so only the three files count.
    ASSERT_EQ(files.size(), 3u);
    // a.txt comes first although it was written last: each level's files precede those below it.
    EXPECT_EQ(files[0], folder / L"a.txt");
    EXPECT_EQ(files[1], folder / L"sub\\b.txt");
    EXPECT_EQ(files[2], folder / L"sub\\deeper\\c.txt");
}

TEST(ListFilesRecursive, ListsReadOnlyFilesAndSearchesHiddenFolders) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"shown.txt", "s");
    folder.WriteFile(L"locked.txt", "r");
    folder.WriteFile(L"secret\\inner.txt", "i");
    ASSERT_TRUE(SetFileAttributesW((folder / L"locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesW((folder / L"secret").c_str(), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
    std::vector<std::wstring> files = ListFilesRecursive(folder.Path());
    // The order among files of one folder depends on the file system, so both sides are compared
    // sorted.
    std::sort(files.begin(), files.end());
    std::vector<std::wstring> expected = {folder / L"locked.txt", folder / L"secret\\inner.txt",
                                          folder / L"shown.txt"};
    EXPECT_EQ(files, expected);
    SetFileAttributesW((folder / L"locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(ListFilesRecursive, TakesReadOnlyArchiveOrNormalFilesOnly) {
    // Wine reports every plain file as archive, so the filter is checked on
    // the attribute values themselves.
    struct Case {
        // Normal, archive or read-only is enough for a file to be listed, even together with
        // hidden. Hidden, system or temporary without one of them is not, and the directory bit
        // rules an entry out even beside archive.
        unsigned long attributes;
        bool listed;
    } cases[] = {
        {FILE_ATTRIBUTE_NORMAL, true},
        {FILE_ATTRIBUTE_ARCHIVE, true},
        {FILE_ATTRIBUTE_READONLY, true},
        {FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN, true},
        {FILE_ATTRIBUTE_HIDDEN, false},
        {FILE_ATTRIBUTE_SYSTEM, false},
        {FILE_ATTRIBUTE_TEMPORARY, false},
        {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false},
        {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsListedFile(c.attributes), c.listed) << std::hex << c.attributes;
}

TEST(ListFilesRecursive, AFolderThatCannotBeListedGivesNothing) {
    TestSupport::TempFolder folder;
    EXPECT_TRUE(ListFilesRecursive(folder / L"missing").empty());
    // An existing but empty folder gives the same answer as a missing one, so the result alone
    // can't tell them apart.
    EXPECT_TRUE(ListFilesRecursive(folder.Path()).empty());
}

}  // namespace
