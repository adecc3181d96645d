#pragma once
#include <string>

namespace Marl::IO {

// True when the path names an existing folder.
bool IsDirectory(const std::wstring& path);
// Creates every missing folder of the chain (a drive such as "C:" is never
// created); answers the success of the last folder it created, false when it
// created none, so callers test the folder with IsDirectory first.
bool CreateDirectories(const std::wstring& path);
// True when a new file can be created (and deleted again) in the folder.
bool IsDirectoryWritable(const std::wstring& folder);

}  // namespace Marl::IO
