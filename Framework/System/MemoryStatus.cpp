/*
 * Keeps one shared snapshot of the system's memory figures. Update asks Windows before it takes
 * the lock and holds the lock only to store the answer; Read copies the record under the same
 * lock, so a reader cannot see a half-stored refresh.
 */
#include "Framework/System/MemoryStatus.h"

#include <windows.h>

#include <cstddef>

namespace Marl::System {

static_assert(offsetof(MemoryRecord, availExtendedVirtual) == offsetof(MEMORYSTATUSEX, ullAvailExtendedVirtual));
// The flag must begin right where the Win32 structure ends; a field added before it breaks the
// build here.
static_assert(offsetof(MemoryRecord, failed) == sizeof(MEMORYSTATUSEX));

MemoryStatus::MemoryStatus() { Update(); }

MemoryStatus& MemoryStatus::Instance() {
    static MemoryStatus status;
    return status;
}

void MemoryStatus::Update() {
    MEMORYSTATUSEX figures{};
    // The call fails unless the structure's size is filled in beforehand.
    figures.dwLength = sizeof(figures);
    bool ok = GlobalMemoryStatusEx(&figures) != FALSE;
    Marl::Threading::ScopedLock hold(lock_);
    if (!ok) {
        record_.failed = true;
        return;
    }
    record_.length = figures.dwLength;
    record_.memoryLoad = figures.dwMemoryLoad;
    record_.totalPhys = figures.ullTotalPhys;
    record_.availPhys = figures.ullAvailPhys;
    record_.totalPageFile = figures.ullTotalPageFile;
    record_.availPageFile = figures.ullAvailPageFile;
    record_.totalVirtual = figures.ullTotalVirtual;
    record_.availVirtual = figures.ullAvailVirtual;
    record_.availExtendedVirtual = figures.ullAvailExtendedVirtual;
}

MemoryRecord MemoryStatus::Read() const {
    Marl::Threading::ScopedLock hold(lock_);
    return record_;
}

}  // namespace Marl::System
