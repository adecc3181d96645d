/*
 * Plays a sound by queueing two headers over the same samples and refilling the queue from the
 * completion callback. Play opens the device and prepares the headers when the sound changes, then
 * writes them; a finished buffer reaches OnBufferDone through Done, which writes the next header
 * unless loopValue_ is 0. Play calls Stop with WaveOutLock held, so that lock must be re-entrant.
 * The headers point into the WaveData, which must therefore outlive its use here.
 */
#include "Framework/Media/WaveOutAudio.h"

#include "Framework/Media/MediaLocks.h"
#include "Framework/Media/WaveData.h"
#include "Framework/Media/WaveOutDevice.h"

namespace Marl::Media {

WaveOutAudio::~WaveOutAudio() {
    Stop();
    Threading::ScopedLock lock(WaveOutLock);
    ReleaseHeaders();
    CloseDevice();
}

// The second header is written only with a non-zero loop count, so only then does its queue flag
// matter.
bool WaveOutAudio::IsIdle() {
    if (device_ == nullptr) return true;
    if (headers_[0].dwFlags & WHDR_INQUEUE) return false;
    return loopBegin_.load() == 0 || !(headers_[1].dwFlags & WHDR_INQUEUE);
}

void WaveOutAudio::SetLoopCount(int count) {
    Stop();
    loopBegin_ = count;
    loopValue_ = count;
}

bool WaveOutAudio::PlayIfIdle(WaveData* sound) { return IsIdle() && Play(sound); }

bool WaveOutAudio::Stop() {
    Threading::ScopedLock lock(WaveOutLock);
    // The value goes first, so that the callback writes nothing once reset.
    loopValue_ = 0;
    nextHeader_ = 0;
    return device_ == nullptr || Device().Reset(device_);
}

// Needs a reset first: a header still queued ends the release with false, and openedFor_ is then
// kept.
bool WaveOutAudio::ReleaseHeaders() {
    if (device_ == nullptr) return true;
    for (WAVEHDR& header : headers_) {
        if (!(header.dwFlags & WHDR_PREPARED)) continue;
        if (header.dwFlags & WHDR_INQUEUE) return false;
        if (!Device().Unprepare(device_, &header)) return false;
    }
    paused_ = false;
    openedFor_ = nullptr;
    return true;
}

bool WaveOutAudio::CloseDevice() {
    if (device_ == nullptr) return true;
    if (!Device().Close(device_)) return false;
    device_ = nullptr;
    return true;
}

bool WaveOutAudio::Play(WaveData* sound) {
    if (muted_ || sound == nullptr || !sound->IsLoaded()) return false;
    Threading::ScopedLock lock(WaveOutLock);
    sound_ = sound;
    Stop();
    if (device_ == nullptr || openedFor_ != sound) {
        Stop();
        ReleaseHeaders();
        // A device that would not close is open for another format: never
        // play this sound on it.
        if (!CloseDevice()) {
            openedFor_ = nullptr;
            return false;
        }
        openedFor_ = sound;
        if (!Device().Open(&device_, sound->Format(), &WaveOutAudio::Done, reinterpret_cast<DWORD_PTR>(this))) {
            device_ = nullptr;
            openedFor_ = nullptr;
            return false;
        }
        for (WAVEHDR& header : headers_) {
            if (header.dwFlags & WHDR_PREPARED) break;
            header = sound->HeaderTemplate();
            if (!Device().Prepare(device_, &header)) break;
        }
    }
    // With a count of 2, both headers go out now and loopValue_ is 1, so the callback adds one
    // more write: three plays. A count of 0 writes one header; a negative count is not stepped
    // down.
    int begin = loopBegin_.load();
    loopValue_ = begin > 0 ? begin - 1 : begin;
    nextHeader_ = 0;
    bool written = Device().Write(device_, &headers_[0]);
    if (written && begin != 0) written = Device().Write(device_, &headers_[1]);
    return written;
}

void CALLBACK WaveOutAudio::Done(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR) {
    if (message == WOM_DONE && instance != 0) reinterpret_cast<WaveOutAudio*>(instance)->OnBufferDone();
}

// Runs on the system's thread without a lock: it only reads the counter,
// writes one header and steps the counter.
void WaveOutAudio::OnBufferDone() {
    if (loopValue_.load() == 0) return;
    int next = nextHeader_.load();
    Device().Write(device_, &headers_[next]);
    nextHeader_ = next ^ 1;
    if (loopBegin_.load() > 0) {
        int value = loopValue_.load();
        // If Stop sets 0 in between, the exchange fails, reloads 0 and ends the loop, so the count
        // is neither revived nor driven negative.
        while (value > 0 && !loopValue_.compare_exchange_weak(value, value - 1)) {
        }
    }
}

void WaveOutAudio::Pause() {
    if (device_ == nullptr) return;
    paused_ = true;
    Device().Pause(device_);
}

void WaveOutAudio::Resume() {
    if (device_ == nullptr || !paused_) return;
    paused_ = false;
    Device().Restart(device_);
}

// Ends the sound instead of silencing it, so after Unmute a new Play is needed.
void WaveOutAudio::Mute() {
    muted_ = true;
    StopPlayback();
}

}  // namespace Marl::Media
