/*
 * Enciphers text with the test writer, deciphers it with ZipCrypto and compares the two. The
 * stored bytes begin with a 12-byte header, which InitKeys takes along with the password; Decrypt
 * then works on the body after it. The key state carries over from one Decrypt call to the next,
 * so each decipherment starts with a new object and its own InitKeys.
 */
#include "Framework/Secure/ZipCrypto.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/PackageWriter.h"

using Marl::Secure::ZipCrypto;
using TestSupport::PackageWriter;

TEST(ZipCrypto, DeciphersWhatTheWriterEnciphers) {
    const std::string plain = "The moth flies to the lantern.";
    for (const std::wstring& password : {std::wstring(L"MothLit"), std::wstring(L"\x30e2\x30b9x"), std::wstring()}) {
        std::string stored = PackageWriter::Encipher(plain, password, 7);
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
    // Both passwords have two code units and begin with the bytes 'a', 0, so they give the same
    // keys as "ab".
    for (const std::wstring& same : {std::wstring(L"a\x0100"), std::wstring(L"az")}) {
        ZipCrypto cipher;
        cipher.InitKeys(same, reinterpret_cast<const unsigned char*>(stored.data()));
        std::string body = stored.substr(12);
        cipher.Decrypt(reinterpret_cast<unsigned char*>(body.data()), static_cast<int>(body.size()));
        EXPECT_EQ(body, plain);
    }
}

TEST(ZipCrypto, DeciphersAlikeInRunsOfAnyLengthAndIntoTheBytesBefore) {
    std::string plain;
    for (int i = 0; i < 3000; ++i) plain.push_back(static_cast<char>((i * 131 + i / 7) & 0xFF));
    std::string stored = PackageWriter::Encipher(plain, L"MothLit", 11);
    const auto* header = reinterpret_cast<const unsigned char*>(stored.data());
    for (int run : {1, 2, 3, 5, 64, 2999, 3000}) {
        ZipCrypto cipher;
        cipher.InitKeys(L"MothLit", header);
        std::string body = stored.substr(12);
        // The last run may be shorter: with runs of 64, 46 full ones leave 56 of the 3000 bytes.
        for (size_t at = 0; at < body.size(); at += static_cast<size_t>(run))
            cipher.Decrypt(reinterpret_cast<unsigned char*>(body.data()) + at,
                           static_cast<int>(std::min<size_t>(static_cast<size_t>(run), body.size() - at)));
        EXPECT_EQ(body, plain) << run;
    }
    // The output starts 0, 1 or 12 bytes before the input and overlaps it. At 12 the plain text
    // replaces the header and begins at byte 0, and the last 12 bytes of the buffer are left over,
    // so just the plain text's length is compared.
    for (int shift : {0, 1, 12}) {
        ZipCrypto cipher;
        cipher.InitKeys(L"MothLit", header);
        std::string bytes = stored;
        auto* data = reinterpret_cast<unsigned char*>(bytes.data());
        cipher.Decrypt(data + 12, data + 12 - shift, static_cast<int>(plain.size()));
        EXPECT_EQ(bytes.substr(12 - shift, plain.size()), plain) << shift;
    }
}
