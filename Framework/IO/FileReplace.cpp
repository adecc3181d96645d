#include "Framework/IO/FileReplace.h"

#include <windows.h>

#include <cwctype>

#include "Framework/IO/TemporaryFile.h"
#include "Framework/Text/Text.h"

namespace Marl::IO {

// The folder the temporary file goes in: the target's own, so that the final
// move is a rename on one volume.
static std::wstring FolderOf(const std::wstring& path) {
    std::wstring folder = Marl::Text::DirectoryOfPath(path);
    if (folder.empty()) return L".";
    // "C:" alone would mean the drive's current folder, not its root.
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
    return folder;
}

// Windows refuses to replace a read-only file; some hosts of the program would
// not, so the rule is kept here.
static bool IsReadOnly(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// GetTempFileNameW's names: the prefix, one to four hex digits, ".tmp".
constexpr const wchar_t* TemporaryPrefix = L"new";

static bool IsTemporaryName(const std::wstring& name) {
    const std::wstring prefix = TemporaryPrefix;
    const std::wstring suffix = L".tmp";
    if (name.size() < prefix.size() + 1 + suffix.size() || name.size() > prefix.size() + 4 + suffix.size()) return false;
    if (_wcsnicmp(name.c_str(), prefix.c_str(), prefix.size()) != 0) return false;
    if (_wcsicmp(name.c_str() + name.size() - suffix.size(), suffix.c_str()) != 0) return false;
    for (size_t i = prefix.size(); i < name.size() - suffix.size(); ++i) {
        if (!std::iswxdigit(name[i])) return false;
    }
    return true;
}

static unsigned long long FileTimeValue(const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

bool WriteReplacing(const std::wstring& path, const std::function<bool(const std::wstring&)>& write) {
    if (IsReadOnly(path)) return false;
    const std::wstring temporary = CreateTemporaryFile(FolderOf(path), TemporaryPrefix);
    if (temporary.empty()) return false;
    if (write(temporary) &&
        MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

int RemoveStaleTemporaryFiles(const std::wstring& folder, int minimumAgeSeconds) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const unsigned long long minimumAge = static_cast<unsigned long long>(minimumAgeSeconds) * 10000000ull;
    int removed = 0;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsTemporaryName(found.cFileName)) continue;
        unsigned long long written = FileTimeValue(found.ftLastWriteTime);
        if (written > FileTimeValue(now) || FileTimeValue(now) - written < minimumAge) continue;
        if (DeleteFileW((folder + L"\\" + found.cFileName).c_str())) ++removed;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}

}  // namespace Marl::IO
