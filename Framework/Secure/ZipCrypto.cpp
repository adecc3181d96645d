#include "Framework/Secure/ZipCrypto.h"

#include <array>

namespace Marl::Secure {

namespace {

// The cipher keeps a table of its own so that it never depends on how the
// entry checksum is computed.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

}  // namespace

void ZipCrypto::Update(unsigned char b) {
    const auto& t = CrcTable();
    key0_ = (key0_ >> 8) ^ t[(key0_ ^ b) & 0xFF];
    key1_ = (key1_ + (key0_ & 0xFF)) * 134775813u + 1;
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

void ZipCrypto::Decrypt(unsigned char* bytes, int length) {
    if (bytes == nullptr) return;
    // The keys live in registers for the whole run; the update is Update's.
    const std::uint32_t* t = CrcTable().data();
    std::uint32_t k0 = key0_, k1 = key1_, k2 = key2_;
    for (int i = 0; i < length; ++i) {
        std::uint32_t m = (k2 | 2) & 0xFFFF;
        unsigned char stored = bytes[i];
        bytes[i] = static_cast<unsigned char>(stored ^ (((m * (m ^ 1)) >> 8) & 0xFF));
        k0 = (k0 >> 8) ^ t[(k0 ^ stored) & 0xFF];
        k1 = (k1 + (k0 & 0xFF)) * 134775813u + 1;
        k2 = (k2 >> 8) ^ t[(k2 ^ (k1 >> 24)) & 0xFF];
    }
    key0_ = k0;
    key1_ = k1;
    key2_ = k2;
}

}  // namespace Marl::Secure
