#pragma once
#include <string>

namespace Marl::System {

// The engine's way to the system actions of the seam, without the platform
// headers. Each goes through Actions(), so tests observe them.

// Opens a document, program or address with the shell's "open" verb;
// parameters null passes none. True when the shell started something.
bool OpenWithShell(const std::wstring& file, const std::wstring* parameters);
// Broadcasts the display-power command that powers the display off.
void PowerOffDisplay();
bool EmptyRecycleBin();
// False when there is no foreground window or its process cannot be told.
bool ForegroundProcessId(unsigned long& processId);
// The current user's start-up folder; "" when unknown.
std::wstring StartupFolderPath();
bool DeleteFileAt(const std::wstring& path);

}  // namespace Marl::System
