#include "Framework/IO/FileReplace.h"

#include <windows.h>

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

bool WriteReplacing(const std::wstring& path, const std::function<bool(const std::wstring&)>& write) {
    if (IsReadOnly(path)) return false;
    const std::wstring temporary = CreateTemporaryFile(FolderOf(path), L"new");
    if (temporary.empty()) return false;
    if (write(temporary) &&
        MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace Marl::IO
