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

// The full paths of the plain files of a folder tree (read-only, archive or
// normal ones; only hidden, system or temporary files are left out), each
// folder's own files before those of its sub-folders, depth first.
std::vector<std::wstring> ListFilesRecursive(const std::wstring& folder);
// Whether a search entry with these attributes is one of those files.
bool IsListedFile(unsigned long attributes);

}  // namespace Marl::IO
