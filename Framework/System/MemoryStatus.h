#pragma once
#include <cstdint>

#include "Framework/Threading/CriticalSection.h"

namespace Marl::System {

// The figures of the Win32 MEMORYSTATUSEX, in its layout, and the failure
// flag that stays set once a refresh failed.
struct MemoryRecord {
    std::uint32_t length = 64;
    std::uint32_t memoryLoad = 0;  // percent
    std::uint64_t totalPhys = 0;
    std::uint64_t availPhys = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availPageFile = 0;
    std::uint64_t totalVirtual = 0;
    std::uint64_t availVirtual = 0;
    std::uint64_t availExtendedVirtual = 0;
    bool failed = false;
};

// The process-wide memory snapshot: refreshed on the user-interface thread,
// read on the frame thread, both under its lock.
class MemoryStatus {
public:
    // Created and filled on first use.
    static MemoryStatus& Instance();

    // GlobalMemoryStatusEx; a failure keeps the old figures and sets the flag.
    void Update();
    MemoryRecord Read() const;

private:
    MemoryStatus();
    mutable Marl::Threading::CriticalSection lock_;
    MemoryRecord record_;
};

}  // namespace Marl::System
