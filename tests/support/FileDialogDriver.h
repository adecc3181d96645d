#pragma once
#include <windows.h>

#include <dlgs.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Framework/Gui/WindowsWindow.h"

namespace TestSupport {

// What a helper thread saw of a file dialog while the test's thread ran it.
struct SeenFileDialog {
    bool found = false;
    HWND owner = nullptr;
    // The texts of its file-type list.
    std::vector<std::wstring> types;
};

namespace FileDialogDetail {

struct Search {
    const std::wstring* title;
    HWND found = nullptr;
};

inline BOOL CALLBACK MatchDialog(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<Search*>(search);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window) || Marl::Gui::WindowText(window) != *s->title)
        return TRUE;
    s->found = window;
    return FALSE;
}

inline BOOL CALLBACK FirstEdit(HWND child, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (_wcsicmp(name, L"Edit") != 0 || !IsWindowVisible(child)) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// The dialog of the given thread: other test programs may show one of the same title.
inline HWND FindDialog(DWORD thread, const std::wstring& title) {
    // Waits as long as a loaded machine needs; the dialog blocks the test until then.
    for (int i = 0; i < 1200; ++i) {
        Search search{&title};
        EnumThreadWindows(thread, MatchDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) return search.found;
        Sleep(50);
    }
    return nullptr;
}

}  // namespace FileDialogDetail

inline void CancelFileDialog(HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// Types the name into the dialog's file-name box and presses its OK button.
inline std::function<void(HWND)> TypeFileName(const std::wstring& name) {
    return [name](HWND dialog) {
        HWND edit = nullptr;
        EnumChildWindows(dialog, FileDialogDetail::FirstEdit, reinterpret_cast<LPARAM>(&edit));
        if (edit == nullptr) return CancelFileDialog(dialog);
        SetWindowTextW(edit, name.c_str());
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
}

// Runs show, which shows a modal file dialog of the given title on this
// thread, while another thread finds the dialog, notes what it shows and acts
// on it; answers what show answered.
inline bool DriveFileDialog(const std::wstring& title, const std::function<bool()>& show, SeenFileDialog& seen,
                            const std::function<void(HWND)>& act) {
    const DWORD thread = GetCurrentThreadId();
    std::thread helper([&] {
        HWND dialog = FileDialogDetail::FindDialog(thread, title);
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
    const bool result = show();
    helper.join();
    return result;
}

}  // namespace TestSupport
