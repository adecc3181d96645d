#pragma once
#include <map>
#include <memory>
#include <string>

#include "Framework/Text/Text.h"

namespace Marl::Text {

// Definition files as lines, by the name they were asked for; the first one
// cached stays. An empty list is cached like any other.
class TextCache {
public:
    TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    LineList* Insert(const std::wstring& name, std::unique_ptr<LineList> lines);
    LineList* LoadFile(const std::wstring& name, const std::wstring& path);
    LineList* LoadMemory(const std::wstring& name, const void* bytes, int size);
    LineList* Find(const std::wstring& name) const;
    void Clear() { lists_.clear(); }
    int Count() const { return static_cast<int>(lists_.size()); }

private:
    std::map<std::wstring, std::unique_ptr<LineList>> lists_;
};

}  // namespace Marl::Text
