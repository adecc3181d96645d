/*
 * Tests for a folder and creates a chain of folders from the outermost inwards, since
 * CreateDirectoryW makes only the last level of a path.
 */
#include "Framework/IO/Directories.h"

#include <windows.h>
#include <shlwapi.h>

#include "Framework/Text/Text.h"

namespace Marl::IO {

bool IsDirectory(const std::wstring& path) { return PathIsDirectoryW(path.c_str()) != FALSE; }

static bool IsDrive(const std::wstring& prefix) { return prefix.size() == 2 && prefix[1] == L':'; }

bool CreateDirectories(const std::wstring& path) {
    // The added backslash makes the last level a cut too: C:\a\b is tried as C:, C:\a and C:\a\b.
    std::wstring text = Marl::Text::TrimRightChar(path, L'\\') + L"\\";
    bool result = false;
    // A backslash at index 0 never cuts.
    for (size_t cut = text.find(L'\\', 1); cut != std::wstring::npos; cut = text.find(L'\\', cut + 1)) {
        std::wstring prefix = text.substr(0, cut);
        if (!IsDirectory(prefix) && !IsDrive(prefix)) result = CreateDirectoryW(prefix.c_str(), nullptr) != FALSE;
    }
    return result;
}

}  // namespace Marl::IO
