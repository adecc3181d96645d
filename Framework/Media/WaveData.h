#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <memory>
#include <string>

namespace Marl::Media {

struct WaveFile;

// ".wav"
const std::wstring& WaveExtension();

// One loaded PCM sound: its format, the header template that plays it, and
// the samples, which it owns.
class WaveData {
public:
    // Loads only names whose lower-cased extension is ".wav".
    WaveData(const std::wstring& name, const unsigned char* bytes, int length);
    // The path as written, else under the program's folder.
    explicit WaveData(const std::wstring& path);
    WaveData(const WaveData&) = delete;
    WaveData& operator=(const WaveData&) = delete;

    bool IsLoaded() const { return loaded_; }
    const WAVEFORMATEX& Format() const { return format_; }
    const WAVEHDR& HeaderTemplate() const { return header_; }

private:
    void Take(WaveFile& file);

    WAVEFORMATEX format_ = {};
    WAVEHDR header_ = {};
    bool loaded_ = false;
    std::unique_ptr<unsigned char[]> samples_;
};

}  // namespace Marl::Media
