/*
 * Checks that CreateTemporaryFile leaves one empty file in a folder whose path is short enough,
 * and gives an empty name when the folder is too deep or missing. The first test builds a folder
 * of an exact length for each case, then compares the returned path with a listing of that folder.
 */
#include "Framework/IO/TemporaryFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/IO/FolderListing.h"
#include "support/TempFolder.h"

using Marl::IO::CreateTemporaryFile;

TEST(CreateTemporaryFile, MakesAnEmptyFileOnlyInFoldersTheSystemNamesFilesIn) {
    struct Case {
        std::size_t folderLength;
        // MAX_PATH is 260, so a folder path of 246 characters still works and one of 247 is
        // refused.
        bool made;
    } cases[] = {{60, true}, {MAX_PATH - 14, true}, {MAX_PATH - 13, false}, {MAX_PATH + 40, false}, {600, false}};
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        std::wstring deep = folder.MakeFolderOfLength(c.folderLength);
        ASSERT_EQ(deep.size(), c.folderLength);
        std::wstring made = CreateTemporaryFile(deep, L"new");
        std::vector<Marl::IO::FolderEntry> entries = Marl::IO::ListFolder(deep);
        if (c.made) {
            EXPECT_EQ(made.rfind(deep + L"\\new", 0), 0u) << c.folderLength;
            ASSERT_EQ(entries.size(), 1u) << c.folderLength;
            EXPECT_EQ(deep + L"\\" + entries[0].name, made) << c.folderLength;
            WIN32_FILE_ATTRIBUTE_DATA data{};
            ASSERT_TRUE(GetFileAttributesExW(made.c_str(), GetFileExInfoStandard, &data)) << c.folderLength;
            EXPECT_EQ(data.nFileSizeLow, 0u) << c.folderLength;
        } else {
            EXPECT_EQ(made, L"") << c.folderLength;
            // A refused call must not leave a stray file behind either.
            EXPECT_TRUE(entries.empty()) << c.folderLength;
        }
    }
}

TEST(CreateTemporaryFile, AMissingFolderGivesNothing) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(CreateTemporaryFile(folder / L"missing", L"new"), L"");
}
