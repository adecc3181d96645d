/*
 * Tests reading version strings from small programs that lie beside the test program, each with a
 * different kind of translation list. Load must succeed before GetString can find anything, and a
 * failed Load leaves the object empty.
 */
#include "Framework/System/FileVersionInfo.h"

#include <gtest/gtest.h>

#include "Framework/System/ApplicationDirectory.h"

using Marl::System::FileVersionInfo;

namespace {

std::wstring Tool(const std::wstring& kind) { return Marl::System::ApplicationDirectory() + L"\\versioned_" + kind + L".exe"; }

TEST(FileVersionInfo, StringsUnderTheFilesOwnTranslation) {
    FileVersionInfo info;
    ASSERT_TRUE(info.Load(Tool(L"listed")));
    // One translation entry takes 4 bytes, a 16-bit language and a 16-bit code page.
    EXPECT_EQ(info.TranslationBytes(), 4u);
    EXPECT_EQ(info.GetString(L"ProductName"), L"Moth Listed Product");
    EXPECT_EQ(info.GetString(L"FileDescription"), L"Listed translation");
    EXPECT_EQ(info.GetString(L"CompanyName"), L"");
    EXPECT_EQ(info.GetString(L""), L"");
}

TEST(FileVersionInfo, FindsAStringUnderADocumentedTranslationTheListOmits) {
    FileVersionInfo info;
    // The list in this program does not lead to its strings, so GetString has to try further
    // translations by itself.
    ASSERT_TRUE(info.Load(Tool(L"unlisted")));
    EXPECT_EQ(info.GetString(L"ProductName"), L"Moth Unlisted Product");
}

TEST(FileVersionInfo, NoTranslationListFailsLoadAndGivesNoStrings) {
    FileVersionInfo info;
    EXPECT_FALSE(info.Load(Tool(L"untranslated")));
    EXPECT_FALSE(info.IsLoaded());
    EXPECT_EQ(info.GetString(L"ProductName"), L"");
}

TEST(FileVersionInfo, AFailedLoadDropsTheBlockHeldBefore) {
    FileVersionInfo info;
    ASSERT_TRUE(info.Load(Tool(L"listed")));
    // The object is reused on purpose: the strings of the first program must not remain readable.
    EXPECT_FALSE(info.Load(Tool(L"missing")));
    EXPECT_FALSE(info.IsLoaded());
    EXPECT_EQ(info.TranslationBytes(), 0u);
    EXPECT_EQ(info.GetString(L"ProductName"), L"");
}

}  // namespace
