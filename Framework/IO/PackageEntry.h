#pragma once
#include <cstdint>
#include <string>

namespace Marl::IO {

class FileHandle;

// One directory record of a data package, as read.
struct PackageEntry {
    static constexpr int FixedSize = 40;

    std::uint16_t version = 0;
    std::uint16_t flags = 0;
    std::uint16_t compressionMethod = 0;
    std::uint16_t encryptionMethod = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t reserved = 0;
    std::uint32_t crc32 = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t originalSize = 0;
    std::uint32_t nameLength = 0;
    std::uint32_t dataOffset = 0;
    std::wstring name;

    // Reads one record at the stream's position. A record whose name would
    // run past fileSize bytes fails before anything is allocated for it.
    bool Read(FileHandle& file, long long fileSize);
};

// The 20 bytes that end a data package.
struct PackageFooter {
    static constexpr int Size = 20;

    std::uint32_t reserved0 = 0;
    std::uint32_t entryCount = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t directoryOffset = 0;

    bool Read(FileHandle& file);
};

}  // namespace Marl::IO
