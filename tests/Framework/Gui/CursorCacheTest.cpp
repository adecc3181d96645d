/*
 * Loads cursors built in memory into a CursorCache and checks lookup by name, the count and what
 * is refused. Cursor makes a still cursor file, and Animated wraps several of them in a RIFF
 * container.
 */
#include "Framework/Gui/CursorCache.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/CursorBytes.h"

using Marl::Gui::CursorCache;
using TestSupport::CursorBytes;

namespace {

// 8 x 8 pixels at 4 bytes each; the one-bit mask rows are padded to 4 bytes, hence 8 * 4.
std::string Cursor(char fill) {
    CursorBytes c;
    c.colourRows.assign(8 * 8 * 4, fill);
    c.maskRows.assign(8 * 4, '\0');
    return c.Build();
}

// An animated cursor: an "anih" header and one "icon" chunk per frame.
std::string Animated(int frames) {
    std::string body = "ACON";
    std::string anih;
    // Nine 32-bit values make the 36 bytes that the first one states. The frame count appears
    // twice, as frames and as steps; 10 is the display time in sixtieths of a second, and the
    // final 1 says that frames are icon or cursor data.
    for (std::uint32_t v : {36u, static_cast<std::uint32_t>(frames), static_cast<std::uint32_t>(frames), 0u, 0u, 0u,
                            0u, 10u, 1u})
        CursorBytes::Put32(anih, v);
    body += "anih";
    CursorBytes::Put32(body, 36);
    body += anih;
    std::string list = "fram";
    for (int i = 0; i < frames; ++i) {
        std::string frame = Cursor(static_cast<char>(0x20 + i));
        list += "icon";
        CursorBytes::Put32(list, static_cast<std::uint32_t>(frame.size()));
        list += frame;
        // RIFF chunks start at even offsets. The pad byte is not in the frame's own size but does
        // count in the list's.
        if (frame.size() % 2) list.push_back('\0');
    }
    body += "LIST";
    CursorBytes::Put32(body, static_cast<std::uint32_t>(list.size()));
    body += list;
    std::string riff = "RIFF";
    CursorBytes::Put32(riff, static_cast<std::uint32_t>(body.size()));
    return riff + body;
}

}  // namespace

TEST(CursorCache, MakesCursorsFromCursorFilesAndAnimatedCursors) {
    CursorCache cache;
    std::string still = Cursor('\x40');
    std::string animated = Animated(3);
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
