#include "Framework/System/ApplicationDirectory.h"

#include <windows.h>
#include <shlobj.h>

#include "Framework/Text/Text.h"

namespace Marl::System {

const std::wstring& ApplicationDirectory() {
    static const std::wstring directory = [] {
        // The runtime's own program path is unset in a WinMain program; the
        // module's file name is the same text.
        std::wstring path(32768, L'\0');
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        path.resize(length);
        return Marl::Text::DirectoryOfPath(path);
    }();
    return directory;
}

std::wstring SpecialFolderPath(int csidl) {
    wchar_t buffer[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, buffer, csidl, FALSE)) return std::wstring();
    return buffer;
}

}  // namespace Marl::System
