/*
 * Drives the system's open-file dialog from a test and checks what ShowOpenFileDialog answers.
 * RunDialog hands the call to a driver together with an action, such as cancelling or typing a
 * name, and the driver records what it saw of the dialog. The fixture supplies an owner window, a
 * folder with one file and a filled request, which single cases then alter. A refused or cancelled
 * dialog must leave the caller's string untouched.
 */
#include "Framework/Gui/OpenFileDialog.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/Gui/DialogControls.h"
#include "Framework/Gui/WindowsWindow.h"
#include "support/FileDialogDriver.h"
#include "support/TempFolder.h"

using Marl::Gui::FileTypeFilter;
using Marl::Gui::FilterList;
using Marl::Gui::OpenFileRequest;
using Marl::Gui::ShowOpenFileDialog;
using TestSupport::CancelFileDialog;
using TestSupport::SeenFileDialog;
using TestSupport::TypeFileName;

namespace {

TEST(FilterList, PairsEndedByNulAndTheListByOneMore) {
    using namespace std::string_literals;
    struct Case {
        std::vector<FileTypeFilter> filters;
        // The s suffix keeps the embedded nuls, where a plain literal would end at the first.
        // "Programs" with "*.EXE" makes 8 + 1 + 5 + 1 characters plus the closing nul, 16 in all;
        // an empty list is a single nul.
        std::wstring list;
    } cases[] = {
        {{}, L"\0"s},
        {{{L"Programs", L"*.EXE"}}, L"Programs\0*.EXE\0\0"s},
        {{{L"EXE\u30d5\u30a1\u30a4\u30eb(*.EXE)", L"*.EXE"}, {L"All", L"*.*"}},
         L"EXE\u30d5\u30a1\u30a4\u30eb(*.EXE)\0*.EXE\0All\0*.*\0\0"s},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterList(c.filters), c.list) << c.filters.size();
}

class OwnerProbe : public Marl::Gui::WindowsWindow {
public:
    std::wstring ClassName() const override { return L"OpenFileDialogOwnerProbe"; }
    bool Make() {
        handle_ = Marl::Gui::CreateDialogFrameWindow(this, nullptr, L"owner", 200, 100);
        return handle_ != nullptr;
    }
};

bool RunDialog(HWND owner, const OpenFileRequest& request, std::wstring& chosen, SeenFileDialog& seen,
               const std::function<void(HWND)>& act) {
    // The dialog call blocks until the dialog closes, so it goes to the driver as a function;
    // `chosen` is captured by reference and written through it.
    return TestSupport::DriveFileDialog(
        request.title, [&] { return ShowOpenFileDialog(owner, request, chosen); }, seen, act);
}

class OpenFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no case shows a dialog
        // without an owner.
        ASSERT_TRUE(owner.Make());
        folder.WriteFile(L"tool.exe", "");
        request.title = L"\u30d5\u30a1\u30a4\u30eb\u3092\u9078\u3076";
        request.filters = {{L"EXE\u30d5\u30a1\u30a4\u30eb(*.EXE)", L"*.EXE"}, {L"All files (*.*)", L"*.*"}};
        request.defaultExtension = L"EXE";
        request.capacity = 66560;
    }

    OwnerProbe owner;
    TestSupport::TempFolder folder;
    OpenFileRequest request;
    SeenFileDialog seen;
};

TEST_F(OpenFile, ShowsItsTitleAndFileTypesOwnedByTheWindow) {
    std::wstring chosen = L"before";
    EXPECT_FALSE(RunDialog(owner.Handle(), request, chosen, seen, CancelFileDialog));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, owner.Handle());
    EXPECT_EQ(seen.types, (std::vector<std::wstring>{L"EXE\u30d5\u30a1\u30a4\u30eb(*.EXE)", L"All files (*.*)"}));
    // Cancelling leaves the answer as it was.
    EXPECT_EQ(chosen, L"before");
}

TEST_F(OpenFile, AChosenFileGivesItsFullPath) {
    std::wstring chosen;
    EXPECT_TRUE(RunDialog(owner.Handle(), request, chosen, seen, TypeFileName(folder / L"tool.exe")));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(_wcsicmp(chosen.c_str(), (folder / L"tool.exe").c_str()), 0) << chosen;
}

TEST_F(OpenFile, ANameWithoutExtensionTakesTheDefaultOne) {
    std::wstring chosen;
    EXPECT_TRUE(RunDialog(owner.Handle(), request, chosen, seen, TypeFileName(folder / L"tool")));
    // The default extension is "EXE" while the file on disk is "tool.exe", so the paths are
    // compared without regard to case.
    EXPECT_EQ(_wcsicmp(chosen.c_str(), (folder / L"tool.exe").c_str()), 0) << chosen;
}

TEST_F(OpenFile, APathLongerThanTheCapacityIsRefused) {
    // "tool.exe" alone has 8 characters, so the full path with its folder and terminator cannot
    // fit.
    request.capacity = 8;
    std::wstring chosen = L"before";
    EXPECT_FALSE(RunDialog(owner.Handle(), request, chosen, seen, TypeFileName(folder / L"tool.exe")));
    EXPECT_EQ(chosen, L"before");
}

TEST(OpenFileWithoutRoom, NoCapacityShowsNothing) {
    OpenFileRequest request;
    request.capacity = 0;
    std::wstring chosen = L"before";
    // Called without the driver, because no dialog may appear; one that did would block the test
    // until somebody closed it.
    EXPECT_FALSE(ShowOpenFileDialog(nullptr, request, chosen));
    EXPECT_EQ(chosen, L"before");
}

}  // namespace
