/*
 * Opens one wave-out device on first use and keeps it until the process ends.
 */
#include "Framework/Media/SystemAudio.h"

namespace Marl::Media {

SystemAudio& SystemAudio::Instance() {
    static SystemAudio audio;
    return audio;
}

SystemAudio::SystemAudio() {
    // The smallest format there is: 8-bit mono at 50 samples a second.
    format_.wFormatTag = WAVE_FORMAT_PCM;
    format_.nChannels = 1;
    format_.nSamplesPerSec = 50;
    // One channel of 8 bits makes a block of 1 byte, so 50 samples take 50 bytes a second; PCM
    // requires these fields to agree.
    format_.nAvgBytesPerSec = 50;
    format_.nBlockAlign = 1;
    format_.wBitsPerSample = 8;
    format_.cbSize = 0;
    if (waveOutOpen(&device_, WAVE_MAPPER, &format_, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) device_ = nullptr;
}

SystemAudio::~SystemAudio() {
    if (device_ != nullptr && waveOutClose(device_) == MMSYSERR_NOERROR) device_ = nullptr;
}

}  // namespace Marl::Media
