// Reads one enciphered, deflated package entry of 4 MB and compares the
// whole read (file, decipher, inflate, CRC-32) with zlib's bare raw inflate
// of the same stream into a buffer already in use, which no reader has.
// Goal: the whole read at least 1.2 times as fast as that inflate alone.
#include <windows.h>

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchTime.h"
#include "BuildSettings.h"
#include "Framework/IO/ByteBuffer.h"
#include "Framework/IO/Crc32.h"
#include "Framework/IO/FileHandle.h"
#include "Framework/IO/PackageCodec.h"
#include "Framework/IO/PackageFile.h"
#include "support/PackageWriter.h"

using BenchTime::SecondsPerCall;

namespace {

// Text-like data that deflates about as well as definition files and images do.
std::string Payload(size_t size) {
    // The first "\\n" is a backslash and an n, two characters of text, while "\r\n" is a real line
    // break.
    static const char* words[] = {"lantern", "moth", "balloon", "\\n", "Config", "Param", "0.25", "motion",
                                  "image", "\r\n", "FuncName", "=", ";", "wing", "light", "night"};
    std::string s;
    // The fixed seed gives the same payload on each run, so figures from different runs compare
    // like with like. Unsigned arithmetic wraps, which the generator relies on.
    unsigned seed = 12345;
    while (s.size() < size) {
        seed = seed * 1103515245u + 12345u;
        // Takes higher bits of the seed because the low bits of such a generator repeat after a
        // few steps. The remainder must match the 16 entries of the table.
        s += words[(seed >> 16) % 16];
        if ((seed >> 8) % 7 == 0) s += static_cast<char>('A' + (seed >> 20) % 26);
        s += ' ';
    }
    // The last word usually runs past the end, so the text is cut to the exact size that the
    // checks in main compare with.
    s.resize(size);
    return s;
}

Marl::IO::ByteBuffer Buffer(const std::string& bytes) {
    Marl::IO::ByteBuffer b;
    b.Resize(static_cast<int>(bytes.size()));
    std::memcpy(b.Data(), bytes.data(), bytes.size());
    return b;
}

void Row(const char* name, double seconds) { std::printf("%-48s %7.2f ms\n", name, seconds * 1000.0); }

}  // namespace

int main() {
    const std::wstring password = LANTERNMOTH_PACKAGE_PASSWORD;
    const size_t size = 4 << 20;
    std::string data = Payload(size);
    TestSupport::PackageWriter writer(password);
    writer.Add(L"bench\\entry.func", data, 8, 8);
    std::string package = writer.Build();
    // The same stream as separate steps, so that deciphering and inflating can each be timed
    // without the file.
    std::string deflated = TestSupport::PackageWriter::DeflateRaw(data);
    std::string enciphered = TestSupport::PackageWriter::Encipher(deflated, password, 1);

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring path = std::wstring(temp) + L"lanternmoth_bench.vrn";
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (out == nullptr) return 1;
    std::fwrite(package.data(), 1, package.size(), out);
    std::fclose(out);

    Marl::IO::PackageFile reader(path, password);
    // Correct means that the entry has the announced size of 4,194,304 bytes. One wrong size keeps
    // the flag false, and the && then skips the read in later calls, so the time counts only when
    // the flag is still true.
    bool correct = reader.ReadEntry(0).Size() == static_cast<int>(size);
    const double read = SecondsPerCall([&] { correct = correct && reader.ReadEntry(0).Size() == static_cast<int>(size); });

    // The reader keeps the block it reads stored bytes into.
    Marl::IO::FileHandle file;
    file.Open(path, Marl::IO::OpenFlag::Read | Marl::IO::OpenFlag::Binary);
    Marl::IO::ByteBuffer kept;
    const double stored = SecondsPerCall([&] {
        // The call before left the position behind the entry, so each one seeks back to the first
        // stored byte.
        std::fseek(file.Stream(), static_cast<long>(writer.DataOffset(0)), SEEK_SET);
        kept.ReadFrom(file, static_cast<unsigned>(enciphered.size()));
    });
    // Windows may refuse to delete a file that is still open, so this handle is closed first.
    file.Close();
    DeleteFileW(path.c_str());

    Marl::IO::ByteBuffer cipherInput;
    // Each call deciphers a fresh copy of the enciphered bytes, and the cost of that copy, timed
    // alone, is taken off: 5 ms with the copy and 1 ms for the copy would give 4 ms. The two
    // timings may run in either order, since both fill the buffer anew.
    const double decipher = SecondsPerCall([&] {
        cipherInput = Buffer(enciphered);
        Marl::IO::DecryptEntry(cipherInput, 8, password);
    }) - SecondsPerCall([&] { cipherInput = Buffer(enciphered); });

    const Marl::IO::ByteBuffer stream = Buffer(deflated);
    const double whole = SecondsPerCall([&] { Marl::IO::InflateWhole(stream, static_cast<std::uint32_t>(size)); });
    // A package whose directory announces no sizes (as a tool may write it).
    const double unannounced = SecondsPerCall([&] { Marl::IO::InflateEntry(stream, 8, 0); });
    const double crc = SecondsPerCall([&] { Marl::IO::Crc32(data.data(), static_cast<int>(size)); });

    // The vector writes zeros to its memory here, so the timed calls don't pay for first touching
    // the pages.
    std::vector<unsigned char> target(size);
    const double zlib = SecondsPerCall([&] {
        // The zeroed structure makes zlib use its own default allocator.
        z_stream s{};
        // A negative window size means raw deflate data, with no zlib header or checksum, and 15
        // means a 32 KB window.
        inflateInit2(&s, -15);
        s.next_in = reinterpret_cast<Bytef*>(deflated.data());
        s.avail_in = static_cast<uInt>(deflated.size());
        s.next_out = target.data();
        s.avail_out = static_cast<uInt>(target.size());
        // Input and output are both whole, so one call can finish the stream.
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
    });

    std::printf("entry: %.1f MB, stored %.2f MB (deflated, enciphered)\n", size / 1048576.0,
                enciphered.size() / 1048576.0);
    Row(correct ? "package entry read" : "package entry read (WRONG RESULT)", read);
    Row("  reading the stored bytes into a kept block", stored);
    Row("  deciphering them", decipher);
    Row("  inflating into a new buffer, in one call", whole);
    Row("  CRC-32 of the entry", crc);
    Row("inflating with no size announced (measured first)", unannounced);
    Row("zlib raw inflate into a buffer in use", zlib);
    // Above 1 the package reader is the faster: 12 ms for zlib against 10 ms for the read gives
    // 1.2, which just meets the goal.
    const double ratio = zlib / read;
    std::printf("zlib inflate / package entry read = %.2f (goal at least 1.2): %s\n", ratio,
                ratio >= 1.2 ? "met" : "NOT met");
    // The exit code tells only whether the sizes were right; a missed goal is printed but still
    // ends with 0.
    return correct ? 0 : 1;
}
