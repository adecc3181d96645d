/*
 * Builds a package in memory from the queued entries: the entries' stored bytes end to end, then
 * one directory record for each, then the footer that points back at the directory. An entry is
 * deflated before it is enciphered, so reading it means deciphering first. Build also refills the
 * offset and size tables behind RecordOffset, DataOffset and StoredSize; until it has run, those
 * throw.
 */
#include "support/PackageWriter.h"

#include <zlib.h>

namespace TestSupport {

namespace {

void Put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The bare CRC-32 step, without the inversion before and after that zlib's crc32 applies, so the
// two can't be swapped.
std::uint32_t CrcByte(std::uint32_t crc, unsigned char b) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    return crc;
}

struct Keys {
    std::uint32_t k0 = 0x12345678u, k1 = 0x23456789u, k2 = 0x34567890u;
    void Update(unsigned char b) {
        k0 = CrcByte(k0, b);
        // Order matters: k1 takes the low byte of the new k0, and k2 the top byte of the new k1.
        k1 = (k1 + (k0 & 0xFF)) * 134775813u + 1;
        k2 = CrcByte(k2, static_cast<unsigned char>(k1 >> 24));
    }
};

std::string Deflate(const std::string& data, int flush) {
    z_stream s{};
    // Negative window bits give a raw stream, with no zlib header or checksum around it.
    deflateInit2(&s, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflate is called just once, so the whole output has to fit here; the spare bytes leave room
    // for a sync flush's marker.
    std::string out(deflateBound(&s, static_cast<uLong>(data.size())) + 16, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, flush);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

}  // namespace

PackageWriter::PackageWriter(std::wstring password) : password_(std::move(password)) {}

PackageWriter& PackageWriter::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    return *this;
}

PackageWriter& PackageWriter::Add(const std::wstring& name, const std::string& data, std::uint16_t compression,
                                  std::uint16_t encryption) {
    return Add(Entry{name, data, compression, encryption, std::nullopt});
}

std::string PackageWriter::DeflateRaw(const std::string& data) { return Deflate(data, Z_FINISH); }

std::string PackageWriter::DeflateRawUnfinished(const std::string& data) { return Deflate(data, Z_SYNC_FLUSH); }

void PackageWriter::Patch32(std::string& bytes, size_t at, std::uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string PackageWriter::Encipher(const std::string& plain, const std::wstring& password, std::uint32_t seed) {
    Keys keys;
    // Only as many bytes of the UTF-16LE password as it has code units.
    std::string pw;
    for (wchar_t c : password) Put16(pw, static_cast<std::uint32_t>(c));
    // For "ab" the bytes 61 00 62 00 are cut to 61 00, so the second letter has no effect on the
    // keys.
    pw.resize(password.size());
    for (char c : pw) {
        keys.Update(static_cast<unsigned char>(c));
        keys.Update(static_cast<unsigned char>(c));
    }
    std::string out;
    // Twelve generated bytes go out as they are and stir the keys, so the result is 12 bytes
    // longer than the input, even an empty one. The same seed gives the same bytes.
    for (int i = 0; i < 12; ++i) {
        seed = seed * 1103515245u + 12345u;
        unsigned char b = static_cast<unsigned char>(seed >> 16);
        out.push_back(static_cast<char>(b));
        keys.Update(b);
    }
    for (char c : plain) {
        std::uint32_t t = keys.k2 | 2;
        unsigned char stored = static_cast<unsigned char>(c) ^ static_cast<unsigned char>((t * (t ^ 1)) >> 8);
        out.push_back(static_cast<char>(stored));
        // The keys advance on the stored byte, not the plain one, so a reader must update them
        // with what it read.
        keys.Update(stored);
    }
    return out;
}

std::string PackageWriter::Build() {
    std::string out;
    recordOffsets_.clear();
    dataOffsets_.clear();
    storedSizes_.clear();
    std::vector<std::string> stored;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        std::string bytes = e.payload ? *e.payload : e.compression == 8 ? DeflateRaw(e.data) : e.data;
        // Seeding by position keeps builds repeatable, while equal entries still differ: entry 0
        // gets seed 1, entry 1 seed 2.
        if (e.encryption == 8) bytes = Encipher(bytes, password_, static_cast<std::uint32_t>(i + 1));
        dataOffsets_.push_back(out.size());
        storedSizes_.push_back(bytes.size());
        out += bytes;
        stored.push_back(std::move(bytes));
    }
    size_t directory = out.size();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        recordOffsets_.push_back(out.size());
        std::uint32_t crc = e.crc ? *e.crc
                                  : static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()),
                                                                     static_cast<uInt>(e.data.size())));
        out += "VRNH";
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, e.compression);
        Put16(out, e.encryption);
        Put16(out, 0);
        Put16(out, 0);
        Put32(out, 0);
        Put32(out, crc);
        // Includes the cipher's 12 bytes: 5 uncompressed bytes, enciphered, give 17 here and 5 in
        // the next field.
        Put32(out, static_cast<std::uint32_t>(stored[i].size()));
        Put32(out, static_cast<std::uint32_t>(e.data.size()));
        // Counts characters, not bytes: a 6-character name takes 12 bytes after the 40 fixed ones,
        // so the next record starts 52 bytes on.
        Put32(out, static_cast<std::uint32_t>(e.name.size()));
        Put32(out, static_cast<std::uint32_t>(dataOffsets_[i]));
        for (wchar_t c : e.name) Put16(out, static_cast<std::uint32_t>(c));
    }
    out += "VRNF";
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(entries_.size()));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(directory));
    return out;
}

}  // namespace TestSupport
