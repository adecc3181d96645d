#pragma once
#include <string>

namespace Marl::System {

// The program file of a process handle; null means the current process.
std::wstring ProcessModulePath(void* process);
// The program file of a process id; 0 means the current process. "" when
// the process cannot be opened, never this program's own path.
std::wstring ProcessPath(unsigned long processId);
// The file name of a process's program; "" when it cannot be opened with
// full access.
std::wstring ProcessBaseName(unsigned long processId);

}  // namespace Marl::System
