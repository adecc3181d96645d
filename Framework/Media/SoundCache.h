#pragma once
#include <map>
#include <memory>
#include <string>

#include "Framework/Media/WaveData.h"

namespace Marl::Media {

// Parsed sounds by the name they were asked for; the first one cached stays.
class SoundCache {
public:
    SoundCache() = default;
    SoundCache(const SoundCache&) = delete;
    SoundCache& operator=(const SoundCache&) = delete;

    // Null for a sound that did not parse; the cached one when the name is
    // taken; otherwise the sound, now owned here.
    WaveData* Insert(const std::wstring& name, std::unique_ptr<WaveData> sound);
    WaveData* LoadFile(const std::wstring& name, const std::wstring& path);
    WaveData* LoadMemory(const std::wstring& name, const void* bytes, int size);
    WaveData* Find(const std::wstring& name) const;
    void Clear() { sounds_.clear(); }
    int Count() const { return static_cast<int>(sounds_.size()); }

private:
    std::map<std::wstring, std::unique_ptr<WaveData>> sounds_;
};

}  // namespace Marl::Media
