/*
 * Splits the wide command line with CommandLineToArgvW, copies the parts and then frees the
 * shell's single memory block.
 */
#include "Preferences/CommandLineArguments.h"

#include <windows.h>
#include <shellapi.h>

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    wchar_t** parts = CommandLineToArgvW(GetCommandLineW(), &count);
    if (parts == nullptr) return {};
    std::vector<std::wstring> arguments(parts, parts + count);
    LocalFree(parts);
    return arguments;
}
