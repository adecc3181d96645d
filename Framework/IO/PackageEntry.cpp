/*
 * Decodes the directory records and the footer of a data package from fixed little-endian layouts,
 * each opened by a four-byte mark. Both reads start at the stream's current position, so the
 * caller seeks first; a record read with success leaves the stream at the start of the next one.
 * After a failure some fields may already be overwritten.
 */
#include "Framework/IO/PackageEntry.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Framework/IO/FileHandle.h"
#include "Framework/IO/LittleEndian.h"

namespace Marl::IO {

bool PackageEntry::Read(FileHandle& file, long long fileSize) {
    if (!file.IsOpen()) return false;
    unsigned char record[FixedSize];
    if (file.Read(record, FixedSize) != FixedSize) return false;
    if (std::memcmp(record, "VRNH", 4) != 0) return false;
    version = Word(record + 4);
    flags = Word(record + 6);
    compressionMethod = Word(record + 8);
    encryptionMethod = Word(record + 10);
    time = Word(record + 12);
    date = Word(record + 14);
    reserved = Dword(record + 16);
    crc32 = Dword(record + 20);
    storedSize = Dword(record + 24);
    originalSize = Dword(record + 28);
    nameLength = Dword(record + 32);
    dataOffset = Dword(record + 36);

    long position = std::ftell(file.Stream());
    if (position < 0) return false;
    // The length counts 16-bit units, and doubling it in 64 bits keeps a huge value from wrapping
    // past the check below.
    long long nameBytes = 2LL * nameLength;
    if (position + nameBytes > fileSize) return false;
    name.clear();
    if (nameLength == 0) return true;
    std::vector<unsigned char> raw(static_cast<size_t>(nameBytes));
    if (file.Read(raw.data(), static_cast<unsigned>(nameBytes)) != nameBytes) return false;
    name.reserve(nameLength);
    for (std::uint32_t i = 0; i < nameLength; ++i) {
        wchar_t unit = static_cast<wchar_t>(Word(raw.data() + 2 * i));
        // The name ends at the first zero unit, yet all its bytes have been read, so the next
        // record still starts in the right place.
        if (unit == 0) break;
        name.push_back(unit);
    }
    return true;
}

bool PackageFooter::Read(FileHandle& file) {
    if (!file.IsOpen()) return false;
    unsigned char bytes[Size];
    if (file.Read(bytes, Size) != Size) return false;
    if (std::memcmp(bytes, "VRNF", 4) != 0) return false;
    reserved0 = Dword(bytes + 4);
    entryCount = Dword(bytes + 8);
    reserved1 = Dword(bytes + 12);
    directoryOffset = Dword(bytes + 16);
    return true;
}

}  // namespace Marl::IO
