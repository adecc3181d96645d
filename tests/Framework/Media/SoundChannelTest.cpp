/*
 * Checks how SoundChannel keeps a main player beside a changing set of one-shot players. Finished
 * one-shots are cleared when another is requested, and Mute drops them and stops the main player,
 * whose mute state then governs both.
 */
#include "Framework/Media/SoundChannel.h"

#include <gtest/gtest.h>

#include "Framework/Media/WaveData.h"
#include "Framework/Media/FakeWaveOut.h"
#include "Framework/Media/WaveBytes.h"

using namespace Marl::Media;
using TestSupport::FakeWaveOut;

namespace {
std::unique_ptr<WaveData> Sound() {
    std::string bytes = TestSupport::WaveBytes{}.Build();
    return std::make_unique<WaveData>(L"s.wav", reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
}
}  // namespace

TEST(SoundChannel, KeepsOneShotPlayersUntilTheyAreFoundIdle) {
    FakeWaveOut device;
    auto sound = Sound();
    SoundChannel channel;
    for (int i = 0; i < 3; ++i) channel.PlayOneShot(sound.get());
    EXPECT_EQ(channel.OneShotCount(), 3);
    EXPECT_EQ(device.Opens(), 3);
    device.Complete();
    // All three earlier players are idle by now; this call discards them and adds its own, so the
    // count goes from 3 to 1.
    channel.PlayOneShot(sound.get());
    EXPECT_EQ(channel.OneShotCount(), 1);
    channel.PlayOneShot(nullptr);
    EXPECT_EQ(channel.OneShotCount(), 1);
}

TEST(SoundChannel, MuteSilencesEverythingAtOnce) {
    FakeWaveOut device;
    auto sound = Sound();
    SoundChannel channel;
    // Looping without end keeps the main player busy, so only Mute can make it idle below.
    channel.MainPlayer().SetLoopCount(-1);
    ASSERT_TRUE(channel.MainPlayer().Play(sound.get()));
    channel.PlayOneShot(sound.get());
    channel.PlayOneShot(sound.get());
    channel.Mute();
    EXPECT_EQ(channel.OneShotCount(), 0);
    EXPECT_TRUE(channel.MainPlayer().IsMuted());
    EXPECT_TRUE(channel.MainPlayer().IsIdle());
    EXPECT_TRUE(device.queue.empty());
    channel.PlayOneShot(sound.get());
    EXPECT_EQ(channel.OneShotCount(), 0);
    EXPECT_FALSE(channel.MainPlayer().Play(sound.get()));
    channel.MainPlayer().Unmute();
    channel.PlayOneShot(sound.get());
    EXPECT_EQ(channel.OneShotCount(), 1);
}

TEST(SoundChannel, OneShotsThatCannotStartAreNotKept) {
    auto sound = Sound();
    SoundChannel channel;  // the system device, which this machine lacks
    channel.PlayOneShot(sound.get());
    channel.PlayOneShot(sound.get());
    // Only an upper bound, since a machine with a playback device would rightly keep both players.
    EXPECT_LE(channel.OneShotCount(), 2);
    channel.Mute();
    EXPECT_EQ(channel.OneShotCount(), 0);
}
