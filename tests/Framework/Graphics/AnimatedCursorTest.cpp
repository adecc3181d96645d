/*
 * Builds animated cursor files in memory and checks the verdict of IsSoundAnimatedCursor on them
 * both ways. Unusual but consistent files must pass; the cases of HostileAnimatedCursors, a null
 * pointer and each cut copy of a good file must not.
 */
#include "Framework/Graphics/AnimatedCursor.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/AnimatedCursorBytes.h"

using namespace Marl::Graphics;
using TestSupport::AnimatedCursorBytes;

namespace {
bool IsSound(const std::string& bytes) { return IsSoundAnimatedCursor(bytes.data(), bytes.size()); }
}  // namespace

TEST(AnimatedCursor, WellFormedFilesAreSound) {
    using A = AnimatedCursorBytes;
    std::vector<std::pair<const char*, A>> cases;
    cases.push_back({"one frame", A::WithFrames(1)});
    cases.push_back({"three frames", A::WithFrames(3)});
    A a = A::WithFrames(2);
    // Five steps over two frames pass because the sequence has five entries, each 0 or 1, and
    // there is a rate for each step.
    a.steps = 5;
    a.flags = 3;
    a.sequence = A::Numbers({0, 1, 1, 0, 1});
    a.rates = A::Numbers({5, 6, 7, 8, 9});
    cases.push_back({"a sequence and rates", a});
    a = A::WithFrames(3);
    a.steps = 2;
    cases.push_back({"fewer steps than frames", a});
    a = A::WithFrames(1);
    // The frame grows from 350 to 351 bytes, so Chunk adds a pad byte that the icon's size does
    // not count.
    a.frameFiles.push_back(A::Frame('\x41') + "x");
    cases.push_back({"an odd-sized last frame", a});
    a = A::WithFrames(2);
    a.before = "LIST" + A::Numbers({8}) + "INFOabcd";
    cases.push_back({"an information list first", a});
    a = A::WithFrames(2);
    a.width = a.height = 32;
    cases.push_back({"a frame size in the header", a});
    a = A::WithFrames(1);
    a.frames = a.steps = 1;
    a.frameFiles.push_back(A::Frame('\x42'));
    cases.push_back({"more frames than announced", a});
    for (auto& [what, file] : cases) EXPECT_TRUE(IsSound(file.Build())) << what;
}

TEST(AnimatedCursor, FilesWhoseSizesMisleadAreRefused) {
    for (auto& [what, bytes] : TestSupport::HostileAnimatedCursors()) EXPECT_FALSE(IsSound(bytes)) << what;
    EXPECT_FALSE(IsSoundAnimatedCursor(nullptr, 100));
    std::string good = AnimatedCursorBytes::WithFrames(2).Build();
    // The loop stops one byte short of the whole file, which must pass below.
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(IsSound(good.substr(0, n))) << n;
    EXPECT_TRUE(IsSound(good));
}
