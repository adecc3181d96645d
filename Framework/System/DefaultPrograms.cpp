/*
 * Finds the programs registered for web and mail links. The default value of a command key is read
 * from the registry, its quoted part is taken out, and that part is kept only if it is an .exe
 * path. A failure on the way comes out as an empty string.
 */
#include "Framework/System/DefaultPrograms.h"

#include <windows.h>

#include "Framework/Text/Text.h"

namespace Marl::System {

std::wstring ClassesRootDefaultValue(const std::wstring& subKey) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return L"";
    wchar_t buffer[128] = {};
    DWORD type = 0;
    DWORD bytes = sizeof(buffer);
    // bytes goes in as the buffer's size, 256, and comes back as the size of the stored value. A
    // longer value makes the query fail, so it gives empty text, not a cut-off path.
    LONG status = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return L"";
    // The stored text need not end in a terminator; never read past the bytes given.
    size_t units = bytes / sizeof(wchar_t);
    size_t length = 0;
    while (length < units && buffer[length] != L'\0') ++length;
    return std::wstring(buffer, length);
}

std::wstring CommandProgramPath(const std::wstring& subKey) {
    std::wstring program = Marl::Text::FirstQuoted(ClassesRootDefaultValue(subKey));
    return Marl::Text::ExtensionOfPath(program) == L".exe" ? program : std::wstring();
}

std::wstring DefaultBrowserPath() { return CommandProgramPath(L"http\\shell\\open\\command"); }

std::wstring DefaultMailerPath() { return CommandProgramPath(L"mailto\\shell\\open\\command"); }

}  // namespace Marl::System
