#pragma once
#include <string>
#include <vector>

namespace Vorn::Script {

// Turns the physical lines of one definition file into logical lines:
// blanks and comments outside string literals go, escapes outside literals
// are resolved, a backslash before an unknown character or the line end
// continues the line, and open parentheses carry it onto the next line.
std::vector<std::wstring> NormaliseScriptLines(const std::vector<std::wstring>& lines);

}  // namespace Vorn::Script
