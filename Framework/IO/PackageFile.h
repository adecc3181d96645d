#pragma once
#include <string>
#include <vector>

#include "Framework/IO/ByteBuffer.h"
#include "Framework/IO/FileHandle.h"
#include "Framework/IO/PackageEntry.h"

namespace Marl::IO {

// The reader of one data package (".vrn"): its directory is read at open,
// and each entry is read, deciphered, inflated and checked on request.
class PackageFile {
public:
    PackageFile() = default;
    // A package that fails to open simply has fewer or no entries.
    PackageFile(const std::wstring& path, const std::wstring& password);
    PackageFile(const PackageFile&) = delete;
    PackageFile& operator=(const PackageFile&) = delete;

    // False when the file, its footer or a directory record is unreadable;
    // the records before a bad one stay usable.
    bool Open(const std::wstring& path, const std::wstring& password);
    // The first entry named exactly so, or -1.
    int FindEntry(const std::wstring& name) const;
    // The entry's data; empty on any failure (CRC-32 mismatch included).
    ByteBuffer ReadEntry(const PackageEntry& entry);
    ByteBuffer ReadEntry(int index);

    const std::vector<PackageEntry>& Entries() const { return entries_; }
    const std::wstring& Path() const { return path_; }
    bool IsOpen() const { return file_.IsOpen(); }
    bool OpenFile();
    void CloseFile() { file_.Close(); }

private:
    std::wstring path_;
    FileHandle file_;
    std::vector<PackageEntry> entries_;
    std::wstring password_;
    // The block the stored bytes of each entry are read into, kept between
    // reads (as large as the largest so far): a new block for each read
    // would cost the system's fresh pages every time.
    ByteBuffer stored_;
};

}  // namespace Marl::IO
