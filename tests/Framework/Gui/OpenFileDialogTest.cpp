#include "Framework/Gui/OpenFileDialog.h"

#include <windows.h>

#include <dlgs.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/Gui/DialogControls.h"
#include "Framework/Gui/WindowsWindow.h"
#include "support/TempFolder.h"

using Marl::Gui::FileTypeFilter;
using Marl::Gui::FilterList;
using Marl::Gui::OpenFileRequest;
using Marl::Gui::ShowOpenFileDialog;

namespace {

TEST(FilterList, PairsEndedByNulAndTheListByOneMore) {
    using namespace std::string_literals;
    struct Case {
        std::vector<FileTypeFilter> filters;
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

// What the helper thread saw of the dialog while the test's thread ran it.
struct Seen {
    bool found = false;
    HWND owner = nullptr;
    std::vector<std::wstring> types;
};

struct DialogSearch {
    const std::wstring* title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<DialogSearch*>(search);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window) || Marl::Gui::WindowText(window) != *s->title)
        return TRUE;
    s->found = window;
    return FALSE;
}

// The dialog of the given thread: other test programs may show one of the same title.
HWND FindDialog(DWORD thread, const std::wstring& title) {
    // Waits as long as a loaded machine needs; the dialog blocks the test until then.
    for (int i = 0; i < 1200; ++i) {
        DialogSearch search{&title};
        EnumThreadWindows(thread, MatchDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) return search.found;
        Sleep(50);
    }
    return nullptr;
}

BOOL CALLBACK FirstEdit(HWND child, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (_wcsicmp(name, L"Edit") != 0 || !IsWindowVisible(child)) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// Runs the dialog on this thread while another thread finds it by its title,
// notes what it shows and then acts on it.
bool RunDialog(HWND owner, const OpenFileRequest& request, std::wstring& chosen, Seen& seen,
               const std::function<void(HWND)>& act) {
    const DWORD thread = GetCurrentThreadId();
    std::thread helper([&] {
        HWND dialog = FindDialog(thread, request.title);
        if (dialog == nullptr) return;
        seen.found = true;
        seen.owner = GetWindow(dialog, GW_OWNER);
        HWND types = GetDlgItem(dialog, cmb1);
        const int count = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            seen.types.push_back(text);
        }
        act(dialog);
    });
    bool result = ShowOpenFileDialog(owner, request, chosen);
    helper.join();
    return result;
}

void Cancel(HWND dialog) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

std::function<void(HWND)> Type(const std::wstring& name) {
    return [name](HWND dialog) {
        HWND edit = nullptr;
        EnumChildWindows(dialog, FirstEdit, reinterpret_cast<LPARAM>(&edit));
        if (edit == nullptr) return Cancel(dialog);
        SetWindowTextW(edit, name.c_str());
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
}

class OpenFile : public ::testing::Test {
protected:
    void SetUp() override {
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
    Seen seen;
};

TEST_F(OpenFile, ShowsItsTitleAndFileTypesOwnedByTheWindow) {
    std::wstring chosen = L"before";
    EXPECT_FALSE(RunDialog(owner.Handle(), request, chosen, seen, Cancel));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, owner.Handle());
    EXPECT_EQ(seen.types, (std::vector<std::wstring>{L"EXE\u30d5\u30a1\u30a4\u30eb(*.EXE)", L"All files (*.*)"}));
    // Cancelling leaves the answer as it was.
    EXPECT_EQ(chosen, L"before");
}

TEST_F(OpenFile, AChosenFileGivesItsFullPath) {
    std::wstring chosen;
    EXPECT_TRUE(RunDialog(owner.Handle(), request, chosen, seen, Type(folder / L"tool.exe")));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(_wcsicmp(chosen.c_str(), (folder / L"tool.exe").c_str()), 0) << chosen;
}

TEST_F(OpenFile, APathLongerThanTheCapacityIsRefused) {
    request.capacity = 8;
    std::wstring chosen = L"before";
    EXPECT_FALSE(RunDialog(owner.Handle(), request, chosen, seen, Type(folder / L"tool.exe")));
    EXPECT_EQ(chosen, L"before");
}

TEST(OpenFileWithoutRoom, NoCapacityShowsNothing) {
    OpenFileRequest request;
    request.capacity = 0;
    std::wstring chosen = L"before";
    EXPECT_FALSE(ShowOpenFileDialog(nullptr, request, chosen));
    EXPECT_EQ(chosen, L"before");
}

}  // namespace
