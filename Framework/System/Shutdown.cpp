/*
 * Ends the Windows session with the flags held in ExitWindowsFlags. The privilege has to be
 * enabled in the process token first, because Windows refuses the request without it.
 */
#include <windows.h>

#include "Framework/System/Shutdown.h"

#include "Framework/System/SystemActions.h"

namespace Marl::System {

std::atomic<int> ExitWindowsFlags{NoExitWindowsAction};

bool EnablePrivilege(void* process, bool enable, const std::wstring& privilege) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
    TOKEN_PRIVILEGES privileges{};
    if (!LookupPrivilegeValueW(nullptr, privilege.c_str(), &privileges.Privileges[0].Luid)) {
        CloseHandle(token);
        return false;
    }
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
    // AdjustTokenPrivileges can report success although the token lacks the privilege; only the
    // last error tells. Clearing it first keeps an older error from being taken for this call's.
    SetLastError(0);
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    bool ok = GetLastError() == 0;
    CloseHandle(token);
    return ok;
}

bool ExitWindows() { return ExitWindows(GetCurrentProcess()); }

bool ExitWindows(void* process) {
    unsigned flags = static_cast<unsigned>(ExitWindowsFlags.load());
    if (!EnablePrivilege(process, true, L"SeShutdownPrivilege")) return false;
    return Actions().ExitWindowsEx(flags, 0);
}

}  // namespace Marl::System
