/*
 * Opens the file dialog through DriveFileDialog, which is given the title, the call that opens the
 * dialog and an action to carry out on it. The fixture provides an owner window, a folder with an
 * empty editor.exe and the variables for the results: seen describes the dialog, chosen receives
 * the path.
 */
#include "Preferences/BrowseForFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/Gui/DialogControls.h"
#include "Framework/Gui/WindowsWindow.h"
#include "support/FileDialogDriver.h"
#include "support/TempFolder.h"

namespace {

const std::wstring Title = L"テキストファイルを指定";

class Owner : public Marl::Gui::WindowsWindow {
public:
    std::wstring ClassName() const override { return L"BrowseForFileOwner"; }
    bool Make() {
        // Kept in the base class's handle, which Handle() later gives to the dialog as its owner.
        handle_ = Marl::Gui::CreateDialogFrameWindow(this, nullptr, L"owner", 200, 100);
        return handle_ != nullptr;
    }
};

class Browse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.Make());
        // The typed names need an existing file to lead to; its content doesn't matter.
        folder.WriteFile(L"editor.exe", "");
    }
    bool Run(const std::function<void(HWND)>& act) {
        return TestSupport::DriveFileDialog(
            Title, [&] { return BrowseForFile(owner.Handle(), 66560, chosen); }, seen, act);
    }

    Owner owner;
    TestSupport::TempFolder folder;
    TestSupport::SeenFileDialog seen;
    std::wstring chosen;
};

TEST_F(Browse, AsksForAProgramFileOwnedByTheDialog) {
    EXPECT_FALSE(Run(TestSupport::CancelFileDialog));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, owner.Handle());
    EXPECT_EQ(seen.types, (std::vector<std::wstring>{L"EXEファイル(*.EXE)", L"全てのファイル(*.*)"}));
    // Cancelling leaves the text untouched.
    EXPECT_EQ(chosen, L"");
}

TEST_F(Browse, TheChosenProgramsFullPathComesBack) {
    struct Case {
        const wchar_t* typed;
    } cases[] = {{L"editor.exe"}, {L"editor"}};
    for (const Case& c : cases) {
        // Keeps the path of the previous row from passing for this one's.
        chosen.clear();
        EXPECT_TRUE(Run(TestSupport::TypeFileName(folder / c.typed))) << c.typed;
        // A name typed without extension takes ".EXE".
        EXPECT_EQ(_wcsicmp(chosen.c_str(), (folder / L"editor.exe").c_str()), 0) << c.typed << " " << chosen;
    }
}

}  // namespace
