/*
 * Tries the folder helpers on real temporary folders: telling folders from files, creating nested
 * chains and probing for write access.
 */
#include "Framework/IO/Directories.h"

#include <gtest/gtest.h>

#include "Framework/IO/FolderListing.h"
#include "support/TempFolder.h"

using namespace Marl::IO;

TEST(Directories, IsDirectoryTellsFoldersFromFilesAndMissingPaths) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"file.txt", "x");
    folder.MakeFolder(L"sub");
    EXPECT_TRUE(IsDirectory(folder.Path()));
    EXPECT_TRUE(IsDirectory(folder / L"sub"));
    EXPECT_FALSE(IsDirectory(folder / L"file.txt"));
    EXPECT_FALSE(IsDirectory(folder / L"missing"));
}

TEST(Directories, CreateDirectoriesMakesTheWholeChain) {
    // Backslashes at the end change nothing: both paths must produce the same three folders.
    struct Case {
        const wchar_t* path;
        const wchar_t* made;
    } cases[] = {
        {L"a\\b\\c", L"a\\b\\c"},
        {L"a\\b\\c\\\\", L"a\\b\\c"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps the chain made by the first from satisfying the
        // second.
        TestSupport::TempFolder folder;
        EXPECT_TRUE(CreateDirectories(folder / c.path)) << c.path;
        EXPECT_TRUE(IsDirectory(folder / c.made)) << c.path;
    }
}

TEST(Directories, CreateDirectoriesOfAnExistingChainCreatesNothingAndAnswersFalse) {
    TestSupport::TempFolder folder;
    folder.MakeFolder(L"a\\b");
    // False here means that nothing was created, not that the folder is absent, so a caller who
    // needs the folder must ask IsDirectory.
    EXPECT_FALSE(CreateDirectories(folder / L"a\\b"));
    EXPECT_FALSE(CreateDirectories(L"C:"));
    EXPECT_FALSE(CreateDirectories(L"C:\\"));
}

TEST(Directories, CreateDirectoriesFailsBelowAFile) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"file.txt", "x");
    EXPECT_FALSE(CreateDirectories(folder / L"file.txt\\sub"));
    // A file can't be a parent folder, and the failed attempt leaves nothing behind.
    EXPECT_FALSE(IsDirectory(folder / L"file.txt\\sub"));
}

TEST(Directories, IsDirectoryWritableProbesWithoutLeavingAFile) {
    TestSupport::TempFolder folder;
    EXPECT_TRUE(Marl::IO::IsDirectoryWritable(folder.Path()));
    // The empty listing shows that the probe removed its own file.
    EXPECT_TRUE(Marl::IO::ListFolder(folder.Path()).empty());
    EXPECT_FALSE(Marl::IO::IsDirectoryWritable(folder / L"missing"));
}
