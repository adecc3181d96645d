#pragma once
#include <string>

namespace Marl::System {

// The folder of the running program, without a trailing backslash.
const std::wstring& ApplicationDirectory();

// A shell special folder (CSIDL number); "" when the shell does not know it.
std::wstring SpecialFolderPath(int csidl);

}  // namespace Marl::System
