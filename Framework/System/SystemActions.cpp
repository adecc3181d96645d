/*
 * Carries out the system actions with real Windows calls and holds the pointer that decides which
 * implementation Actions() returns. The pointer starts at the built-in object, and SetActions
 * swaps it without taking ownership, so a replacement must outlive its installation.
 */
#include "Framework/System/SystemActions.h"

#include <shellapi.h>
#include <shlobj.h>

#include "Framework/System/ApplicationDirectory.h"

namespace Marl::System {

namespace {
class RealSystemActions : public SystemActions {
public:
    // The leading :: reaches the Windows function; without it the method would call itself.
    bool ExitWindowsEx(unsigned flags, unsigned reason) override { return ::ExitWindowsEx(flags, reason) != FALSE; }
    bool BroadcastSystemCommand(WPARAM command, LPARAM value) override {
        // Posting returns at once, so a window that does not respond cannot hold up the caller.
        return PostMessageW(HWND_BROADCAST, WM_SYSCOMMAND, command, value) != FALSE;
    }
    unsigned SendInput(const INPUT* inputs, unsigned count) override {
        return ::SendInput(count, const_cast<INPUT*>(inputs), sizeof(INPUT));
    }
    void Pause(unsigned milliseconds) override { Sleep(milliseconds); }
};

RealSystemActions realActions;
SystemActions* current = &realActions;
}  // namespace

bool SystemActions::ShellOpen(const std::wstring& file, const std::wstring* parameters) {
    HINSTANCE result = ShellExecuteW(nullptr, L"open", file.c_str(), parameters != nullptr ? parameters->c_str() : nullptr,
                                     nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

bool SystemActions::EmptyRecycleBin() {
    return SUCCEEDED(SHEmptyRecycleBinW(nullptr, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI));
}

// processId is written only on success, so the caller's value survives a false answer.
bool SystemActions::ForegroundProcess(unsigned long& processId) {
    HWND window = GetForegroundWindow();
    if (window == nullptr) return false;
    DWORD id = 0;
    if (GetWindowThreadProcessId(window, &id) == 0 || id == 0) return false;
    processId = id;
    return true;
}

std::wstring SystemActions::StartupFolder() { return SpecialFolderPath(CSIDL_STARTUP); }

bool SystemActions::PrimaryButtonDown() {
    // GetAsyncKeyState reports physical buttons and ignores the swap setting, so the mapping is
    // done here.
    int button = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    return GetAsyncKeyState(button) != 0;
}

SystemActions& Actions() { return *current; }
void SetActions(SystemActions* actions) { current = actions != nullptr ? actions : &realActions; }

}  // namespace Marl::System
