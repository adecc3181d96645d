#include "Framework/IO/TemporaryFile.h"

#include <windows.h>

namespace Marl::IO {

std::wstring CreateTemporaryFile(const std::wstring& folder, const std::wstring& prefix) {
    // Windows refuses a longer folder; Wine would write the name past the
    // end of the buffer.
    if (folder.size() > MAX_PATH - 14) return {};
    wchar_t name[MAX_PATH] = {};
    if (GetTempFileNameW(folder.c_str(), prefix.c_str(), 0, name) == 0) return {};
    return name;
}

}  // namespace Marl::IO
