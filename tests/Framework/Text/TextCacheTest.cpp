/*
 * Fills a text, a sound and an image cache in turn and checks the same rule in each. The first
 * object stored under a name stays, and loading that name again answers the stored pointer.
 * Refused input gives null and does not count.
 */
#include "Framework/Text/TextCache.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/ImageCache.h"
#include "Framework/Graphics/TgaBytes.h"
#include "Framework/Media/SoundCache.h"
#include "Framework/Media/WaveBytes.h"

using namespace Marl;

// The four caches share one insertion rule; these three have no handles.
TEST(AssetCaches, NullOrFailedObjectsAreRefusedAndTheFirstStays) {
    Text::TextCache texts;
    EXPECT_EQ(texts.Insert(L"a", nullptr), nullptr);
    Text::LineList* first = texts.LoadMemory(L"a", "one\ntwo", 7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), 2u);
    EXPECT_EQ(texts.LoadMemory(L"a", "three", 5), first);
    EXPECT_EQ(texts.Insert(L"a", std::make_unique<Text::LineList>()), first);
    // A list without lines is a valid entry; only a null one is refused. With "a" this makes the
    // two counted next.
    EXPECT_NE(texts.Insert(L"empty", std::make_unique<Text::LineList>()), nullptr);
    EXPECT_EQ(texts.Count(), 2);
    texts.Clear();
    EXPECT_EQ(texts.Find(L"a"), nullptr);

    Media::SoundCache sounds;
    std::string wave = TestSupport::WaveBytes{}.Build();
    // The bytes are a good wave, so the extension alone causes the refusal. The "b.wav" line below
    // is the reverse: right name, useless content.
    EXPECT_EQ(sounds.LoadMemory(L"a.txt", wave.data(), static_cast<int>(wave.size())), nullptr);
    Media::WaveData* sound = sounds.LoadMemory(L"a.wav", wave.data(), static_cast<int>(wave.size()));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sounds.LoadMemory(L"a.wav", wave.data(), static_cast<int>(wave.size())), sound);
    EXPECT_EQ(sounds.LoadMemory(L"b.wav", "RIFF", 4), nullptr);
    EXPECT_EQ(sounds.Count(), 1);

    Graphics::ImageCache images;
    TestSupport::TgaBytes tga;
    tga.pixels = "\x01\x02\x03\x04";
    std::string bytes = tga.Build();
    EXPECT_EQ(images.LoadMemory(L"a.png", bytes.data(), static_cast<int>(bytes.size())), nullptr);
    Graphics::Image32* image = images.LoadMemory(L"a.TGA", bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(image, nullptr);
    // The bytes 01 02 03 04 read as one little-endian number give 0x04030201.
    EXPECT_EQ(image->Pixels()[0], 0x04030201u);
    EXPECT_EQ(images.LoadMemory(L"a.TGA", bytes.data(), static_cast<int>(bytes.size())), image);
    // Unlike an empty line list, an image of zero size counts as failed.
    EXPECT_EQ(images.Insert(L"blank", std::make_unique<Graphics::Image32>(0, 0)), nullptr);
    EXPECT_EQ(images.Count(), 1);
}
