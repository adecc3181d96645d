/*
 * Reads and sets the system's master volume and mute through a replaceable endpoint, by default
 * the Core Audio one. Each default call looks the device up afresh, so a changed default device is
 * picked up without any notification. The public functions turn HRESULTs into plain values. The
 * current endpoint is a process-wide pointer that is not owned, so a replacement must outlive its
 * use.
 */
#include "Framework/Media/SystemAudioVolume.h"

#include <windows.h>
#include <endpointvolume.h>
#include <mmdeviceapi.h>

#include <algorithm>

namespace Marl::Media {

namespace {

// Initialises COM for the one call, finds the default console render
// endpoint, runs the call on its volume control and gives everything back.
template <typename Call>
HRESULT WithEndpointVolume(Call call) {
    HRESULT init = CoInitialize(nullptr);
    // S_FALSE means COM was already initialised on this thread and still needs a matching
    // CoUninitialize. A failure, such as a different threading mode, must not be balanced, hence
    // the early return.
    if (init != S_OK && init != S_FALSE) return init;
    IMMDeviceEnumerator* enumerator = nullptr;
    HRESULT result = CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                      __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(&enumerator));
    if (SUCCEEDED(result)) {
        IMMDevice* device = nullptr;
        result = enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &device);
        // The device holds its own reference, so the enumerator can go before the result is
        // tested.
        enumerator->Release();
        if (SUCCEEDED(result)) {
            IAudioEndpointVolume* volume = nullptr;
            result = device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_INPROC_SERVER, nullptr,
                                      reinterpret_cast<void**>(&volume));
            device->Release();
            if (SUCCEEDED(result)) {
                result = call(volume);
                volume->Release();
            }
        }
    }
    // Comes last, after every interface has been released.
    CoUninitialize();
    return result;
}

class CoreAudioEndpoint : public VolumeEndpoint {
public:
    long GetLevel(float* level) override {
        return WithEndpointVolume([&](IAudioEndpointVolume* v) { return v->GetMasterVolumeLevelScalar(level); });
    }
    long SetLevel(float level) override {
        return WithEndpointVolume([&](IAudioEndpointVolume* v) { return v->SetMasterVolumeLevelScalar(level, nullptr); });
    }
    long GetMute(bool* mute) override {
        // BOOL is an int and wider than bool, so the state goes through a local; the caller's
        // value changes only on success.
        BOOL state = FALSE;
        HRESULT result = WithEndpointVolume([&](IAudioEndpointVolume* v) { return v->GetMute(&state); });
        if (SUCCEEDED(result)) *mute = state != FALSE;
        return result;
    }
    long SetMute(bool mute) override {
        return WithEndpointVolume([&](IAudioEndpointVolume* v) { return v->SetMute(mute ? TRUE : FALSE, nullptr); });
    }
};

CoreAudioEndpoint coreAudio;
VolumeEndpoint* current = &coreAudio;

}  // namespace

void SetVolumeEndpoint(VolumeEndpoint* endpoint) { current = endpoint != nullptr ? endpoint : &coreAudio; }

double GetMasterVolume() {
    float level = 0;
    // A level lies between 0 and 1, so -1 cannot be mistaken for one.
    return current->GetLevel(&level) == S_OK ? level : -1.0;
}

bool SetMasterVolume(double level) {
    // Out-of-range levels are pulled to the nearest end: 1.7 becomes 1.0 and -0.2 becomes 0.0.
    return current->SetLevel(static_cast<float>(std::clamp(level, 0.0, 1.0))) == S_OK;
}

bool SetMasterMute(bool mute) {
    HRESULT result = current->SetMute(mute);
    // S_FALSE says the mute state was already as asked, which counts as success.
    return result == S_OK || result == S_FALSE;
}

bool GetMasterMute(bool* out) {
    bool state = false;
    HRESULT result = current->GetMute(&state);
    if (result != S_OK && result != S_FALSE) return false;
    // A null out still tells whether the state can be read; on failure out is left untouched.
    if (out != nullptr) *out = state;
    return true;
}

}  // namespace Marl::Media
