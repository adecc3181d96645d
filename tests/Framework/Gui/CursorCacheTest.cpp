#include "Framework/Gui/CursorCache.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/AnimatedCursorBytes.h"
#include "Framework/Graphics/CursorBytes.h"

using Marl::Gui::CursorCache;
using TestSupport::AnimatedCursorBytes;
using TestSupport::CursorBytes;

namespace {

std::string Cursor(char fill) { return CursorBytes::Filled(fill).Build(); }

}  // namespace

TEST(CursorCache, MakesCursorsFromCursorFilesAndAnimatedCursors) {
    CursorCache cache;
    std::string still = Cursor('\x40');
    std::string animated = AnimatedCursorBytes::WithFrames(3).Build();
    HCURSOR a = cache.LoadMemory(L"a.cur", still.data(), static_cast<int>(still.size()));
    HCURSOR b = cache.LoadMemory(L"b.ani", animated.data(), static_cast<int>(animated.size()));
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(cache.Find(L"b.ani"), b);
    EXPECT_EQ(cache.Count(), 2);
}

TEST(CursorCache, KeepsTheFirstCursorOfAName) {
    CursorCache cache;
    std::string bytes = Cursor('\x40');
    HCURSOR first = cache.LoadMemory(L"a.cur", bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(first, nullptr);
    // A name already present returns the stored handle and adds no entry.
    EXPECT_EQ(cache.LoadMemory(L"a.cur", bytes.data(), static_cast<int>(bytes.size())), first);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.Insert(L"b.cur", nullptr), nullptr);
    EXPECT_EQ(cache.LoadMemory(L"c.cur", nullptr, 10), nullptr);
    EXPECT_EQ(cache.LoadMemory(L"c.cur", bytes.data(), 0), nullptr);
    std::string broken = "RIFF\x04\0\0\0ACON";
    EXPECT_EQ(cache.LoadMemory(L"d.ani", broken.data(), static_cast<int>(broken.size())), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.Find(L"a.cur"), nullptr);
}

// Files that would lead the system's reader past their data, into a
// division by zero or through millions of steps make no cursor.
TEST(CursorCache, AnimatedCursorsWhoseSizesMisleadMakeNoCursor) {
    CursorCache cache;
    for (auto& [what, bytes] : TestSupport::HostileAnimatedCursors())
        EXPECT_EQ(cache.LoadMemory(L"x.ani", bytes.data(), static_cast<int>(bytes.size())), nullptr) << what;
    EXPECT_EQ(cache.Count(), 0);
    AnimatedCursorBytes sequenced = AnimatedCursorBytes::WithFrames(2);
    sequenced.steps = 3;
    sequenced.flags = 3;
    sequenced.sequence = AnimatedCursorBytes::Numbers({1, 0, 1});
    std::string bytes = sequenced.Build();
    EXPECT_NE(cache.LoadMemory(L"y.ani", bytes.data(), static_cast<int>(bytes.size())), nullptr);
}
