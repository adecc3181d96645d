#pragma once

namespace Marl::System {

// The system actions that must never really happen on a test machine. The
// program always uses the real implementation; tests install their own.
class SystemActions {
public:
    virtual ~SystemActions() = default;
    virtual bool ExitWindowsEx(unsigned flags, unsigned reason) = 0;
};

SystemActions& Actions();
// Installs a replacement (tests only); null restores the real actions.
void SetActions(SystemActions* actions);

}  // namespace Marl::System
