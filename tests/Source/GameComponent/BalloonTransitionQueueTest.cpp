/*
 * Steps a queue of balloon transitions frame by frame and checks the size, the opacity and the
 * rectangle that come out, along with the calls the queue makes on its host. FakeHost writes
 * opens, closes and queued code into one log, so their order can be compared, and counts
 * invalidations apart from it. ExpectFrames does the stepping for the tests that list their
 * frames; the others call Step themselves.
 */
#include "Source/GameComponent/BalloonTransitionQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Script/ScriptLexer.h"

using namespace Vorn::GameComponent;

namespace {

// A balloon stand-in that logs what its queue asks of it.
class FakeHost : public BalloonTransitionHost {
public:
    void Open() override { log.push_back(L"open"); }
    void Close() override { log.push_back(L"close"); }
    void Invalidate() override { ++invalidations; }
    double GetScale() const override { return scale; }
    Marl::Graphics::Vector2 PopupPoint() const override { return popup; }
    void QueueOwnerCode(const Vorn::Interpreter::TokenList& code) override {
        // Only the first token is logged, and front() needs the list to hold at least one.
        log.push_back(L"code " + code.front().text);
    }

    std::vector<std::wstring> log;
    int invalidations = 0;
    double scale = 1.0;
    Marl::Graphics::Vector2 popup{0, 0};
};

// What one step must leave behind, log included; the log holds the calls of that step alone.
struct Frame {
    int size;     // percent after the step; -1 when nothing is queued
    int opacity;  // likewise
    std::vector<std::wstring> log;
};

void ExpectFrames(BalloonTransitionQueue& queue, FakeHost& host, const std::vector<Frame>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Clearing before each step ties the log to one frame. The invalidation count is left to
        // add up over the whole run.
        host.log.clear();
        LayoutRect out = queue.Step(host, {0, 0, 200, 100});
        const Frame& f = frames[i];
        // An empty queue must hand the rectangle back unchanged.
        if (f.size < 0) {
            EXPECT_TRUE(queue.IsEmpty()) << "frame " << i + 1;
            EXPECT_EQ(out, (LayoutRect{0, 0, 200, 100})) << "frame " << i + 1;
        } else {
            // Front() needs a queued transition, so this has to stop the helper. It returns from
            // ExpectFrames only, and the calling test goes on with its next line.
            ASSERT_FALSE(queue.IsEmpty()) << "frame " << i + 1;
            EXPECT_EQ(queue.Front().sizeCounter.value, f.size) << "frame " << i + 1;
            EXPECT_EQ(queue.Front().opacityCounter.value, f.opacity) << "frame " << i + 1;
            EXPECT_DOUBLE_EQ(out.width, 200 * f.size / 100.0) << "frame " << i + 1;
        }
        EXPECT_EQ(host.log, f.log) << "frame " << i + 1;
    }
}

}  // namespace

TEST(BalloonTransitionQueueTest, OpeningWithSteps10And20) {
    FakeHost host;
    BalloonTransitionQueue queue;
    queue.Push(BalloonTransition::Opening(10, 20));
    // Size and opacity run separately: opacity is full in frame 5, size in frame 10. The finished
    // transition stays queued for that frame and is gone in frame 11; frame 12 steps a queue that
    // is already empty.
    ExpectFrames(queue, host,
                 {{10, 20, {L"open"}}, {20, 40, {}}, {30, 60, {}}, {40, 80, {}}, {50, 100, {}}, {60, 100, {}},
                  {70, 100, {}}, {80, 100, {}}, {90, 100, {}}, {100, 100, {}}, {-1, -1, {}}, {-1, -1, {}}});
    EXPECT_EQ(host.invalidations, 5) << "only frames whose opacity changed";
}

TEST(BalloonTransitionQueueTest, ClosingQueuesItsCodeAndHidesInTheFrameAfter) {
    FakeHost host;
    BalloonTransitionQueue queue;
    queue.Push(BalloonTransition::Closing(10, 10, Vorn::Script::ScriptLexer::Tokenize(L"done")));
    std::vector<Frame> frames;
    // Gives ten frames, 90 down to 0. The code and the close come in the eleventh, the code first.
    for (int p = 90; p >= 0; p -= 10) frames.push_back({p, p, {}});
    frames.push_back({-1, -1, {L"code done", L"close"}});
    ExpectFrames(queue, host, frames);
}

TEST(BalloonTransitionQueueTest, ResetLastsTwoFramesAndAnOpeningFollowsIt) {
    FakeHost host;
    BalloonTransitionQueue queue;
    queue.Push(BalloonTransition::Reset());
    queue.Push(BalloonTransition::Opening(50, 100));
    // Frame 2 does two things in one step: the reset ends with its close, and the opening behind
    // it opens and takes its first step to 50 and 100.
    ExpectFrames(queue, host, {{0, 0, {}}, {50, 100, {L"close", L"open"}}, {100, 100, {}}, {-1, -1, {}}});
}

TEST(BalloonTransitionQueueTest, SlowStepsOfZeroAndMinusThree) {
    FakeHost host;
    BalloonTransitionQueue queue;
    queue.Push(BalloonTransition::Opening(0, -3));
    // A step of 0 still moves the size by 1 each frame. A step of -3 moves the opacity by 1 every
    // third frame, so it reaches 1 in frame 3 and 2 in frame 6.
    ExpectFrames(queue, host, {{1, 0, {L"open"}}, {2, 0, {}}, {3, 1, {}}, {4, 1, {}}, {5, 1, {}}, {6, 2, {}}});
}

TEST(BalloonTransitionQueueTest, GrowsFromThePopupPointAtTheBalloonsScale) {
    FakeHost host;
    host.scale = 2.0;
    host.popup = {10, 20};
    BalloonTransitionQueue queue;
    // With nothing queued the scale passes through unchanged and the opacity factor is 1.
    EXPECT_DOUBLE_EQ(queue.EffectiveScale(2.0), 2.0);
    EXPECT_DOUBLE_EQ(queue.OpacityFactor(), 1.0);
    queue.Push(BalloonTransition::Opening(25, 50));
    LayoutRect out = queue.Step(host, {100, 200, 80, 40});
    // At 25 percent, three quarters of the scaled popup offset remain: x is 100 + 15 = 115 and y
    // is 200 + 30 = 230, while 80 x 40 shrinks to 20 x 10.
    EXPECT_EQ(out, (LayoutRect{100 + 10 * 2 * 0.75, 200 + 20 * 2 * 0.75, 20, 10}));
    EXPECT_DOUBLE_EQ(queue.EffectiveScale(2.0), 0.5);
    EXPECT_DOUBLE_EQ(queue.OpacityFactor(), 0.5);
}

TEST(BalloonTransitionQueueTest, ClearDropsCodeUnrun) {
    FakeHost host;
    BalloonTransitionQueue queue;
    queue.Push(BalloonTransition::Closing(100, 100, Vorn::Script::ScriptLexer::Tokenize(L"done")));
    // This step already brings both values to 0, so the next one would queue the code and close.
    // Clear has to come between the two.
    queue.Step(host, {0, 0, 10, 10});
    queue.Clear();
    host.log.clear();
    queue.Step(host, {0, 0, 10, 10});
    EXPECT_TRUE(host.log.empty());
}
