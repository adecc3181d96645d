#pragma once
#include <windows.h>

namespace Marl::System {

// The system actions that must never really happen on a test machine. The
// program always uses the real implementation; tests install their own and
// observe the calls.
class SystemActions {
public:
    virtual ~SystemActions() = default;
    virtual bool ExitWindowsEx(unsigned flags, unsigned reason) = 0;
    // PostMessageW(HWND_BROADCAST, WM_SYSCOMMAND, command, value).
    virtual bool BroadcastSystemCommand(WPARAM command, LPARAM value) = 0;
    virtual unsigned SendInput(const INPUT* inputs, unsigned count) = 0;
    // The pauses between sent key events.
    virtual void Pause(unsigned milliseconds) = 0;
};

SystemActions& Actions();
// Installs a replacement (tests only); null restores the real actions.
void SetActions(SystemActions* actions);

}  // namespace Marl::System
