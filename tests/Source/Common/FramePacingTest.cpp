/*
 * Tests FinishFrame, which takes the pacing state and the current time and returns the
 * milliseconds to wait. The tests add each wait to a simulated clock, so no real time passes.
 * After 30 frames the state starts a new cycle with a new base.
 */
#include "Source/Common/FramePacing.h"

#include <gtest/gtest.h>

using Vorn::Common::FinishFrame;
using Vorn::Common::FramePacing;

// Frames that take no time: each frame ends at the time its wait says.
TEST(FramePacing, FramesOfASecondEndOnTheSchedule) {
    // The ends fit multiples of 33.33 cut to whole milliseconds: frame 3 gives 99 and frame 30
    // gives 999.
    const std::uint32_t expected[] = {33, 66, 99, 133, 166, 199, 233, 266, 299, 333, 366, 399, 433, 466, 499,
                                      533, 566, 599, 633, 666, 699, 733, 766, 799, 833, 866, 899, 933, 966, 999};
    FramePacing pacing{1000, 0};
    std::uint32_t now = 1000;
    for (std::uint32_t end : expected) {
        now += FinishFrame(pacing, now);
        EXPECT_EQ(now - 1000, end);
    }
    EXPECT_EQ(pacing.frame, 0u);
    EXPECT_EQ(pacing.base, 1000u + 998u);
}

TEST(FramePacing, CyclesAfterTheFirstLast998Ms) {
    FramePacing pacing{0, 0};
    std::uint32_t now = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The new base lies 1 ms before the last frame's end, so 999 becomes 998.
        std::uint32_t base = pacing.base;
        for (int f = 0; f < 30; ++f) now += FinishFrame(pacing, now);
        EXPECT_EQ(pacing.base - base, 998u);
    }
}

TEST(FramePacing, ALateFrameDoesNotWaitAndTheLastFrameForgivesTheLateness) {
    FramePacing pacing{0, 0};
    std::uint32_t now = 2000;  // the first frame took two seconds
    EXPECT_EQ(FinishFrame(pacing, now), 0u);
    for (int f = 2; f < 30; ++f) EXPECT_EQ(FinishFrame(pacing, now), 0u);
    EXPECT_EQ(FinishFrame(pacing, now), 0u);
    EXPECT_EQ(pacing.frame, 0u);
    // The base moves up to the present, so the lost time is not caught up.
    EXPECT_EQ(pacing.base, now - 1);
}

TEST(FramePacing, TheMillisecondClockWrapsWithoutAHiccup) {
    // The base is 16 ms before the wrap, so the first frame ends at 17.
    FramePacing pacing{0xFFFFFFF0u, 0};
    std::uint32_t now = pacing.base;
    std::uint32_t first = FinishFrame(pacing, now);
    EXPECT_EQ(first, 33u);
    now += first;  // wraps past zero
    EXPECT_EQ(FinishFrame(pacing, now), 33u);
}
