#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

// Makes data packages for tests, with the cipher written independently of
// the reader's, so that a fault in one is not mirrored by the other.
class PackageWriter {
public:
    struct Entry {
        std::wstring name;
        std::string data;
        std::uint16_t compression = 0;  // 0 stored, 8 raw deflate, others as given
        std::uint16_t encryption = 0;   // 0 none, 8 the entry cipher
        std::optional<std::uint32_t> crc;  // replaces the true CRC-32
        // Stored instead of the data (or its deflate stream), enciphered
        // when asked; the directory still describes the data.
        std::optional<std::string> payload;
    };

    // Where the fields of a directory record and of the footer lie.
    static constexpr size_t StoredSizeField = 24;
    static constexpr size_t OriginalSizeField = 28;
    static constexpr size_t NameLengthField = 32;
    static constexpr size_t DataOffsetField = 36;
    static constexpr size_t FooterSize = 20;
    static constexpr size_t EntryCountField = 8;
    static constexpr size_t DirectoryOffsetField = 16;

    explicit PackageWriter(std::wstring password);

    PackageWriter& Add(Entry entry);
    PackageWriter& Add(const std::wstring& name, const std::string& data, std::uint16_t compression = 0,
                       std::uint16_t encryption = 0);

    // The whole package: entry data, directory, footer.
    std::string Build();
    // Where record i starts in the last built package.
    size_t RecordOffset(size_t i) const { return recordOffsets_.at(i); }
    size_t DataOffset(size_t i) const { return dataOffsets_.at(i); }
    size_t StoredSize(size_t i) const { return storedSizes_.at(i); }

    // Overwrites the little-endian 32-bit field at `at` of a built package.
    static void Patch32(std::string& bytes, size_t at, std::uint32_t value);

    static std::string DeflateRaw(const std::string& data);
    // A stream flushed but never finished: it has no final block.
    static std::string DeflateRawUnfinished(const std::string& data);
    static std::string Encipher(const std::string& plain, const std::wstring& password, std::uint32_t seed);

private:
    std::wstring password_;
    std::vector<Entry> entries_;
    std::vector<size_t> recordOffsets_;
    std::vector<size_t> dataOffsets_;
    std::vector<size_t> storedSizes_;
};

}  // namespace TestSupport
