#pragma once
#include <windows.h>

#include <string>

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

    // The actions below have the real behaviour here, so that replacements
    // written before them keep compiling; a test that reaches one overrides it.
    // ShellExecuteW(no window, "open", file, parameters or none, no folder,
    // SW_SHOWNORMAL): true when the shell started something.
    virtual bool ShellOpen(const std::wstring& file, const std::wstring* parameters);
    // SHEmptyRecycleBinW for all drives, without asking or showing progress.
    virtual bool EmptyRecycleBin();
    // The process owning the foreground window; false when there is no
    // foreground window or its process cannot be told.
    virtual bool ForegroundProcess(unsigned long& processId);
    // The current user's start-up folder; "" when the shell does not know it.
    virtual std::wstring StartupFolder();
    // The primary mouse button (the right one when the buttons are swapped)
    // is down or was pressed since the last asking. The button is the whole
    // display's, so tests that must not see other programs' clicks replace it.
    virtual bool PrimaryButtonDown();
};

SystemActions& Actions();
// Installs a replacement (tests only); null restores the real actions.
void SetActions(SystemActions* actions);

}  // namespace Marl::System
