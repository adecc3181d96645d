/*
 * Thin forwarding functions that fetch the current SystemActions on each call, so a replacement
 * installed later takes effect at once.
 */
#include "Framework/System/SystemCommands.h"

#include <windows.h>

#include "Framework/System/SystemActions.h"

namespace Marl::System {

bool OpenWithShell(const std::wstring& file, const std::wstring* parameters) {
    return Actions().ShellOpen(file, parameters);
}

void PowerOffDisplay() { Actions().BroadcastSystemCommand(SC_MONITORPOWER, 2); }

bool EmptyRecycleBin() { return Actions().EmptyRecycleBin(); }

bool ForegroundProcessId(unsigned long& processId) { return Actions().ForegroundProcess(processId); }

std::wstring StartupFolderPath() { return Actions().StartupFolder(); }

// Calls Windows directly, not through Actions(), so an installed replacement does not see it.
bool DeleteFileAt(const std::wstring& path) { return DeleteFileW(path.c_str()) != FALSE; }

}  // namespace Marl::System
