#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Marl::Gui {

// One entry of the dialog's file-type list.
struct FileTypeFilter {
    std::wstring description;
    std::wstring pattern;
};

// What the open-file dialog shows; it proposes no file name and starts on
// the first file type.
struct OpenFileRequest {
    // Empty gives the system's own title.
    std::wstring title;
    std::vector<FileTypeFilter> filters;
    // Added to a typed name without one.
    std::wstring defaultExtension;
    // Empty leaves the folder to the system.
    std::wstring initialFolder;
    // The longest path taken, its terminator included.
    std::size_t capacity = MAX_PATH;
};

// The file-type list as the dialog takes it: every description and pattern
// ended by a NUL, the list by one more.
std::wstring FilterList(const std::vector<FileTypeFilter>& filters);

// Shows the system's modal open-file dialog owned by the window. True when
// the user chose a file; chosen then holds its full path. Cancelling (or a
// dialog that could not open) leaves chosen as it was.
bool ShowOpenFileDialog(HWND owner, const OpenFileRequest& request, std::wstring& chosen);

}  // namespace Marl::Gui
