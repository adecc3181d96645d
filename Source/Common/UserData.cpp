/*
 * Joins the application data folder, the maker name and the application name with backslashes,
 * anew at each call.
 */
#include "Source/Common/UserData.h"

#include "Framework/System/ApplicationDirectory.h"
#include "Source/Common/ApplicationInfo.h"

namespace Vorn::Common {

constexpr int CsidlAppData = 26;

std::wstring UserDataDirectory() {
    return Marl::System::SpecialFolderPath(CsidlAppData) + L"\\" + MakerName + L"\\" + ApplicationName;
}

}  // namespace Vorn::Common
