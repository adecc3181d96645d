#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <atomic>

#include "Framework/Media/Audio.h"

namespace Marl::Media {

// Plays a sound through waveOut with two alternating buffers; the device
// stays open while the same sound is played again.
class WaveOutAudio : public Audio {
public:
    WaveOutAudio() = default;
    ~WaveOutAudio() override;
    WaveOutAudio(const WaveOutAudio&) = delete;
    WaveOutAudio& operator=(const WaveOutAudio&) = delete;

    bool IsIdle() override;
    int LoopCount() const override { return loopBegin_.load(); }
    int LoopsLeft() const override { return loopValue_.load(); }
    // 0 plays once, n > 0 plays n + 1 times, a negative count until Stop.
    void SetLoopCount(int count) override;
    bool PlayIfIdle(WaveData* sound) override;
    bool Play(WaveData* sound) override;
    bool Stop() override;
    bool StopPlayback() override { return Stop(); }
    void Pause() override;
    void Resume() override;
    void Mute() override;
    void Unmute() override { muted_ = false; }
    bool IsMuted() const override { return muted_; }

private:
    static void CALLBACK Done(HWAVEOUT device, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR);
    void OnBufferDone();
    bool ReleaseHeaders();
    bool CloseDevice();

    WaveData* sound_ = nullptr;
    WaveData* openedFor_ = nullptr;
    HWAVEOUT device_ = nullptr;
    WAVEHDR headers_[2] = {};
    bool paused_ = false;
    bool muted_ = false;
    // Shared with the completion callback, which runs on a system thread.
    std::atomic<int> loopBegin_{0};
    std::atomic<int> loopValue_{0};
    std::atomic<int> nextHeader_{0};
};

}  // namespace Marl::Media
