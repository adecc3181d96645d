#pragma once
#include <string>

namespace Vorn::GameComponent {

// Where a character's saved files go. The program uses the real folders;
// tests install their own, since running as root they cannot make a folder
// unwritable.
class StoreLocation {
public:
    virtual ~StoreLocation() = default;
    virtual std::wstring ProgramFolder() = 0;
    virtual std::wstring UserFolder() = 0;
    virtual bool CanCreateFilesIn(const std::wstring& folder) = 0;
};

StoreLocation& CurrentStoreLocation();
// Installs a replacement (tests only); null restores the real folders.
void SetStoreLocation(StoreLocation* location);

// The program folder when a file can be created in it, else the per-user
// folder.
std::wstring StoreDirectory();

}  // namespace Vorn::GameComponent
