/*
 * Keeps parsed sounds by name and hands out plain pointers to them. The cache remains the owner,
 * so a pointer is valid only until Clear or the cache's destruction.
 */
#include "Framework/Media/SoundCache.h"

namespace Marl::Media {

WaveData* SoundCache::Insert(const std::wstring& name, std::unique_ptr<WaveData> sound) {
    if (!sound || !sound->IsLoaded()) return nullptr;
    // The newly parsed sound is destroyed on return here, leaving pointers to the cached one
    // valid.
    if (WaveData* cached = Find(name)) return cached;
    WaveData* kept = sound.get();
    sounds_[name] = std::move(sound);
    return kept;
}

WaveData* SoundCache::LoadFile(const std::wstring& name, const std::wstring& path) {
    return Insert(name, std::make_unique<WaveData>(path));
}

WaveData* SoundCache::LoadMemory(const std::wstring& name, const void* bytes, int size) {
    if (bytes == nullptr || size <= 0) return nullptr;
    return Insert(name, std::make_unique<WaveData>(name, static_cast<const unsigned char*>(bytes), size));
}

WaveData* SoundCache::Find(const std::wstring& name) const {
    auto found = sounds_.find(name);
    return found != sounds_.end() ? found->second.get() : nullptr;
}

}  // namespace Marl::Media
