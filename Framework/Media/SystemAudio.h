#pragma once
#include <windows.h>
#include <mmsystem.h>

namespace Marl::Media {

// The process-wide wave-out handle that the volume built-ins touch before
// each call; nothing is ever played on it.
class SystemAudio {
public:
    static SystemAudio& Instance();
    virtual ~SystemAudio();
    SystemAudio(const SystemAudio&) = delete;
    SystemAudio& operator=(const SystemAudio&) = delete;

    // Null when the device did not open (no playback device).
    HWAVEOUT Device() const { return device_; }
    const WAVEFORMATEX& Format() const { return format_; }

private:
    SystemAudio();
    HWAVEOUT device_ = nullptr;
    WAVEFORMATEX format_{};
};

}  // namespace Marl::Media
