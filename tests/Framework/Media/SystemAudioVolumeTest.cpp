/*
 * Checks the master volume and mute functions, first against an endpoint in memory, then against
 * the real system, and finally the shared SystemAudio format. The fixture installs its endpoint
 * before each test and takes it away afterwards, so the later plain tests reach the real one.
 */
#include "Framework/Media/SystemAudioVolume.h"

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include "Framework/Media/SystemAudio.h"

using namespace Marl::Media;

namespace {

// An endpoint kept in memory: it answers as Core Audio does, S_FALSE for a
// mute state that already was so.
class MemoryEndpoint : public VolumeEndpoint {
public:
    long GetLevel(float* out) override {
        if (broken) return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
        *out = level;
        return S_OK;
    }
    long SetLevel(float value) override {
        if (broken) return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
        // Refusing values outside 0 to 1 makes the clamping visible: if 1.5 arrived unclamped,
        // SetMasterVolume would fail.
        if (value < 0 || value > 1) return E_INVALIDARG;
        level = value;
        return S_OK;
    }
    long GetMute(bool* out) override {
        if (broken) return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
        *out = muted;
        return S_OK;
    }
    long SetMute(bool value) override {
        if (broken) return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
        bool same = value == muted;
        muted = value;
        return same ? S_FALSE : S_OK;
    }
    float level = 0.5f;
    bool muted = false;
    bool broken = false;
};

class WithMemoryEndpoint : public testing::Test {
protected:
    void SetUp() override { SetVolumeEndpoint(&endpoint); }
    // The endpoint is a member of the fixture, so the pointer to it must be withdrawn before the
    // fixture is destroyed.
    void TearDown() override { SetVolumeEndpoint(nullptr); }
    MemoryEndpoint endpoint;
};

TEST_F(WithMemoryEndpoint, LevelsAreClampedToTheUnitRange) {
    struct Case {
        double asked;
        double set;
    } cases[] = {{1.5, 1.0}, {-0.2, 0.0}, {0.25, 0.25}, {1.0, 1.0}, {0.0, 0.0}, {0.3, 0.3}};
    for (const Case& c : cases) {
        EXPECT_TRUE(SetMasterVolume(c.asked)) << c.asked;
        // The endpoint stores a float, so 0.3 comes back about 0.00000001 too large; the tolerance
        // absorbs that.
        EXPECT_NEAR(GetMasterVolume(), c.set, 1e-6) << c.asked;
    }
}

TEST_F(WithMemoryEndpoint, MutingTwiceSucceedsBothTimes) {
    EXPECT_TRUE(SetMasterMute(true));
    // The second call meets S_FALSE, which is a success code. Testing the result against S_OK
    // alone would report a failure here.
    EXPECT_TRUE(SetMasterMute(true));
    bool muted = false;
    EXPECT_TRUE(GetMasterMute(&muted));
    EXPECT_TRUE(muted);
    EXPECT_TRUE(SetMasterMute(false));
    EXPECT_TRUE(GetMasterMute(&muted));
    EXPECT_FALSE(muted);
}

TEST_F(WithMemoryEndpoint, AFailingEndpointGivesTheFailureValues) {
    endpoint.broken = true;
    EXPECT_EQ(GetMasterVolume(), -1.0);
    EXPECT_FALSE(SetMasterVolume(0.5));
    EXPECT_FALSE(SetMasterMute(true));
    // Starts as true so that a failing call which still wrote false would be noticed.
    bool untouched = true;
    EXPECT_FALSE(GetMasterMute(&untouched));
    EXPECT_TRUE(untouched);
}

// Wine here has no playback device; only when the real reading fails too is
// it safe to ask the real endpoint for changes.
TEST(SystemAudioVolume, WithoutAPlaybackDeviceEveryCallFailsQuietly) {
    if (GetMasterVolume() != -1.0) GTEST_SKIP() << "this machine has a playback device";
    EXPECT_FALSE(SetMasterVolume(0.5));
    EXPECT_FALSE(SetMasterMute(true));
    bool untouched = true;
    EXPECT_FALSE(GetMasterMute(&untouched));
    EXPECT_TRUE(untouched);
    // COM is left as it was found: this thread can still start its own.
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    // Had the volume calls left COM started on this thread, CoInitialize would have answered
    // S_FALSE. Its own successful start is balanced here.
    CoUninitialize();
}

TEST(SystemAudio, OneHandleWithTheSmallestFormat) {
    SystemAudio& audio = SystemAudio::Instance();
    EXPECT_EQ(&audio, &SystemAudio::Instance());
    const WAVEFORMATEX& f = audio.Format();
    EXPECT_EQ(f.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(f.nChannels, 1);
    EXPECT_EQ(f.nSamplesPerSec, 50u);
    // Follows from the fields around it: 50 samples a second, one channel and 8 bits make 50 bytes
    // a second in blocks of 1.
    EXPECT_EQ(f.nAvgBytesPerSec, 50u);
    EXPECT_EQ(f.nBlockAlign, 1);
    EXPECT_EQ(f.wBitsPerSample, 8);
    EXPECT_EQ(f.cbSize, 0);
}

}  // namespace
