/*
 * Checks the ZIP decipher against an independent encipher in the test support code. Each round
 * enciphers a text, sets up the keys from the password and the start of the stored bytes, then
 * deciphers the rest in place.
 */
#include "Framework/Secure/ZipCrypto.h"

#include <gtest/gtest.h>

#include "support/PackageWriter.h"

using Marl::Secure::ZipCrypto;
using TestSupport::PackageWriter;

TEST(ZipCrypto, DeciphersWhatTheWriterEnciphers) {
    const std::string plain = "The moth flies to the lantern.";
    for (const std::wstring& password : {std::wstring(L"MothLit"), std::wstring(L"\x30e2\x30b9x"), std::wstring()}) {
        std::string stored = PackageWriter::Encipher(plain, password, 7);
        // Encipher puts 12 bytes ahead of the text. They go to InitKeys, and the body passed to
        // Decrypt starts after them.
        ASSERT_EQ(stored.size(), plain.size() + 12);
        ZipCrypto cipher;
        cipher.InitKeys(password, reinterpret_cast<const unsigned char*>(stored.data()));
        std::string body = stored.substr(12);
        cipher.Decrypt(reinterpret_cast<unsigned char*>(body.data()), static_cast<int>(body.size()));
        EXPECT_EQ(body, plain);
    }
}

TEST(ZipCrypto, UsesOnlyAsManyPasswordBytesAsCodeUnits) {
    // "ab" feeds 'a', 0: the high byte of 'a' and all of 'b' are never used.
    const std::string plain = "payload";
    std::string stored = PackageWriter::Encipher(plain, L"ab", 3);
    // In UTF-16 all three passwords begin with the bytes 0x61, 0x00, and two code units mean that
    // just those two are used.
    for (const std::wstring& same : {std::wstring(L"a\x0100"), std::wstring(L"az")}) {
        ZipCrypto cipher;
        cipher.InitKeys(same, reinterpret_cast<const unsigned char*>(stored.data()));
        std::string body = stored.substr(12);
        cipher.Decrypt(reinterpret_cast<unsigned char*>(body.data()), static_cast<int>(body.size()));
        EXPECT_EQ(body, plain);
    }
}
