/*
 * Starts overlapping one-shot sounds beside one main player. Finished one-shots are removed only
 * when another is started or the channel is muted, so the count can include idle ones.
 */
#include "Framework/Media/SoundChannel.h"

#include <algorithm>

#include "Framework/Media/MediaLocks.h"

namespace Marl::Media {

SoundChannel::SoundChannel() : main_(std::make_unique<WaveOutAudio>()) {}

void SoundChannel::PlayOneShot(WaveData* sound) {
    if (sound == nullptr || main_->IsMuted()) return;
    Threading::ScopedLock lock(OneShotLock);
    auto player = std::make_shared<WaveOutAudio>();
    oneShots_.push_back(player);
    // Play comes before the sweep, which would otherwise remove the new player while still idle.
    player->Play(sound);
    // A new player that could not start is idle too, and goes with the rest.
    std::erase_if(oneShots_, [](const std::shared_ptr<WaveOutAudio>& p) { return p->IsIdle(); });
}

void SoundChannel::Mute() {
    Threading::ScopedLock lock(OneShotLock);
    main_->Mute();
    for (auto& player : oneShots_) player->StopPlayback();
    oneShots_.clear();
}

int SoundChannel::OneShotCount() const {
    Threading::ScopedLock lock(OneShotLock);
    return static_cast<int>(oneShots_.size());
}

}  // namespace Marl::Media
