/*
 * Checks a counter that moves between two bounds, one StepToEnd or StepToBegin call at a time. A
 * positive step is the distance moved per call, while a step of -n moves by one on every nth call,
 * with the calls in between counted in tick. Most tests build a counter with Make, step it and
 * compare the value, so results depend on the order of calls.
 */
#include "Framework/Counter/RootCounter.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using Marl::Counter::RootCounter;

namespace {

// Leaves tick at its own initial value; the slow cases below expect that to be zero.
RootCounter Make(int begin, int end, int step, int value) {
    RootCounter c;
    c.begin = begin;
    c.end = end;
    c.step = step;
    c.value = value;
    return c;
}

TEST(RootCounter, StepsClampsAndSlowRule) {
    struct Case {
        const char* name;
        int begin, end, step, value;
        bool toEnd;
        std::vector<int> expected;  // the value after each call
    };
    // With step -3 the first two calls only count and the third moves by one, hence 0, 0, 1. In
    // the large-step cases INT_MAX - 1 plus INT_MAX would overflow an int, so the clamp has to
    // work without forming that sum.
    const Case cases[] = {
        {"clamps at end", 0, 10, 3, 9, true, {10, 10}},
        {"whole steps", 0, 10, 3, 0, true, {3, 6, 9, 10}},
        {"counts down toward a lower end", 10, 0, 1, 10, true, {9, 8}},
        {"begin above end stays at begin", 10, 0, 1, 10, false, {10, 10}},
        {"down to begin clamps", 0, 10, 4, 5, false, {1, 0, 0}},
        {"step -2 every second call", 0, 5, -2, 0, true, {0, 1, 1, 2}},
        {"step -3 every third call", 0, 5, -3, 0, true, {0, 0, 1, 1, 1, 2}},
        {"step 0 like -1", 0, 3, 0, 0, true, {1, 2, 3, 3}},
        {"step -1 every call", 0, 3, -1, 0, true, {1, 2, 3}},
        {"step 0 downward", 0, 3, 0, 3, false, {2, 1, 0, 0}},
        {"slow count down", 5, 0, -2, 5, true, {5, 4, 4, 3}},
        {"large step up does not wrap", 0, INT_MAX, INT_MAX, INT_MAX - 1, true, {INT_MAX}},
        {"large step down does not wrap", INT_MIN, 0, INT_MAX, INT_MIN + 1, false, {INT_MIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RootCounter counter = Make(c.begin, c.end, c.step, c.value);
        // One counter takes all calls of a case, so tick carries over from call to call.
        for (size_t i = 0; i < c.expected.size(); ++i) {
            if (c.toEnd)
                counter.StepToEnd();
            else
                counter.StepToBegin();
            EXPECT_EQ(counter.Value(), c.expected[i]) << "call " << i + 1;
        }
    }
}

TEST(RootCounter, BoundsAndSetValue) {
    RootCounter c = Make(0, 10, 1, 0);
    EXPECT_TRUE(c.AtBegin());
    EXPECT_FALSE(c.AtEnd());
    c.SetValue(42);  // not clamped
    EXPECT_EQ(c.Value(), 42);
    c.StepToEnd();
    EXPECT_EQ(c.Value(), 10);
    EXPECT_TRUE(c.AtEnd());
}

// Steps in opposite directions cancel in tick, so the value moves only once one direction is two
// calls ahead. The move then clears tick.
TEST(RootCounter, OneTickServesBothDirections) {
    RootCounter c = Make(0, 10, -2, 5);
    c.StepToEnd();  // tick 1
    c.StepToBegin();  // tick 0
    c.StepToEnd();  // tick 1
    EXPECT_EQ(c.Value(), 5);
    c.StepToEnd();  // tick 2: moves
    EXPECT_EQ(c.Value(), 6);
    EXPECT_EQ(c.tick, 0);
}

TEST(RootCounter, RestartCountsByOneFromTheNewBegin) {
    RootCounter c = Make(9, 0, -3, 2);
    // At step -3 a tick of 2 means the very next call would move. Restart has to drop it along
    // with the old step.
    c.tick = 2;
    c.Restart(4, 6);
    EXPECT_EQ(c.Value(), 4);
    EXPECT_TRUE(c.AtBegin());
    EXPECT_EQ(c.end, 6);
    EXPECT_EQ(c.step, 1);
    EXPECT_EQ(c.tick, 0);
    std::vector<int> values;
    for (int i = 0; i < 3; ++i) {
        c.StepToEnd();
        values.push_back(c.Value());
    }
    EXPECT_EQ(values, (std::vector<int>{5, 6, 6}));
}

// A value within the bounds would wait for the third call at step -3; one outside is brought back
// on the first.
TEST(RootCounter, ValueOutsideBoundsSnapsBackOnSlowStep) {
    RootCounter c = Make(0, 10, -3, 20);
    c.StepToEnd();
    EXPECT_EQ(c.Value(), 10);
    c.SetValue(-5);
    c.StepToBegin();
    EXPECT_EQ(c.Value(), 0);
}

}  // namespace
