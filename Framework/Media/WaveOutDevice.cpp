/*
 * Routes the players' waveOut calls through a replaceable object. Device gives whatever current
 * points to, which starts as the system implementation and is never set to null. SystemWaveOut
 * passes its calls on to Windows and reduces the result codes to success or failure.
 */
#include "Framework/Media/WaveOutDevice.h"

namespace Marl::Media {

namespace {

class SystemWaveOut : public WaveOutDevice {
public:
    bool Open(HWAVEOUT* device, const WAVEFORMATEX& format, Callback callback, DWORD_PTR instance) override {
        // WAVE_MAPPER lets Windows pick a device that can play the format; CALLBACK_FUNCTION marks
        // the callback argument as a function address.
        return waveOutOpen(device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(callback), instance,
                           CALLBACK_FUNCTION) == MMSYSERR_NOERROR;
    }
    bool Close(HWAVEOUT device) override { return waveOutClose(device) == MMSYSERR_NOERROR; }
    bool Prepare(HWAVEOUT device, WAVEHDR* header) override {
        return waveOutPrepareHeader(device, header, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
    }
    bool Unprepare(HWAVEOUT device, WAVEHDR* header) override {
        return waveOutUnprepareHeader(device, header, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
    }
    bool Write(HWAVEOUT device, WAVEHDR* header) override {
        return waveOutWrite(device, header, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
    }
    bool Reset(HWAVEOUT device) override { return waveOutReset(device) == MMSYSERR_NOERROR; }
    bool Pause(HWAVEOUT device) override { return waveOutPause(device) == MMSYSERR_NOERROR; }
    bool Restart(HWAVEOUT device) override { return waveOutRestart(device) == MMSYSERR_NOERROR; }
};

SystemWaveOut systemDevice;
WaveOutDevice* current = &systemDevice;

}  // namespace

WaveOutDevice& Device() { return *current; }
// The replacement is not owned and must outlive its use. Handles opened earlier would go to the
// new object, so switch only while no player has a device open.
void SetDevice(WaveOutDevice* device) { current = device != nullptr ? device : &systemDevice; }

}  // namespace Marl::Media
