#pragma once
#include <windows.h>

#include <atomic>
#include <string>

// winuser.h defines ExitWindows as a macro: included first, so that a later
// include cannot bring the macro back whatever the includer's order.
#ifdef ExitWindows
#undef ExitWindows
#endif

namespace Marl::System {

// No action requested.
constexpr int NoExitWindowsAction = 0x10000000;
// 1 (shut down) or 2 (restart) once a script asked for it.
extern std::atomic<int> ExitWindowsFlags;

bool EnablePrivilege(void* process, bool enable, const std::wstring& privilege);
// Enables the shutdown privilege, then asks Windows to end with the flags.
bool ExitWindows();
// The same with the privilege taken from the given process's token.
bool ExitWindows(void* process);

}  // namespace Marl::System
