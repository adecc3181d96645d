#pragma once
#include <string>

namespace Marl::System {

// A program this process started; handles are null once closed, the ids
// stay.
struct LaunchedProgram {
    void* process = nullptr;
    void* thread = nullptr;
    unsigned processId = 0;
    unsigned threadId = 0;
};

// Starts the program at path (never searched for) with the command line,
// inheriting no handles, in this process's environment and folder. False
// when it cannot start.
bool StartProgram(const std::wstring& path, const std::wstring& commandLine, LaunchedProgram& program);
// Waits without limit for the program to end, then closes its handles.
void WaitForProgramEnd(LaunchedProgram& program);

// The first visible top-level window without an owner of the process, in
// the system's enumeration order; null when it has none.
void* FirstTopLevelWindow(unsigned processId);
// Shows the window and brings it to the front without leaving it topmost.
void RaiseToFront(void* window);
void PostCloseRequest(void* window);

}  // namespace Marl::System
