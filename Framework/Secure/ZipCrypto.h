#pragma once
#include <cstdint>
#include <string>

namespace Marl::Secure {

// The traditional PKWARE stream cipher as packages use it: the password
// feeds only its first length-in-units bytes, each twice; the 12 header
// bytes are fed as stored, unchecked; the keys advance with the stored
// (enciphered) byte.
class ZipCrypto {
public:
    static constexpr int HeaderSize = 12;

    virtual ~ZipCrypto() = default;

    void InitKeys(const std::wstring& password, const unsigned char* header);
    // Deciphers in place.
    void Decrypt(unsigned char* bytes, int length);
    // Deciphers length bytes of in into out, which is in itself or lies
    // before it (the bytes are taken in order, each before it is written).
    void Decrypt(const unsigned char* in, unsigned char* out, int length);

private:
    void Update(unsigned char b);

    std::uint32_t key0_ = 0;
    std::uint32_t key1_ = 0;
    std::uint32_t key2_ = 0;
};

}  // namespace Marl::Secure
