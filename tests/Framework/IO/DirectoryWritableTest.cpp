#include "Framework/IO/DirectoryWritable.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "Framework/IO/FolderListing.h"
#include "support/TempFolder.h"

using namespace Marl::IO;

namespace {

// Stands for a folder whose files cannot be opened for writing, as a
// read-only share would; remembers the trial file it was shown.
class RefusingProbe : public WritableProbe {
public:
    bool OpenAndDelete(const std::wstring& file) override {
        seen.push_back(file);
        return false;
    }
    std::vector<std::wstring> seen;
};

class ProbeInstalled : public testing::Test {
protected:
    // Runs after the test body, when its local probe is already gone, so the pointer must not stay
    // installed for the next test.
    void TearDown() override { SetWritableProbe(nullptr); }
    TestSupport::TempFolder folder;
};

TEST_F(ProbeInstalled, AWritableFolderAnswersTrueAndKeepsNoTrialFile) {
    EXPECT_TRUE(IsDirectoryWritable(folder.Path()));
    EXPECT_TRUE(ListFolder(folder.Path()).empty());
}

TEST_F(ProbeInstalled, AFailedOpenAnswersFalseAndRemovesTheTrialFile) {
    RefusingProbe probe;
    SetWritableProbe(&probe);
    EXPECT_FALSE(IsDirectoryWritable(folder.Path()));
    ASSERT_EQ(probe.seen.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so 0 means the path begins
    // with the folder and TMP.
    EXPECT_EQ(probe.seen[0].rfind(folder.Path() + L"\\TMP", 0), 0u);
    EXPECT_TRUE(ListFolder(folder.Path()).empty());
}

TEST_F(ProbeInstalled, AMissingFolderIsNotWritableAndNeverReachesTheOpen) {
    RefusingProbe probe;
    SetWritableProbe(&probe);
    EXPECT_FALSE(IsDirectoryWritable(folder / L"missing"));
    EXPECT_TRUE(probe.seen.empty());
}

// Wine's GetTempFileNameW writes names longer than MAX_PATH past its buffer
// where Windows refuses folders of more than MAX_PATH - 14 characters.
TEST_F(ProbeInstalled, AFolderTooLongForATrialFileIsNotWritable) {
    for (std::size_t length : {std::size_t(MAX_PATH - 13), std::size_t(MAX_PATH + 40), std::size_t(600)}) {
        RefusingProbe probe;
        SetWritableProbe(&probe);
        TestSupport::TempFolder deep;
        std::wstring path = deep.MakeFolderOfLength(length);
        ASSERT_EQ(path.size(), length);
        EXPECT_FALSE(IsDirectoryWritable(path)) << length;
        EXPECT_TRUE(probe.seen.empty()) << length;
        EXPECT_TRUE(ListFolder(path).empty()) << length;
    }
    SetWritableProbe(nullptr);
    TestSupport::TempFolder deep;
    EXPECT_TRUE(IsDirectoryWritable(deep.MakeFolderOfLength(MAX_PATH - 14)));
}

}  // namespace
