#include "Framework/System/SystemActions.h"

#include <windows.h>

namespace Marl::System {

namespace {
class RealSystemActions : public SystemActions {
public:
    bool ExitWindowsEx(unsigned flags, unsigned reason) override { return ::ExitWindowsEx(flags, reason) != FALSE; }
};

RealSystemActions realActions;
SystemActions* current = &realActions;
}  // namespace

SystemActions& Actions() { return *current; }
void SetActions(SystemActions* actions) { current = actions != nullptr ? actions : &realActions; }

}  // namespace Marl::System
