/*
 * Gives memory figures by key or by index. A key is turned into its index, and the index picks the
 * figure from a MemoryRecord; the overloads without a record take a snapshot from MemoryStatus
 * first.
 */
#include "Framework/System/MemoryFigures.h"

#include <cstdint>

namespace Marl::System {

// The order is fixed, since MemoryStatusByIndex switches on these positions. "UsageRate" stands at
// 1 and at 15; the key search ends at 11, so it finds the memory entry.
const std::wstring StatusKeys[StatusKeyCount] = {
    L"MEMORY_STATUS_BEGIN", L"UsageRate",    L"Total",         L"Free",           L"Used",
    L"TotalPageFile",       L"FreePageFile", L"UsedPageFile",  L"TotalVirtual",   L"FreeVirtual",
    L"UsedVirtual",         L"FreeExtendedVirtual", L"MEMORY_STATUS_END", L"CPU_STATUS_BEGIN", L"Vendor",
    L"UsageRate",           L"ClockRate",    L"NumberOfCore",  L"CPU_STATUS_END",
};

const std::wstring CpuVendorNames[3] = {L"GenuineIntel", L"AuthenticAMD", L"Unknown"};

// The shift divides by 1,048,576 and drops the remainder, so 1.5 MiB gives 1. Even 128 TiB of
// address space gives 134,217,728, which fits an int.
static int Mebibytes(std::uint64_t bytes) { return static_cast<int>(bytes >> 20); }

int MemoryStatusByIndex(int index, const MemoryRecord& r) {
    switch (index) {
    case 2: return Mebibytes(r.totalPhys);
    case 3: return Mebibytes(r.availPhys);
    // The subtraction is done in bytes, before rounding, so this can differ by one from the two
    // rounded figures: 3.5 MiB total with 1.75 MiB free gives 1 used, not 3 - 1 = 2.
    case 4: return Mebibytes(r.totalPhys - r.availPhys);
    case 5: return Mebibytes(r.totalPageFile);
    case 6: return Mebibytes(r.availPageFile);
    case 7: return Mebibytes(r.totalPageFile - r.availPageFile);
    case 8: return Mebibytes(r.totalVirtual);
    case 9: return Mebibytes(r.availVirtual);
    case 10: return Mebibytes(r.totalVirtual - r.availVirtual);
    case 11: return Mebibytes(r.availExtendedVirtual);
    // Index 1, the load itself, arrives here too.
    default: return static_cast<int>(r.memoryLoad);
    }
}

int MemoryStatusValue(const std::wstring& key, const MemoryRecord& record) {
    for (int index = 1; index <= 11; ++index)
        if (key == StatusKeys[index]) return MemoryStatusByIndex(index, record);
    return static_cast<int>(record.memoryLoad);
}

int MemoryStatusByIndex(int index) { return MemoryStatusByIndex(index, MemoryStatus::Instance().Read()); }

int MemoryStatusValue(const std::wstring& key) { return MemoryStatusValue(key, MemoryStatus::Instance().Read()); }

}  // namespace Marl::System
