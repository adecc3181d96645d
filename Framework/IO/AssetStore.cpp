#include "Framework/IO/AssetStore.h"

#include <algorithm>

#include "Framework/Graphics/FontResource.h"
#include "Framework/Graphics/ImageCache.h"
#include "Framework/Gui/CursorCache.h"
#include "Framework/IO/FileHandle.h"
#include "Framework/IO/FolderListing.h"
#include "Framework/IO/PackageFile.h"
#include "Framework/Media/SoundCache.h"
#include "Framework/Text/TextCache.h"
#include "Framework/Text/Text.h"

namespace Marl::IO {

namespace {
const std::wstring PackageExtension = L".vrn";

std::wstring Tail(const std::wstring& text, size_t from) { return from < text.size() ? text.substr(from) : std::wstring(); }

// The cached one, else one loaded from the file on disk, else from the
// package entry of that path: the caches of images, sounds, cursors and
// texts answer alike.
template <typename Cache>
auto FindOrLoad(AssetStore& store, Cache& cache, const std::wstring& name) -> decltype(cache.Find(name)) {
    if (name.empty()) return nullptr;
    if (auto cached = cache.Find(name)) return cached;
    std::wstring path = store.BaseFolder() + L"\\" + name;
    if (FileExists(path)) return cache.LoadFile(name, path);
    ByteBuffer bytes = store.ReadAssetFile(path);
    return bytes.IsEmpty() ? nullptr : cache.LoadMemory(name, bytes.Data(), bytes.Size());
}

}  // namespace

AssetStore::AssetStore(const std::wstring& baseFolder, const std::wstring& password)
    : images_(std::make_unique<Graphics::ImageCache>()),
      sounds_(std::make_unique<Media::SoundCache>()),
      cursors_(std::make_unique<Gui::CursorCache>()),
      texts_(std::make_unique<Text::TextCache>()),
      base_(Text::TrimRightChar(baseFolder, L'\\')),
      password_(password) {
    // For the base folder C:\A this is C:\A.vrn, which lies beside the folder and not in it.
    if (FileExists(base_ + PackageExtension)) Register(base_, base_ + PackageExtension);
}

// Image, sound and text pointers handed out by the getters belong to the caches and end here with
// them.
AssetStore::~AssetStore() {
    images_.reset();
    sounds_.reset();
    cursors_.reset();
    texts_.reset();
    packages_.clear();
    base_.clear();
    password_.clear();
    fonts_.clear();
}

PackageFile& AssetStore::Register(const std::wstring& key, const std::wstring& path) {
    auto package = std::make_unique<PackageFile>(path, password_);
    // Reads reopen it; no package file stays open between requests.
    package->CloseFile();
    // The map holds the package by pointer, so this reference stays valid while others are added.
    // Registering the same key again destroys the earlier package.
    PackageFile& kept = *package;
    packages_[key] = std::move(package);
    return kept;
}

Graphics::Image32* AssetStore::GetImage(const std::wstring& name) { return FindOrLoad(*this, *images_, name); }

Media::WaveData* AssetStore::GetSound(const std::wstring& name) { return FindOrLoad(*this, *sounds_, name); }

HCURSOR AssetStore::GetCursor(const std::wstring& name) { return FindOrLoad(*this, *cursors_, name); }

Text::LineList* AssetStore::GetTextLines(const std::wstring& name) { return FindOrLoad(*this, *texts_, name); }

void AssetStore::LoadFont(const std::wstring& name) {
    if (name.empty() || Graphics::FontFileTypeIndex(name) == 9 || fonts_.count(name) != 0) return;
    std::wstring path = base_ + L"\\" + name;
    if (FileExists(path)) {
        fonts_[name] = std::make_unique<Graphics::FontResource>(name, path);
        return;
    }
    ByteBuffer bytes = ReadAssetFile(path);
    if (!bytes.IsEmpty()) fonts_[name] = std::make_unique<Graphics::FontResource>(name, bytes.Data(), bytes.Size());
}

ByteBuffer AssetStore::ReadFromPackage(PackageFile& package, const std::wstring& entry) {
    if (!package.IsOpen() && !package.OpenFile()) return {};
    int index = package.FindEntry(entry);
    // A missing entry and an entry of zero bytes both come back empty, and ReadAssetFile then goes
    // on to the next package.
    ByteBuffer bytes = index >= 0 ? package.ReadEntry(index) : ByteBuffer();
    package.CloseFile();
    return bytes;
}

// For C:\A\img\a.bmp with the base C:\A, the first round asks C:\A\img.vrn for a.bmp and the
// second asks C:\A.vrn for img\a.bmp. The walk then ends because the folder is the base.
ByteBuffer AssetStore::ReadAssetFile(const std::wstring& path) {
    std::wstring folder = path;
    for (;;) {
        std::wstring parent = Text::DirectoryOfPath(folder);
        // A path that no longer shrinks has reached its root.
        if (parent.size() >= folder.size() && folder != path) return {};
        folder = parent;
        std::wstring entry = Tail(path, Text::DirectoryOfPath(folder).size() + 1);
        auto found = packages_.find(folder);
        if (found != packages_.end()) {
            ByteBuffer bytes = ReadFromPackage(*found->second, entry);
            if (!bytes.IsEmpty()) return bytes;
        }
        FileHandle probe;
        // Opening the file shows that a readable package is there before one is registered. A
        // package found in the map was already searched this round and is not read twice.
        if (probe.Open(folder + PackageExtension, OpenFlag::Read)) {
            probe.Close();
            if (found == packages_.end()) {
                ByteBuffer bytes = ReadFromPackage(Register(folder, folder + PackageExtension), entry);
                if (!bytes.IsEmpty()) return bytes;
            }
        }
        // The length test ends the walk for a path that lies outside the base folder.
        if (folder == base_ || folder.size() < base_.size()) return {};
    }
}

std::vector<std::wstring> AssetStore::ListFiles(const std::wstring& sub) {
    std::wstring s = Text::TrimRightChar(sub, L'\\');
    if (!s.empty()) s = L"\\" + s;
    std::vector<std::wstring> result;
    for (const std::wstring& path : ListFilesRecursive(base_ + s)) result.push_back(Tail(path, base_.size() + 1));
    auto add = [&result](const std::wstring& name) {
        if (!name.empty() && std::find(result.begin(), result.end(), name) == result.end()) result.push_back(name);
    };
    // Counting before the loop keeps names that come out of packages from being opened as packages
    // themselves. Each name is copied into r because add can move the strings in result.
    size_t listed = result.size();
    for (size_t i = 0; i < listed; ++i) {
        std::wstring r = result[i];
        if (Text::ToLower(Text::ExtensionOfPath(r)) != PackageExtension) continue;
        std::wstring full = base_ + L"\\" + r;
        // C:\A\img.vrn gets the key C:\A\img, the same one ReadAssetFile looks up, so a package
        // registered here serves later reads.
        std::wstring key = Text::DirectoryOfPath(full) + L"\\" + Text::StemOfPath(full);
        auto found = packages_.find(key);
        PackageFile& package = found != packages_.end() ? *found->second : Register(key, full);
        // Entries are placed in the folder that holds the package: for sub\img.vrn an entry
        // x\a.bmp is listed as sub\x\a.bmp.
        std::wstring prefix = Text::DirectoryOfPath(r);
        if (!prefix.empty()) prefix += L"\\";
        for (const PackageEntry& entry : package.Entries()) add(prefix + entry.name);
    }
    auto base = packages_.find(base_);
    if (base != packages_.end()) {
        // With the base folder C:\Cat n is 4, so Cat\a.bmp is listed as a.bmp. A name of 4
        // characters or fewer becomes empty and add drops it.
        size_t n = Text::FileNameOfPath(base_).size() + 1;
        for (const PackageEntry& entry : base->second->Entries()) add(Tail(entry.name, n));
    }
    return result;
}

}  // namespace Marl::IO
