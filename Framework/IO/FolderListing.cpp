/*
 * Lists folders through the Windows find calls, either one level with sub-folders marked or a
 * whole tree as full file paths. The tree walk recurses and appends to one shared vector, so a
 * folder that cannot be listed adds nothing and the walk goes on.
 */
#include "Framework/IO/FolderListing.h"

#include <windows.h>

namespace Marl::IO {

std::vector<FolderEntry> ListFolder(const std::wstring& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"\\*.*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        std::wstring name = data.cFileName;
        // In a do-while loop, continue still evaluates the condition, so the search moves on.
        if (name == L"." || name == L"..") continue;
        entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return entries;
}

bool IsListedFile(unsigned long attributes) {
    // One listed bit is enough: hidden plus archive (0x22) is listed, hidden alone (0x2) is not.
    constexpr DWORD listed = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && (attributes & listed) != 0;
}

static void AppendFiles(const std::wstring& folder, std::vector<std::wstring>& files) {
    const std::wstring pattern = folder + L"\\*.*";
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (IsListedFile(data.dwFileAttributes))
            files.push_back(folder + L"\\" + data.cFileName);
    } while (FindNextFileW(find, &data));
    FindClose(find);

    // A second pass over the same pattern puts this folder's files ahead of those below it.
    find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring name = data.cFileName;
        // Following "." would enter the same folder again without end.
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != L"." && name != L"..")
            AppendFiles(folder + L"\\" + name, files);
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

std::vector<std::wstring> ListFilesRecursive(const std::wstring& folder) {
    std::vector<std::wstring> files;
    AppendFiles(folder, files);
    return files;
}

}  // namespace Marl::IO
