#include "Framework/IO/PackageFile.h"

#include <cstdio>

#include "Framework/IO/Crc32.h"
#include "Framework/IO/PackageCodec.h"

namespace Marl::IO {

PackageFile::PackageFile(const std::wstring& path, const std::wstring& password) { Open(path, password); }

bool PackageFile::OpenFile() {
    return file_.IsOpen() || file_.Open(path_, OpenFlag::Read | OpenFlag::Binary);
}

bool PackageFile::Open(const std::wstring& path, const std::wstring& password) {
    file_.Close();
    path_ = path;
    password_ = password;
    entries_.clear();
    if (!file_.Open(path_, OpenFlag::Read | OpenFlag::Binary)) return false;
    long long size = file_.Size();
    if (size < PackageFooter::Size) return false;
    if (std::fseek(file_.Stream(), -PackageFooter::Size, SEEK_END) != 0) return false;
    PackageFooter footer;
    if (!footer.Read(file_)) return false;
    if (std::fseek(file_.Stream(), static_cast<long>(footer.directoryOffset), SEEK_SET) != 0) return false;
    // The count comes from the file: records are read until it is reached or
    // one fails, never reserved ahead.
    for (std::uint32_t i = 0; i < footer.entryCount; ++i) {
        PackageEntry entry;
        if (!entry.Read(file_, size)) return false;
        entries_.push_back(std::move(entry));
    }
    return true;
}

int PackageFile::FindEntry(const std::wstring& name) const {
    // A linear search with exact, case-sensitive comparison; of duplicate names, the lowest index
    // wins.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

ByteBuffer PackageFile::ReadEntry(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return {};
    return ReadEntry(entries_[static_cast<size_t>(index)]);
}

ByteBuffer PackageFile::ReadEntry(const PackageEntry& entry) {
    if (!OpenFile()) return {};
    // Checked here, not at open, so that one bad entry costs only itself.
    long long size = file_.Size();
    if (size < 0 || static_cast<long long>(entry.dataOffset) + entry.storedSize > size) return {};
    if (std::fseek(file_.Stream(), static_cast<long>(entry.dataOffset), SEEK_SET) != 0) return {};
    // Grown to what this entry needs, not doubled: the block lives as long
    // as the package, and the bytes it held are not worth copying.
    if (stored_.Capacity() < static_cast<long long>(entry.storedSize) &&
        stored_.AllocateForOverwrite(static_cast<int>(entry.storedSize)) == nullptr)
        return {};
    if (!stored_.ReadFrom(file_, entry.storedSize)) return {};
    if (entry.encryptionMethod != 0) DecryptEntry(stored_, entry.encryptionMethod, password_);
    // Inflating computes the CRC-32 of its output itself.
    std::uint32_t crc = 0;
    ByteBuffer data;
    if (entry.compressionMethod != 0) {
        data = InflateEntry(stored_, entry.compressionMethod, entry.originalSize, &crc, entry.crc32);
    } else {
        crc = Crc32(stored_.Data(), stored_.Size());
        data = std::move(stored_);
    }
    if (crc != entry.crc32) return {};
    return data;
}

}  // namespace Marl::IO
