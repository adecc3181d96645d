#pragma once
#include <windows.h>
#include <mmsystem.h>

namespace Marl::Media {

// The waveOut calls the players make. The program always uses the system's;
// tests install a device that completes buffers when told to.
class WaveOutDevice {
public:
    using Callback = void(CALLBACK*)(HWAVEOUT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR);

    virtual ~WaveOutDevice() = default;
    // Each returns true on MMSYSERR_NOERROR.
    virtual bool Open(HWAVEOUT* device, const WAVEFORMATEX& format, Callback callback, DWORD_PTR instance) = 0;
    virtual bool Close(HWAVEOUT device) = 0;
    virtual bool Prepare(HWAVEOUT device, WAVEHDR* header) = 0;
    virtual bool Unprepare(HWAVEOUT device, WAVEHDR* header) = 0;
    virtual bool Write(HWAVEOUT device, WAVEHDR* header) = 0;
    virtual bool Reset(HWAVEOUT device) = 0;
    virtual bool Pause(HWAVEOUT device) = 0;
    virtual bool Restart(HWAVEOUT device) = 0;
};

WaveOutDevice& Device();
// Installs a replacement (tests only); null restores the system's.
void SetDevice(WaveOutDevice* device);

}  // namespace Marl::Media
