/*
 * Checks that the shared memory record is already filled when first read, with sizes that fit
 * together, and stays valid after an explicit update.
 */
#include "Framework/System/MemoryStatus.h"

#include <gtest/gtest.h>

using Marl::System::MemoryStatus;

namespace {

TEST(MemoryStatus, FilledOnFirstUse) {
    Marl::System::MemoryRecord r = MemoryStatus::Instance().Read();
    EXPECT_EQ(r.length, 64u);
    EXPECT_FALSE(r.failed);
    EXPECT_GT(r.totalPhys, 0u);
    EXPECT_LE(r.availPhys, r.totalPhys);
    EXPECT_LE(r.memoryLoad, 100u);
    MemoryStatus::Instance().Update();
    EXPECT_FALSE(MemoryStatus::Instance().Read().failed);
}

}  // namespace
