#pragma once
#include <string>

namespace Marl::IO {

// The absolute form of a path, resolved against the working folder (and the
// drive's own folder for "C:name"); the path unchanged when it cannot be
// resolved, "" for "".
std::wstring FullPath(const std::wstring& path);

}  // namespace Marl::IO
