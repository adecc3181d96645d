#include "support/ThreadStarts.h"

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <vector>

namespace TestSupport {

namespace {

SRWLOCK startedLock = SRWLOCK_INIT;
// Threads that have run their attach notifications and not yet ended; made
// on first use, since a thread may start before this file's statics.
std::vector<DWORD>* started = nullptr;

void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
    if (reason != DLL_THREAD_ATTACH && reason != DLL_THREAD_DETACH) return;
    const DWORD id = GetCurrentThreadId();
    AcquireSRWLockExclusive(&startedLock);
    if (started == nullptr) started = new std::vector<DWORD>;
    if (reason == DLL_THREAD_ATTACH)
        started->push_back(id);
    else
        started->erase(std::remove(started->begin(), started->end(), id), started->end());
    ReleaseSRWLockExclusive(&startedLock);
}

bool HasStarted(DWORD id) {
    return started != nullptr && std::find(started->begin(), started->end(), id) != started->end();
}

}  // namespace

// The program's own thread callback: it runs on each new thread once the
// loader has set the thread up, just before the thread's own function.
extern "C" __attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK lmThreadStartCallback = OnThreadEvent;

bool AllThreadsHaveStarted() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return true;
    const DWORD self = GetCurrentThreadId();
    const DWORD process = GetCurrentProcessId();
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool all = true;
    AcquireSRWLockShared(&startedLock);
    for (BOOL more = Thread32First(snapshot, &entry); more && all; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == process && entry.th32ThreadID != self) all = HasStarted(entry.th32ThreadID);
    }
    ReleaseSRWLockShared(&startedLock);
    CloseHandle(snapshot);
    return all;
}

void WaitUntilThreadsHaveStarted(unsigned maxMilliseconds) {
    const ULONGLONG end = GetTickCount64() + maxMilliseconds;
    while (!AllThreadsHaveStarted() && GetTickCount64() < end) Sleep(5);
}

}  // namespace TestSupport
