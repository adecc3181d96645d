/*
 * Runs the system's open-file dialog over a local buffer and copies the path out only on success,
 * so a cancelled dialog leaves chosen as it was.
 */
#include "Framework/Gui/OpenFileDialog.h"

#include <commdlg.h>

namespace Marl::Gui {

static_assert(sizeof(OPENFILENAMEW) == 88, "the dialog is asked for with the full structure");

std::wstring FilterList(const std::vector<FileTypeFilter>& filters) {
    // A zero ends each string and one more ends the list: "Text" with "*.txt" takes 4 + 1 + 5 + 1
    // + 1 = 12 units.
    std::wstring list;
    for (const FileTypeFilter& filter : filters) {
        list += filter.description;
        list += L'\0';
        list += filter.pattern;
        list += L'\0';
    }
    list += L'\0';
    return list;
}

bool ShowOpenFileDialog(HWND owner, const OpenFileRequest& request, std::wstring& chosen) {
    if (request.capacity == 0) return false;
    std::wstring buffer(request.capacity, L'\0');
    // Held in a local because the dialog structure only points at the text.
    const std::wstring filters = FilterList(request.filters);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = request.filters.empty() ? nullptr : filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(request.capacity);
    dialog.lpstrInitialDir = request.initialFolder.c_str();
    dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    dialog.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    if (GetOpenFileNameW(&dialog) == FALSE) return false;
    // Copies up to the first zero, leaving out the unused rest of the buffer.
    chosen.assign(buffer.c_str());
    return true;
}

}  // namespace Marl::Gui
