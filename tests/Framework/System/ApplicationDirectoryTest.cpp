/*
 * Checks the lookup of the running program's own folder and of the shell's special folders.
 */
#include "Framework/System/ApplicationDirectory.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "Framework/IO/Directories.h"
#include "Framework/Text/Text.h"

using namespace Marl::System;

namespace {

TEST(ApplicationDirectory, IsTheFolderOfThisProgramWithoutATrailingBackslash) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring& folder = ApplicationDirectory();
    EXPECT_EQ(folder, Marl::Text::DirectoryOfPath(path));
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), L'\\');
    EXPECT_TRUE(Marl::IO::IsDirectory(folder));
    // The same address twice means that callers share one stored string and not a fresh copy per
    // call.
    EXPECT_EQ(&folder, &ApplicationDirectory());
}

TEST(SpecialFolderPath, KnownFoldersResolveAndUnknownOnesGiveNothing) {
    for (int csidl : {CSIDL_APPDATA, CSIDL_STARTUP, CSIDL_PERSONAL}) {
        std::wstring folder = SpecialFolderPath(csidl);
        EXPECT_FALSE(folder.empty()) << csidl;
    }
    EXPECT_TRUE(Marl::IO::IsDirectory(SpecialFolderPath(CSIDL_APPDATA)));
    // A number that names no folder must give an empty text.
    EXPECT_EQ(SpecialFolderPath(0x7FFF), L"");
}

}  // namespace
