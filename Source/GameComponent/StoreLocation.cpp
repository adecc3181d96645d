/*
 * Chooses the folder for saved files by asking the installed location, or the real one when none
 * is installed, at each call.
 */
#include "Source/GameComponent/StoreLocation.h"

#include "Framework/IO/Directories.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Source/Common/UserData.h"

namespace Vorn::GameComponent {

namespace {

class RealStoreLocation : public StoreLocation {
public:
    std::wstring ProgramFolder() override { return Marl::System::ApplicationDirectory(); }
    std::wstring UserFolder() override { return Common::UserDataDirectory(); }
    bool CanCreateFilesIn(const std::wstring& folder) override { return Marl::IO::IsDirectoryWritable(folder); }
};

RealStoreLocation realLocation;
StoreLocation* installed = nullptr;

}  // namespace

StoreLocation& CurrentStoreLocation() { return installed != nullptr ? *installed : realLocation; }

// The pointer is kept without ownership, so the location must outlive its installation.
void SetStoreLocation(StoreLocation* location) { installed = location; }

std::wstring StoreDirectory() {
    StoreLocation& location = CurrentStoreLocation();
    std::wstring program = location.ProgramFolder();
    // The user folder is asked for only when the program folder refuses new files.
    return location.CanCreateFilesIn(program) ? program : location.UserFolder();
}

}  // namespace Vorn::GameComponent
