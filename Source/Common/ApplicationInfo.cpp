/*
 * Builds the program's identity and copies it into globals. PublishAppInfo has to run before the
 * titles and the mutex name are asked for: until then DisplayName is empty and MainWindowTitle
 * gives just "_Main_Window".
 */
#include "Source/Common/ApplicationInfo.h"

#include "BuildSettings.h"

namespace Vorn::Common {

std::wstring MakerName;
std::wstring DisplayName;
std::wstring ApplicationName;
std::wstring PackagePassword;
std::wstring Version;

AppInfo MakeAppInfo() {
    return {L"Orvane", L"ランタンモス", L"Lanternmoth", LANTERNMOTH_PACKAGE_PASSWORD, L"1.01"};
}

void PublishAppInfo(const AppInfo& info) {
    MakerName = info.makerName;
    DisplayName = info.displayName;
    ApplicationName = info.applicationName;
    PackagePassword = info.packagePassword;
    Version = info.version;
}

std::wstring MainWindowTitle() { return DisplayName + L"_Main_Window"; }
std::wstring ObjectWindowTitle() { return DisplayName + L"_Object_Window"; }
std::wstring MutexName() { return DisplayName + L"_Mutex"; }

}  // namespace Vorn::Common
