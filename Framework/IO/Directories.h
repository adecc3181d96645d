#pragma once
#include <string>

// The writable-folder test lives beside the other folder helpers.
#include "Framework/IO/DirectoryWritable.h"

namespace Marl::IO {

// True when the path names an existing folder.
bool IsDirectory(const std::wstring& path);
// Creates every missing folder of the chain (a drive such as "C:" is never
// created); answers the success of the last folder it created, false when it
// created none, so callers test the folder with IsDirectory first.
bool CreateDirectories(const std::wstring& path);

}  // namespace Marl::IO
