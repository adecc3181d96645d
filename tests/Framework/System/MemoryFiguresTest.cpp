/*
 * Checks how named and numbered status keys are turned into memory figures in whole MiB. Most
 * checks pass in a fixed record, so the results are exact; the last one asks the live system and
 * tests only relations that must hold.
 */
#include "Framework/System/MemoryFigures.h"

#include <gtest/gtest.h>

using namespace Marl::System;

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

MemoryRecord Figures() {
    MemoryRecord r;
    // Differs from the other expected figures, so 42 for an unknown key can only be the fallback
    // to the load.
    r.memoryLoad = 42;
    r.totalPhys = 4096 * MiB;
    r.availPhys = 1024 * MiB + 12345;  // the fraction is dropped
    r.totalPageFile = 8192 * MiB;
    r.availPageFile = 6000 * MiB;
    r.totalVirtual = 2048 * MiB;
    r.availVirtual = 2000 * MiB;
    r.availExtendedVirtual = 0;
    return r;
}

TEST(MemoryFigures, KeysGiveTheirFiguresExactly) {
    // Used is 3071 and not 3072 because the subtraction is done in bytes before rounding down:
    // 4096 MiB less 1024 MiB and 12345 bytes falls just short of 3072 MiB.
    struct Case {
        const wchar_t* key;
        int figure;
    } cases[] = {
        {L"UsageRate", 42},     {L"Total", 4096},         {L"Free", 1024},          {L"Used", 3071},
        {L"TotalPageFile", 8192}, {L"FreePageFile", 6000}, {L"UsedPageFile", 2192}, {L"TotalVirtual", 2048},
        {L"FreeVirtual", 2000}, {L"UsedVirtual", 48},     {L"FreeExtendedVirtual", 0},
        // Case-sensitive, and the markers and CPU keys are no memory keys.
        {L"used", 42},          {L"MEMORY_STATUS_BEGIN", 42}, {L"MEMORY_STATUS_END", 42}, {L"Vendor", 42},
        {L"", 42},
    };
    for (const Case& c : cases) EXPECT_EQ(MemoryStatusValue(c.key, Figures()), c.figure) << c.key;
}

TEST(MemoryFigures, IndexesOutsideTheMemoryKeysGiveTheLoad) {
    // Index 12 is the first past the memory keys, which end at 11.
    for (int index : {-1, 0, 12, 15, 19, 1000}) EXPECT_EQ(MemoryStatusByIndex(index, Figures()), 42) << index;
    EXPECT_EQ(MemoryStatusByIndex(4, Figures()), 3071);
}

TEST(MemoryFigures, TablesHoldTheirNamesInOrder) {
    EXPECT_EQ(StatusKeys[1], L"UsageRate");
    EXPECT_EQ(StatusKeys[11], L"FreeExtendedVirtual");
    EXPECT_EQ(StatusKeys[15], L"UsageRate");
    EXPECT_EQ(StatusKeys[18], L"CPU_STATUS_END");
    EXPECT_EQ(CpuVendorNames[1], L"AuthenticAMD");
}

TEST(MemoryFigures, LiveSnapshotIsConsistent) {
    EXPECT_GT(MemoryStatusValue(L"Total"), 0);
    EXPECT_LE(MemoryStatusValue(L"Free"), MemoryStatusValue(L"Total"));
    EXPECT_LE(MemoryStatusValue(L"UsageRate"), 100);
}

}  // namespace
