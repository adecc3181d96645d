#include "Framework/Secure/ZipCrypto.h"

#include <cstring>

namespace Marl::Secure {

namespace {

constexpr std::uint32_t Multiplier = 134775813u;

// The cipher keeps tables of its own so that it never depends on how the
// entry checksum is computed.
struct CipherTables {
    // crc[0] is the CRC-32 table; crc[1] advances a CRC by a second byte, so
    // that crc after bytes a, b is (crc >> 16) ^ crc[1][x & 0xFF] ^
    // crc[0][(x >> 8) & 0xFF] with x = crc ^ a ^ (b << 8).
    std::uint32_t crc[2][256];
    // The keystream byte ((t * (t ^ 1)) >> 8) & 0xFF with t = (key2 | 2) &
    // 0xFFFF: t * (t ^ 1) is u * (u + 1) for u = t with bit 0 cleared, so
    // the byte depends on bits 2 to 15 of key2 alone.
    unsigned char stream[1 << 14];
    // With a and b the low bytes of key0 after each of two bytes, key1
    // becomes key1 * Multiplier + once[a] after the first and
    // key1 * Multiplier^2 + twice[a] + once[b] after the second.
    std::uint32_t once[256];
    std::uint32_t twice[256];
};

const CipherTables& Tables() {
    static const CipherTables tables = [] {
        CipherTables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t.crc[0][i] = c;
        }
        for (std::uint32_t i = 0; i < 256; ++i) t.crc[1][i] = (t.crc[0][i] >> 8) ^ t.crc[0][t.crc[0][i] & 0xFF];
        for (std::uint32_t i = 0; i < (1u << 14); ++i) {
            std::uint32_t u = (i << 2) | 2;
            t.stream[i] = static_cast<unsigned char>((u * (u ^ 1)) >> 8);
        }
        for (std::uint32_t i = 0; i < 256; ++i) {
            t.once[i] = i * Multiplier + 1;
            t.twice[i] = i * Multiplier * Multiplier + Multiplier;
        }
        return t;
    }();
    return tables;
}

}  // namespace

void ZipCrypto::Update(unsigned char b) {
    const auto& t = Tables().crc[0];
    key0_ = (key0_ >> 8) ^ t[(key0_ ^ b) & 0xFF];
    key1_ = (key1_ + (key0_ & 0xFF)) * Multiplier + 1;
    key2_ = (key2_ >> 8) ^ t[(key2_ ^ (key1_ >> 24)) & 0xFF];
}

void ZipCrypto::InitKeys(const std::wstring& password, const unsigned char* header) {
    key0_ = 0x12345678u;
    key1_ = 0x23456789u;
    key2_ = 0x34567890u;
    // Bytes of the UTF-16LE form, but only as many as there are code units.
    size_t n = password.size();
    for (size_t i = 0; i < n; ++i) {
        wchar_t unit = password[i / 2];
        unsigned char b = static_cast<unsigned char>((i % 2 == 0) ? (unit & 0xFF) : ((unit >> 8) & 0xFF));
        Update(b);
        Update(b);
    }
    if (header != nullptr)
        for (int i = 0; i < HeaderSize; ++i) Update(header[i]);
}

void ZipCrypto::Decrypt(unsigned char* bytes, int length) { Decrypt(bytes, bytes, length); }

void ZipCrypto::Decrypt(const unsigned char* in, unsigned char* out, int length) {
    if (in == nullptr || out == nullptr) return;
    const CipherTables& t = Tables();
    constexpr std::uint32_t Multiplier2 = Multiplier * Multiplier;
    // Two bytes a step: a byte at a time, the chains of dependent table
    // reads through key0 and key2 bound the speed; the two-byte table halves
    // them. Both key1 values come from the one before the step.
    std::uint32_t k0 = key0_, k1 = key1_, k2 = key2_;
    int i = 0;
    for (; i + 2 <= length; i += 2) {
        std::uint16_t stored;
        std::memcpy(&stored, in + i, 2);
        std::uint32_t x = k0 ^ stored;
        std::uint32_t k0a = (k0 >> 8) ^ t.crc[0][x & 0xFF];
        std::uint32_t k0b = (k0 >> 16) ^ t.crc[1][x & 0xFF] ^ t.crc[0][(x >> 8) & 0xFF];
        std::uint32_t k1a = k1 * Multiplier + t.once[k0a & 0xFF];
        std::uint32_t k1b = k1 * Multiplier2 + t.twice[k0a & 0xFF] + t.once[k0b & 0xFF];
        std::uint32_t y = k2 ^ (k1a >> 24) ^ ((k1b >> 16) & 0xFF00);
        std::uint32_t k2a = (k2 >> 8) ^ t.crc[0][y & 0xFF];
        std::uint32_t k2b = (k2 >> 16) ^ t.crc[1][y & 0xFF] ^ t.crc[0][(y >> 8) & 0xFF];
        auto plain = static_cast<std::uint16_t>(
            stored ^ (t.stream[(k2 >> 2) & 0x3FFF] | (t.stream[(k2a >> 2) & 0x3FFF] << 8)));
        std::memcpy(out + i, &plain, 2);
        k0 = k0b;
        k1 = k1b;
        k2 = k2b;
    }
    key0_ = k0;
    key1_ = k1;
    key2_ = k2;
    if (i < length) {
        unsigned char stored = in[i];
        out[i] = static_cast<unsigned char>(stored ^ t.stream[(key2_ >> 2) & 0x3FFF]);
        Update(stored);
    }
}

}  // namespace Marl::Secure
