#include "Source/Application.h"

#include <gtest/gtest.h>

#include <set>

#include "support/TempFolder.h"

using TestSupport::TempFolder;

TEST(ListDataEntries, AFolderAndAPackageOfOneNameGiveOneEntry) {
    TempFolder data;
    data.MakeFolder(L"Alice");
    data.WriteFile(L"Alice.vrn", "");
    data.WriteFile(L"Bob.VRN", "");
    data.WriteFile(L"notes.txt", "");
    data.WriteFile(L"Carol.vrn", "");
    std::vector<std::wstring> names = Vorn::ListDataEntries(data.Path());
    EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()), (std::set<std::wstring>{L"Alice", L"Carol"}));
    EXPECT_EQ(names.size(), 2u);
}

TEST(ListDataEntries, KeepsOnlyTheFirst255) {
    TempFolder data;
    for (int i = 0; i < 300; ++i) data.MakeFolder(L"c" + std::to_wstring(i));
    EXPECT_EQ(Vorn::ListDataEntries(data.Path()).size(), 255u);
}

TEST(ListDataEntries, AMissingFolderGivesNothing) {
    TempFolder data;
    EXPECT_TRUE(Vorn::ListDataEntries(data / L"missing").empty());
}
