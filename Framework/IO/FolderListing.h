#pragma once
#include <string>
#include <vector>

namespace Marl::IO {

struct FolderEntry {
    std::wstring name;
    bool isDirectory = false;
};

// The entries of one folder in enumeration order, "." and ".." left out;
// empty when the folder cannot be listed.
std::vector<FolderEntry> ListFolder(const std::wstring& folder);

}  // namespace Marl::IO
