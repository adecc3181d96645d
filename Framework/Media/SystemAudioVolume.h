#pragma once

namespace Marl::Media {

// The master volume (0.0 to 1.0) of the default playback device; -1.0 when
// it cannot be read.
double GetMasterVolume();
// Clamps the level to 0.0..1.0 first.
bool SetMasterVolume(double level);
bool SetMasterMute(bool mute);
// Stores the state in out only on success.
bool GetMasterMute(bool* out);

// The default playback endpoint's volume control, as the four functions
// above use it. The real one runs a whole Core Audio sequence per call;
// tests install an in-memory one, since no volume may change on a test
// machine. Results are HRESULT values.
class VolumeEndpoint {
public:
    virtual ~VolumeEndpoint() = default;
    virtual long GetLevel(float* level) = 0;
    virtual long SetLevel(float level) = 0;
    virtual long GetMute(bool* mute) = 0;
    // S_FALSE when the state already was so.
    virtual long SetMute(bool mute) = 0;
};

// Installs a replacement (tests only); null restores Core Audio.
void SetVolumeEndpoint(VolumeEndpoint* endpoint);

}  // namespace Marl::Media
