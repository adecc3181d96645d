/*
 * Tests that FullPath makes a path absolute against the process's working folder, which a
 * WorkingFolder object sets for the test.
 */
#include "Framework/IO/FullPath.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/WorkingFolder.h"

using Marl::IO::FullPath;

TEST(FullPath, RelativePathsResolveAgainstTheWorkingFolder) {
    TestSupport::TempFolder folder;
    folder.MakeFolder(L"sub");
    TestSupport::WorkingFolder here(folder / L"sub");
    ASSERT_TRUE(here.Changed());
    struct Case {
        std::wstring path, full;
    } cases[] = {
        {L"s.txt", folder / L"sub\\s.txt"},
        {L".\\s.txt", folder / L"sub\\s.txt"},
        {L"deeper\\s.txt", folder / L"sub\\deeper\\s.txt"},
        {L"..\\s.txt", folder / L"s.txt"},
        {L"a/b.txt", folder / L"sub\\a\\b.txt"},
    };
    // The named files do not exist, so the result rests on the path alone. Dots are folded away
    // and forward slashes come out as backslashes.
    for (const Case& c : cases) EXPECT_EQ(FullPath(c.path), c.full) << c.path;
}

TEST(FullPath, AnAbsolutePathStaysAndNothingStaysNothing) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(FullPath(folder / L"x.txt"), folder / L"x.txt");
    EXPECT_EQ(FullPath(L""), L"");
}
