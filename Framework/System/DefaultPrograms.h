#pragma once
#include <string>

namespace Marl::System {

// The default (unnamed) text value of a key under HKEY_CLASSES_ROOT, at most
// 256 bytes, not expanded; "" when missing, too long or not text.
std::wstring ClassesRootDefaultValue(const std::wstring& subKey);
// The quoted program of a command key's value, kept only when it ends in
// ".exe" exactly.
std::wstring CommandProgramPath(const std::wstring& subKey);
std::wstring DefaultBrowserPath();
std::wstring DefaultMailerPath();

}  // namespace Marl::System
