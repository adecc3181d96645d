#pragma once
#include <string>
#include <vector>

namespace Marl::System {

// A command line split the shell's way: blanks separate, double quotes
// group, backslashes escape only a quote that follows them; element 0 is the
// program. An empty line gives the calling program's own path alone; the
// list is empty when the line cannot be split.
std::vector<std::wstring> SplitCommandLine(const std::wstring& line);

// The calling process's own command line, split.
std::vector<std::wstring> CommandLineArguments();

}  // namespace Marl::System
