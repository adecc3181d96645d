#include "Framework/Text/TextCache.h"

namespace Marl::Text {

LineList* TextCache::Insert(const std::wstring& name, std::unique_ptr<LineList> lines) {
    if (!lines) return nullptr;
    if (LineList* cached = Find(name)) return cached;
    LineList* kept = lines.get();
    lists_[name] = std::move(lines);
    return kept;
}

LineList* TextCache::LoadFile(const std::wstring& name, const std::wstring& path) {
    return Insert(name, std::make_unique<LineList>(path));
}

LineList* TextCache::LoadMemory(const std::wstring& name, const void* bytes, int size) {
    if (bytes == nullptr || size <= 0) return nullptr;
    return Insert(name, std::make_unique<LineList>(LinesFromBytes(static_cast<const unsigned char*>(bytes), size)));
}

LineList* TextCache::Find(const std::wstring& name) const {
    auto found = lists_.find(name);
    return found != lists_.end() ? found->second.get() : nullptr;
}

}  // namespace Marl::Text
