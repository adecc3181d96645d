/*
 * Looks up the program file of a process through the process-status API. ProcessPath turns an id
 * into a handle and leaves the lookup to ProcessModulePath, while ProcessBaseName opens its own
 * handle and asks for the bare name. A failed step gives an empty string.
 */
#include "Framework/System/ProcessInfo.h"

#include <windows.h>
#include <psapi.h>

namespace Marl::System {

std::wstring ProcessModulePath(void* process) {
    // GetCurrentProcess returns a pseudo-handle, so nothing here has to be closed.
    HANDLE handle = process != nullptr ? process : GetCurrentProcess();
    HMODULE module = nullptr;
    DWORD needed = 0;
    // One slot is enough: the call succeeds with a short array, and the first module listed is the
    // program itself.
    if (!EnumProcessModules(handle, &module, sizeof(module), &needed)) return std::wstring();
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameExW(handle, module, path, MAX_PATH);
    if (length == 0) return std::wstring();
    return std::wstring(path, length);
}

std::wstring ProcessPath(unsigned long processId) {
    if (processId == 0) return ProcessModulePath(nullptr);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    // Another program's path is asked for: answering with this one's would
    // name the wrong program.
    if (process == nullptr) return std::wstring();
    std::wstring path = ProcessModulePath(process);
    CloseHandle(process);
    return path;
}

std::wstring ProcessBaseName(unsigned long processId) {
    HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    if (process == nullptr) return std::wstring();
    wchar_t name[MAX_PATH] = {};
    DWORD length = GetModuleBaseNameW(process, nullptr, name, MAX_PATH);
    CloseHandle(process);
    return std::wstring(name, length);
}

}  // namespace Marl::System
