#pragma once
#include <string>

namespace TestSupport {

// Removes a folder with everything in it, read-only entries included. A
// path in the "\\?\" form takes trees deeper than MAX_PATH too.
void RemoveTree(const std::wstring& folder);

}  // namespace TestSupport
