#include "support/TempFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/WorkingFolder.h"

// The tests' scratch folders go whole, however deep, and take nothing else
// with them: Wine's shell delete, given a tree deeper than MAX_PATH, emptied
// the working folder instead.
TEST(TempFolder, ATreeDeeperThanMaxPathGoesAndTheWorkingFolderStays) {
    TestSupport::TempFolder outside;
    outside.WriteFile(L"keep.txt", "kept");
    std::wstring deep;
    std::wstring root;
    {
        TestSupport::WorkingFolder here(outside.Path());
        ASSERT_TRUE(here.Changed());
        {
            TestSupport::TempFolder scratch;
            root = scratch.Path();
            deep = scratch.MakeFolderOfLength(600);
            scratch.WriteFile(L"top.txt", "x");
            ASSERT_NE(GetFileAttributesW((L"\\\\?\\" + deep).c_str()), INVALID_FILE_ATTRIBUTES);
        }
    }
    EXPECT_EQ(TestSupport::FileBytes(outside / L"keep.txt"), "kept");
    EXPECT_EQ(GetFileAttributesW(root.c_str()), INVALID_FILE_ATTRIBUTES);
}
