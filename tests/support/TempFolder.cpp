#include "support/TempFolder.h"

#include <windows.h>

#include <atomic>

namespace TestSupport {

static std::atomic<int> counter{0};

// Removes a folder with everything in it, read-only entries included. The
// paths take the "\\?\" form, so trees deeper than MAX_PATH go too: the
// shell's delete is not used, since Wine's, given such a tree, deletes the
// working folder's contents instead.
static void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

TempFolder::TempFolder() {
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    std::wstring root = base;
    if (!root.empty() && root.back() == L'\\') root.pop_back();
    for (;;) {
        path_ = root + L"\\lmtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
        if (CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
}

TempFolder::~TempFolder() { RemoveTree(L"\\\\?\\" + path_); }

void TempFolder::MakeFolder(const std::wstring& relative) const {
    std::wstring full = path_;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t cut = relative.find(L'\\', start);
        if (cut == std::wstring::npos) cut = relative.size();
        full = path_ + L"\\" + relative.substr(0, cut);
        CreateDirectoryW(full.c_str(), nullptr);
        start = cut + 1;
    }
}

std::wstring TempFolder::MakeFolderOfLength(std::size_t length) const {
    if (length <= path_.size() + 1) return {};
    std::size_t left = length - path_.size() - 1;
    std::wstring relative;
    // Names of at most 60 characters, each folder made on the way down.
    while (left > 60) {
        relative += std::wstring(50, L'd') + L"\\";
        left -= 51;
    }
    relative += std::wstring(left, L'e');
    MakeFolder(relative);
    return path_ + L"\\" + relative;
}

void TempFolder::WriteFile(const std::wstring& relative, const std::string& bytes) const {
    size_t cut = relative.rfind(L'\\');
    if (cut != std::wstring::npos) MakeFolder(relative.substr(0, cut));
    HANDLE file = CreateFileW((path_ + L"\\" + relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace TestSupport
