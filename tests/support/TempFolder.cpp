/*
 * Makes a uniquely named folder for a test and deletes it with its contents at the end. The other
 * methods take paths relative to it.
 */
#include "support/TempFolder.h"

#include <windows.h>
#include <shellapi.h>

#include <atomic>

namespace TestSupport {

static std::atomic<int> counter{0};

TempFolder::TempFolder() {
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    std::wstring root = base;
    if (!root.empty() && root.back() == L'\\') root.pop_back();
    // CreateDirectoryW fails for a name that exists, so a folder left by an earlier process with
    // the same id is passed over.
    for (;;) {
        path_ = root + L"\\lmtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
        if (CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
}

TempFolder::~TempFolder() {
    std::wstring from = path_;
    // The shell expects a list of names closed by a second null; c_str supplies the other one.
    from.push_back(L'\0');
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NO_UI;
    SHFileOperationW(&op);
}

void TempFolder::MakeFolder(const std::wstring& relative) const {
    std::wstring full = path_;
    size_t start = 0;
    // Creates one level per pass: for a\b first a, then a\b. A level that already exists just
    // fails and is left as it is.
    while (start <= relative.size()) {
        size_t cut = relative.find(L'\\', start);
        if (cut == std::wstring::npos) cut = relative.size();
        full = path_ + L"\\" + relative.substr(0, cut);
        CreateDirectoryW(full.c_str(), nullptr);
        start = cut + 1;
    }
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
