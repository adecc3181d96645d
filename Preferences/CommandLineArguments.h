#pragma once
#include "Framework/System/CommandLine.h"

// The program's command line split the shell's way; element 0 is the program.
// Empty when the line cannot be split.
using Marl::System::CommandLineArguments;
