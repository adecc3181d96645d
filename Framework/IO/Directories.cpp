#include "Framework/IO/Directories.h"

#include <windows.h>
#include <shlwapi.h>

#include "Framework/Text/Text.h"

namespace Marl::IO {

bool IsDirectory(const std::wstring& path) { return PathIsDirectoryW(path.c_str()) != FALSE; }

static bool IsDrive(const std::wstring& prefix) { return prefix.size() == 2 && prefix[1] == L':'; }

bool CreateDirectories(const std::wstring& path) {
    std::wstring text = Marl::Text::TrimRightChar(path, L'\\') + L"\\";
    bool result = false;
    // A backslash at index 0 never cuts.
    for (size_t cut = text.find(L'\\', 1); cut != std::wstring::npos; cut = text.find(L'\\', cut + 1)) {
        std::wstring prefix = text.substr(0, cut);
        if (!IsDirectory(prefix) && !IsDrive(prefix)) result = CreateDirectoryW(prefix.c_str(), nullptr) != FALSE;
    }
    return result;
}

bool IsDirectoryWritable(const std::wstring& folder) {
    wchar_t name[MAX_PATH] = {};
    if (GetTempFileNameW(folder.c_str(), L"TMP", 0, name) == 0) return false;
    // Closing the handle deletes the probe file.
    HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0x14002102, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

}  // namespace Marl::IO
