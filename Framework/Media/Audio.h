/*
 * Declares the playback interface through which callers can start, stop, pause, loop and mute a
 * sound without knowing the player behind it.
 */
#pragma once

namespace Marl::Media {

// A forward declaration is enough, as sounds are only passed by pointer.
class WaveData;

// A player of sounds.
class Audio {
public:
    virtual ~Audio() = default;
    virtual bool IsIdle() = 0;
    virtual int LoopCount() const = 0;
    virtual int LoopsLeft() const = 0;
    virtual void SetLoopCount(int count) = 0;
    virtual bool PlayIfIdle(WaveData* sound) = 0;
    virtual bool Play(WaveData* sound) = 0;
    virtual bool Stop() = 0;
    virtual bool StopPlayback() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    virtual bool IsMuted() const = 0;
};

}  // namespace Marl::Media
