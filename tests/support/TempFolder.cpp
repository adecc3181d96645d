/*
 * Gives each object its own new folder under the temporary path and deletes the tree with it. The
 * constructor settles path_, and the other methods resolve relative names against it.
 */
#include "support/TempFolder.h"

#include <windows.h>

#include <atomic>

#include "support/RemoveTree.h"

namespace TestSupport {

static std::atomic<int> counter{0};

TempFolder::TempFolder() {
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    std::wstring root = base;
    if (!root.empty() && root.back() == L'\\') root.pop_back();
    for (;;) {
        // The counter moves on with each try, so a name already taken, perhaps by an earlier
        // process with the same id, is passed over.
        path_ = root + L"\\lmtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
        if (CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
}

// The prefix lifts the MAX_PATH limit but also turns off path clean-up, so path_ must hold no
// doubled backslash.
TempFolder::~TempFolder() { RemoveTree(L"\\\\?\\" + path_); }

void TempFolder::MakeFolder(const std::wstring& relative) const {
    std::wstring full = path_;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t cut = relative.find(L'\\', start);
        if (cut == std::wstring::npos) cut = relative.size();
        full = path_ + L"\\" + relative.substr(0, cut);
        // For "a\b" this makes "a", then "a\b"; failure on a folder that already exists is
        // ignored.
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
        // Fifty letters and a backslash: 130 left becomes 79, then 28 for the last name, which is
        // never empty.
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
