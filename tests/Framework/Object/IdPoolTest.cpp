/*
 * Pins down an id pool that hands out the lowest free number, from 0 up to and including the
 * constructor's argument, and gives -1 when none is left. The single-threaded tests cover reuse,
 * exhaustion and odd releases. The last test runs two threads against one pool and keeps a table
 * of holders to catch an id given out twice.
 */
#include "Framework/Object/IdPool.h"

#include <array>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using Marl::IdPool;

TEST(IdPool, HandsOutLowestFreeIdsInOrder) {
    IdPool pool(99);
    EXPECT_EQ(pool.Allocate(), 0);
    EXPECT_EQ(pool.Allocate(), 1);
    EXPECT_EQ(pool.Allocate(), 2);
    pool.Release(1);
    EXPECT_FALSE(pool.IsInUse(1));
    EXPECT_EQ(pool.Allocate(), 1);
    EXPECT_EQ(pool.Allocate(), 3);
    EXPECT_EQ(pool.CountInUse(), 4);
}

TEST(IdPool, ReleaseMovesTheSearchBackToTheLowestFreedId) {
    IdPool pool(99);
    // Ids 0 to 39 are now taken. Although 35 is released before 33, the next ids are 33, 35 and
    // then 40.
    for (int i = 0; i < 40; ++i) pool.Allocate();
    pool.Release(35);
    pool.Release(33);
    EXPECT_EQ(pool.Allocate(), 33);
    EXPECT_EQ(pool.Allocate(), 35);
    EXPECT_EQ(pool.Allocate(), 40);
}

TEST(IdPool, ExhaustionGivesMinusOneAndChangesNothing) {
    IdPool pool(63);
    for (int i = 0; i <= 63; ++i) ASSERT_EQ(pool.Allocate(), i);
    EXPECT_EQ(pool.Allocate(), -1);
    EXPECT_EQ(pool.Allocate(), -1);
    EXPECT_EQ(pool.CountInUse(), 64);
    pool.Release(63);
    EXPECT_EQ(pool.Allocate(), 63);
    EXPECT_EQ(pool.Allocate(), -1);
}

TEST(IdPool, ReleaseOutsideTheRangeIsIgnored) {
    IdPool pool(9);
    pool.Allocate();
    for (int id : {-1, 10, 1000, -1000}) pool.Release(id);
    EXPECT_EQ(pool.CountInUse(), 1);
    EXPECT_EQ(pool.Allocate(), 1);
}

TEST(IdPool, ReleasingAFreeIdTwiceKeepsTheCountTrue) {
    IdPool pool(9);
    pool.Allocate();
    pool.Allocate();
    pool.Release(0);
    pool.Release(0);
    EXPECT_EQ(pool.CountInUse(), 1);
    EXPECT_TRUE(pool.IsInUse(1));
}

// Menu widgets are made on the frame thread while the user-interface thread
// makes and destroys its own widgets: two threads draw from one pool.
TEST(IdPool, TwoThreadsNeverHoldTheSameIdAndTheCountStaysTrue) {
    constexpr int Largest = 63;
    constexpr int Rounds = 100000;
    IdPool pool(Largest);
    // 0 means that nobody holds the id, so the threads call themselves 1 and 2.
    std::array<std::atomic<int>, Largest + 1> holder{};
    std::atomic<int> clashes{0};
    std::atomic<int> refused{0};
    auto work = [&](int me) {
        for (int i = 0; i < Rounds; ++i) {
            int id = pool.Allocate();
            if (id < 0) {
                ++refused;
                continue;
            }
            if (holder[static_cast<size_t>(id)].exchange(me) != 0) ++clashes;
            // The mark is cleared before the release: afterwards the other thread may already hold
            // the id, and its mark would be wiped.
            holder[static_cast<size_t>(id)] = 0;
            pool.Release(id);
        }
    };
    std::thread first(work, 1);
    std::thread second(work, 2);
    first.join();
    second.join();
    EXPECT_EQ(clashes, 0);
    // Each thread holds at most one id at a time, so 64 ids cannot run out.
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(pool.CountInUse(), 0);
    for (int id = 0; id <= Largest; ++id) EXPECT_FALSE(pool.IsInUse(id)) << id;
}
