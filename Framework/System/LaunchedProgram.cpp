/*
 * Starts another program, waits for it to end, and finds, raises or closes its window.
 * StartProgram fills in a LaunchedProgram whose handles stay open until WaitForProgramEnd closes
 * them. Its process id leads FirstTopLevelWindow to a window, which RaiseToFront and
 * PostCloseRequest can then act on.
 */
#include "Framework/System/LaunchedProgram.h"

#include <windows.h>

#include <vector>

namespace Marl::System {

bool StartProgram(const std::wstring& path, const std::wstring& commandLine, LaunchedProgram& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // The system may write into the command line.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    // With a null command line the system uses the path as the command line. On failure program is
    // left untouched.
    if (!CreateProcessW(path.c_str(), commandLine.empty() ? nullptr : line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &info))
        return false;
    program.process = info.hProcess;
    program.thread = info.hThread;
    program.processId = info.dwProcessId;
    program.threadId = info.dwThreadId;
    return true;
}

// Blocks the calling thread until the process ends. Both handles are set to null after closing, so
// a second call with the same record does nothing.
void WaitForProgramEnd(LaunchedProgram& program) {
    if (program.process != nullptr) WaitForSingleObject(program.process, INFINITE);
    if (program.thread != nullptr) CloseHandle(program.thread);
    if (program.process != nullptr) CloseHandle(program.process);
    program.thread = nullptr;
    program.process = nullptr;
}

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found;
};

// Called once for each top-level window: TRUE moves on to the next one, FALSE ends the enumeration
// with the match stored in the search record.
BOOL CALLBACK TakeFirstOfProcess(HWND window, LPARAM argument) {
    auto* search = reinterpret_cast<WindowSearch*>(argument);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // A hidden helper or an owned window is not the program's own face.
    if (owner != search->processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

void* FirstTopLevelWindow(unsigned processId) {
    if (processId == 0) return nullptr;
    WindowSearch search{processId, nullptr};
    EnumWindows(&TakeFirstOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void RaiseToFront(void* window) {
    auto hwnd = static_cast<HWND>(window);
    // Going topmost lifts the window above the others; leaving that state at once puts it at the
    // head of the ordinary windows. The flags make the zero position and size count for nothing.
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
}

// The message is posted, not sent, so this returns before the window has handled it, and the
// program may still decline to close.
void PostCloseRequest(void* window) { PostMessageW(static_cast<HWND>(window), WM_CLOSE, 0, 0); }

}  // namespace Marl::System
