#pragma once
#include <string>
#include <vector>

// The program's command line split the shell's way; element 0 is the program.
// Empty when the line cannot be split.
std::vector<std::wstring> CommandLineArguments();
