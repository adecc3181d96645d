/*
 * Splits a command line into separate strings with the shell's own parser, either a line handed in
 * or the calling process's own.
 */
#include "Framework/System/CommandLine.h"

#include <windows.h>
#include <shellapi.h>

namespace Marl::System {

std::vector<std::wstring> SplitCommandLine(const std::wstring& line) {
    int count = 0;
    wchar_t** parts = CommandLineToArgvW(line.c_str(), &count);
    if (parts == nullptr) return {};
    std::vector<std::wstring> arguments(parts, parts + count);
    // The pointers and texts share one block from the system, so a single free after the copy
    // releases them together.
    LocalFree(parts);
    return arguments;
}

std::vector<std::wstring> CommandLineArguments() { return SplitCommandLine(GetCommandLineW()); }

}  // namespace Marl::System
