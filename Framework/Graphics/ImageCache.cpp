/*
 * Keeps images in a map by name. Both loaders build an image and pass it to Insert, which drops
 * one without pixels and otherwise returns a raw pointer to an image the map owns.
 */
#include "Framework/Graphics/ImageCache.h"

#include "Framework/Graphics/ImageDecoder.h"
#include "Framework/Text/Text.h"

namespace Marl::Graphics {

Image32* ImageCache::Insert(const std::wstring& name, std::unique_ptr<Image32> image) {
    if (!image || image->IsNull()) return nullptr;
    // The loaders have built their image by now; for a taken name it is destroyed and the older
    // pointer stays good.
    if (Image32* cached = Find(name)) return cached;
    // Taken before the move empties image.
    Image32* kept = image.get();
    images_[name] = std::move(image);
    return kept;
}

Image32* ImageCache::LoadFile(const std::wstring& name, const std::wstring& path) {
    return Insert(name, std::make_unique<Image32>(path));
}

Image32* ImageCache::LoadMemory(const std::wstring& name, const void* bytes, int size) {
    if (bytes == nullptr || size <= 0) return nullptr;
    auto pixels = DecodeImageMemory(bytes, static_cast<std::size_t>(size), Text::ToLower(Text::ExtensionOfPath(name)));
    if (!pixels) return nullptr;
    return Insert(name, std::make_unique<Image32>(std::move(pixels)));
}

Image32* ImageCache::Find(const std::wstring& name) const {
    auto found = images_.find(name);
    return found != images_.end() ? found->second.get() : nullptr;
}

}  // namespace Marl::Graphics
