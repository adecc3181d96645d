#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/IO/ByteBuffer.h"

namespace Marl::Graphics {
class Image32;
class ImageCache;
class FontResource;
}  // namespace Marl::Graphics
namespace Marl::Media {
class WaveData;
class SoundCache;
}  // namespace Marl::Media
namespace Marl::Gui {
class CursorCache;
}
namespace Marl::Text {
class LineList;
class TextCache;
}  // namespace Marl::Text

namespace Marl::IO {

class PackageFile;

// One character's files, rooted at its base folder: each name is looked for
// on disk first, then in the ".vrn" package standing for its folder or an
// enclosing one up to the base folder. What was found is decoded once and
// kept, by the name asked for, for the store's lifetime.
class AssetStore {
public:
    AssetStore(const std::wstring& baseFolder, const std::wstring& password);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    Graphics::Image32* GetImage(const std::wstring& name);
    // Only names ending in ".wav" load.
    Media::WaveData* GetSound(const std::wstring& name);
    HCURSOR GetCursor(const std::wstring& name);
    Text::LineList* GetTextLines(const std::wstring& name);
    // Registers a font file privately, once per name; nothing for other files.
    void LoadFont(const std::wstring& name);
    bool HasFont(const std::wstring& name) const { return fonts_.count(name) != 0; }
    // Relative names below sub ("" for all), package entries merged in,
    // each name once.
    std::vector<std::wstring> ListFiles(const std::wstring& sub);
    // The bytes of a full path under the base folder from the packages that
    // stand for its folders; empty when none holds it.
    ByteBuffer ReadAssetFile(const std::wstring& path);
    // Reads one entry and closes the package's file again.
    ByteBuffer ReadFromPackage(PackageFile& package, const std::wstring& entry);

    Text::TextCache& TextCache() { return *texts_; }
    const std::wstring& BaseFolder() const { return base_; }
    int PackageCount() const { return static_cast<int>(packages_.size()); }
    bool HasPackage(const std::wstring& key) const { return packages_.count(key) != 0; }

private:
    PackageFile& Register(const std::wstring& key, const std::wstring& path);

    std::unique_ptr<Graphics::ImageCache> images_;
    std::unique_ptr<Media::SoundCache> sounds_;
    std::unique_ptr<Gui::CursorCache> cursors_;
    std::unique_ptr<Text::TextCache> texts_;
    std::map<std::wstring, std::unique_ptr<Graphics::FontResource>> fonts_;
    std::wstring base_;
    std::wstring password_;
    std::map<std::wstring, std::unique_ptr<PackageFile>> packages_;
};

}  // namespace Marl::IO
