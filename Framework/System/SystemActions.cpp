#include "Framework/System/SystemActions.h"

namespace Marl::System {

namespace {
class RealSystemActions : public SystemActions {
public:
    bool ExitWindowsEx(unsigned flags, unsigned reason) override { return ::ExitWindowsEx(flags, reason) != FALSE; }
    bool BroadcastSystemCommand(WPARAM command, LPARAM value) override {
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

SystemActions& Actions() { return *current; }
void SetActions(SystemActions* actions) { current = actions != nullptr ? actions : &realActions; }

}  // namespace Marl::System
