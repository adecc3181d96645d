#pragma once
#include <string>

namespace Vorn::Common {

// The application's identity, built by WinMain.
struct AppInfo {
    std::wstring makerName;
    std::wstring displayName;
    std::wstring applicationName;
    std::wstring packagePassword;
    std::wstring version;
};

AppInfo MakeAppInfo();

// Copies of the record's strings, readable by the whole engine.
extern std::wstring MakerName;
extern std::wstring DisplayName;
extern std::wstring ApplicationName;
extern std::wstring PackagePassword;
extern std::wstring Version;
void PublishAppInfo(const AppInfo& info);

std::wstring MainWindowTitle();
std::wstring ObjectWindowTitle();
std::wstring MutexName();

// The limit of characters running at once on one desktop.
constexpr int MaxCharacters = 255;

}  // namespace Vorn::Common
