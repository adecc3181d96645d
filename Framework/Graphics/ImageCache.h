#pragma once
#include <map>
#include <memory>
#include <string>

#include "Framework/Graphics/Image32.h"

namespace Marl::Graphics {

// Decoded images by the name they were asked for; the first one cached stays.
class ImageCache {
public:
    ImageCache() = default;
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Null for an image without pixels; the cached one when the name is
    // taken; otherwise the image, now owned here.
    Image32* Insert(const std::wstring& name, std::unique_ptr<Image32> image);
    Image32* LoadFile(const std::wstring& name, const std::wstring& path);
    // Decoded by the lower-cased extension of the name.
    Image32* LoadMemory(const std::wstring& name, const void* bytes, int size);
    Image32* Find(const std::wstring& name) const;
    void Clear() { images_.clear(); }
    int Count() const { return static_cast<int>(images_.size()); }

private:
    std::map<std::wstring, std::unique_ptr<Image32>> images_;
};

}  // namespace Marl::Graphics
