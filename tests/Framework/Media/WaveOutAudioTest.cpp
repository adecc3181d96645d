/*
 * Drives WaveOutAudio through FakeWaveOut, where a buffer finishes only when the test calls
 * Complete. Play opens or reuses a device and queues the sound; each completion calls back into
 * the player, which queues the next repeat until its loops are used up or Stop is called. Counts
 * of writes, opens and closes show what the player did. The device is declared before the player
 * so that it is destroyed after it.
 */
#include "Framework/Media/WaveOutAudio.h"

#include <gtest/gtest.h>

#include "Framework/Media/WaveData.h"
#include "Framework/Media/FakeWaveOut.h"
#include "Framework/Media/WaveBytes.h"

using namespace Marl::Media;
using TestSupport::FakeWaveOut;
using TestSupport::WaveBytes;

namespace {

// Different rates give sounds of different formats, which is what forces a device to be reopened.
std::unique_ptr<WaveData> Sound(std::uint32_t rate = 8000) {
    std::string bytes = WaveBytes{.rate = rate}.Build();
    return std::make_unique<WaveData>(L"s.wav", reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
}

}  // namespace

TEST(WaveOutAudio, PlaysOnceMoreThanTheLoopCount) {
    struct Case {
        int loops, plays;
    } cases[] = {{0, 1}, {1, 2}, {3, 4}, {7, 8}};
    auto sound = Sound();
    for (const Case& c : cases) {
        FakeWaveOut device;
        WaveOutAudio player;
        player.SetLoopCount(c.loops);
        EXPECT_EQ(player.LoopCount(), c.loops);
        ASSERT_TRUE(player.Play(sound.get()));
        EXPECT_FALSE(player.IsIdle());
        // One call drains every repeat, since the buffers queued by the callbacks are completed as
        // well.
        device.Complete();
        EXPECT_EQ(device.Writes(), c.plays) << c.loops;
        EXPECT_TRUE(player.IsIdle());
        EXPECT_EQ(player.LoopsLeft(), 0);
    }
}

TEST(WaveOutAudio, ANegativeLoopCountPlaysUntilStop) {
    FakeWaveOut device;
    auto sound = Sound();
    WaveOutAudio player;
    player.SetLoopCount(-1);
    ASSERT_TRUE(player.Play(sound.get()));
    EXPECT_EQ(device.Complete(100), 100);
    // 100 buffers are finished and 2 still wait, so a looping sound keeps a second buffer queued
    // behind the one playing.
    EXPECT_EQ(device.Writes(), 102);
    EXPECT_FALSE(player.IsIdle());
    EXPECT_TRUE(player.Stop());
    EXPECT_TRUE(device.queue.empty());
    EXPECT_EQ(device.Complete(), 0);
    // Stopping completes the 2 waiting buffers through the callback, which must not queue
    // replacements; the count therefore stays at 102.
    EXPECT_EQ(device.Writes(), 102);
    EXPECT_TRUE(player.IsIdle());
}

TEST(WaveOutAudio, ReusesTheDeviceForTheSameSoundOnly) {
    FakeWaveOut device;
    auto first = Sound(8000), second = Sound(11025);
    WaveOutAudio player;
    ASSERT_TRUE(player.Play(first.get()));
    device.Complete();
    ASSERT_TRUE(player.Play(first.get()));
    device.Complete();
    EXPECT_EQ(device.Opens(), 1);
    EXPECT_EQ(device.closes, 0);
    ASSERT_TRUE(player.Play(second.get()));
    EXPECT_EQ(device.Opens(), 2);
    EXPECT_EQ(device.closes, 1);
    EXPECT_EQ(device.opened[1].format.nSamplesPerSec, 11025u);
    // Playing again while the sound is queued restarts it on the same device.
    ASSERT_TRUE(player.Play(second.get()));
    EXPECT_EQ(device.Opens(), 2);
    // The buffer queued earlier is taken back first, so the sound does not play twice.
    EXPECT_EQ(device.queue.size(), 1u);
}

TEST(WaveOutAudio, ADeviceThatWouldNotCloseIsNeverUsedForAnotherFormat) {
    FakeWaveOut device;
    auto first = Sound(8000), second = Sound(44100);
    WaveOutAudio player;
    ASSERT_TRUE(player.Play(first.get()));
    device.Complete();
    device.failClose = true;
    EXPECT_FALSE(player.Play(second.get()));
    // Tried twice because the first failure must not make the player take the old 8000 Hz device
    // for one that fits the 44100 Hz sound.
    EXPECT_FALSE(player.Play(second.get()));
    EXPECT_EQ(device.Writes(), 1);
    EXPECT_EQ(device.Opens(), 1);
    device.failClose = false;
    EXPECT_TRUE(player.Play(second.get()));
    EXPECT_EQ(device.Opens(), 2);
    EXPECT_EQ(device.opened[1].format.nSamplesPerSec, 44100u);
    // The first sound, too, needs the device reopened for it now.
    device.Complete();
    EXPECT_TRUE(player.Play(first.get()));
    EXPECT_EQ(device.Opens(), 3);
}

TEST(WaveOutAudio, RefusesToPlayWhenMutedWithoutASoundOrWithoutADevice) {
    FakeWaveOut device;
    auto sound = Sound();
    WaveData broken(L"x.wav", nullptr, 0);
    WaveOutAudio player;
    EXPECT_FALSE(player.Play(nullptr));
    EXPECT_FALSE(player.Play(&broken));
    player.Mute();
    EXPECT_TRUE(player.IsMuted());
    EXPECT_FALSE(player.Play(sound.get()));
    player.Unmute();
    device.failOpen = true;
    EXPECT_FALSE(player.Play(sound.get()));
    EXPECT_TRUE(player.IsIdle());
    // None of the refusals above may have reached Write.
    EXPECT_EQ(device.Writes(), 0);
}

TEST(WaveOutAudio, PlayIfIdleWaitsForTheQueuedBuffers) {
    FakeWaveOut device;
    auto sound = Sound();
    WaveOutAudio player;
    EXPECT_TRUE(player.PlayIfIdle(sound.get()));
    EXPECT_FALSE(player.PlayIfIdle(sound.get()));
    device.Complete();
    EXPECT_TRUE(player.PlayIfIdle(sound.get()));
}

TEST(WaveOutAudio, PausesAndResumesAnOpenDeviceOnly) {
    FakeWaveOut device;
    auto sound = Sound();
    WaveOutAudio player;
    player.Pause();
    player.Resume();
    EXPECT_EQ(device.pauses, 0);
    player.Play(sound.get());
    // The device is open but not paused, so there is nothing to restart. The doubled Resume below
    // likewise counts once.
    player.Resume();
    EXPECT_EQ(device.restarts, 0);
    player.Pause();
    player.Resume();
    player.Resume();
    EXPECT_EQ(device.pauses, 1);
    EXPECT_EQ(device.restarts, 1);
}

TEST(WaveOutAudio, TheSystemDeviceFailsQuietlyHere) {
    // This machine has no audio device: Play answers false and nothing breaks.
    auto sound = Sound();
    WaveOutAudio player;
    player.SetLoopCount(2);
    player.Play(sound.get());
    player.Stop();
    // Stopping a player that is already stopped still counts as success.
    EXPECT_TRUE(player.Stop());
}
