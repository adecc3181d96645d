#pragma once
#include <string>

namespace Marl::System {

// Writes a shell link at linkPath pointing at target, starting in
// workingFolder; the third argument is kept for its callers and unused.
// Initialises COM on the calling thread for the call only.
bool CreateShortcut(const std::wstring& linkPath, const std::wstring& target, const std::wstring& unused,
                    const std::wstring& workingFolder);

}  // namespace Marl::System
