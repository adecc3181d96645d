#pragma once
#include <memory>
#include <vector>

#include "Framework/Media/WaveOutAudio.h"

namespace Marl::Media {

// A character's sounds: one main player for background and looping sounds,
// and one-shot players that may overlap, kept until found idle.
class SoundChannel {
public:
    SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    WaveOutAudio& MainPlayer() { return *main_; }
    void PlayOneShot(WaveData* sound);
    // Silences the main player and drops every one-shot player; unmuting
    // is done on the main player.
    void Mute();
    int OneShotCount() const;

private:
    std::unique_ptr<WaveOutAudio> main_;
    std::vector<std::shared_ptr<WaveOutAudio>> oneShots_;
};

}  // namespace Marl::Media
