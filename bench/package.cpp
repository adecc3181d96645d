// Reads one enciphered, deflated package entry of a few megabytes and
// compares the whole read (file, cipher, inflate, CRC-32) with zlib's raw
// inflate alone on the same stream.
#include <windows.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "Framework/IO/PackageCodec.h"
#include "Framework/IO/PackageFile.h"
#include "support/PackageWriter.h"

namespace {

// Text-like data that deflates about as well as definition files and images do.
std::string Payload(size_t size) {
    // The index below is taken modulo 16, so this table must keep exactly 16 entries.
    static const char* words[] = {"lantern", "moth", "balloon", "\\n", "Config", "Param", "0.25", "motion",
                                  "image", "\r\n", "FuncName", "=", ";", "wing", "light", "night"};
    std::string s;
    // A fixed seed gives the same bytes on each run, so results from two runs can be compared. The
    // unsigned arithmetic wraps by definition.
    unsigned seed = 12345;
    while (s.size() < size) {
        seed = seed * 1103515245u + 12345u;
        s += words[(seed >> 16) % 16];
        if ((seed >> 8) % 7 == 0) s += static_cast<char>('A' + (seed >> 20) % 26);
        s += ' ';
    }
    // The loop stops after a whole word and may overshoot, so the tail is cut to the exact size
    // that the inflate buffers and the size check rely on.
    s.resize(size);
    return s;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class F>
double Best(int rounds, F f) {
    // Starts above any real time, so the first round replaces it. The minimum is kept because
    // other work on the machine can only lengthen a round.
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

}  // namespace

int main() {
    const std::wstring password = LANTERNMOTH_PACKAGE_PASSWORD;
    const size_t size = 4 << 20;
    std::string data = Payload(size);
    TestSupport::PackageWriter writer(password);
    writer.Add(L"bench\\entry.func", data, 8, 8);
    std::string package = writer.Build();
    // The same data deflated without package or cipher, so the zlib rounds measure inflating and
    // nothing else.
    std::string deflated = TestSupport::PackageWriter::DeflateRaw(data);

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring path = std::wstring(temp) + L"lanternmoth_bench.vrn";
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (out == nullptr) return 1;
    std::fwrite(package.data(), 1, package.size(), out);
    std::fclose(out);

    Marl::IO::PackageFile reader(path, password);
    bool correct = true;
    // Opening the package happened above and is not timed. Entry 0 is the one added above, and its
    // unpacked length is compared with the payload's in every round.
    double full = Best(7, [&] {
        Marl::IO::ByteBuffer b = reader.ReadEntry(0);
        correct = correct && b.Size() == static_cast<int>(size);
    });

    // zlib alone, as a reader must use it: a fresh output block per entry.
    double inflateFresh = Best(7, [&] {
        // malloc does not fill the block, so the cost of first touching its pages falls inside
        // inflate, within the timed round.
        auto* fresh = static_cast<unsigned char*>(std::malloc(size));
        z_stream s{};
        // Negative window bits select a raw stream with no zlib header or checksum, with a window
        // of 2^15 bytes. The zeroed z_stream makes zlib use its own allocator.
        inflateInit2(&s, -15);
        s.next_in = reinterpret_cast<Bytef*>(deflated.data());
        s.avail_in = static_cast<uInt>(deflated.size());
        s.next_out = fresh;
        s.avail_out = static_cast<uInt>(size);
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
        std::free(fresh);
    });
    // And into a block already in use, which no reader has.
    std::vector<unsigned char> target(size);
    double inflateWarm = Best(7, [&] {
        z_stream s{};
        inflateInit2(&s, -15);
        s.next_in = reinterpret_cast<Bytef*>(deflated.data());
        s.avail_in = static_cast<uInt>(deflated.size());
        s.next_out = target.data();
        s.avail_out = static_cast<uInt>(target.size());
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
    });
    std::string enciphered = TestSupport::PackageWriter::Encipher(deflated, password, 1);
    Marl::IO::ByteBuffer cipherInput;
    double cipher = Best(7, [&] {
        // The buffer is refilled in each round so that decryption starts from enciphered bytes
        // again. This copy is part of the measured time.
        cipherInput.Resize(static_cast<int>(enciphered.size()));
        std::memcpy(cipherInput.Data(), enciphered.data(), enciphered.size());
        Marl::IO::DecryptEntry(cipherInput, 8, password);
    });
    DeleteFileW(path.c_str());

    double mb = size / 1048576.0;
    std::printf("entry: %.1f MB, stored %.1f MB (enciphered, deflated)\n", mb, deflated.size() / 1048576.0);
    std::printf("package entry read:              %8.1f MB/s%s\n", mb / full, correct ? "" : "  (WRONG RESULT)");
    std::printf("zlib raw inflate, fresh output:  %8.1f MB/s\n", mb / inflateFresh);
    std::printf("zlib raw inflate, reused output: %8.1f MB/s\n", mb / inflateWarm);
    // This rate counts stored bytes, while the rates above count unpacked bytes, so the two kinds
    // cannot be compared directly.
    std::printf("entry cipher alone:              %8.1f MB/s of stored bytes\n", deflated.size() / 1048576.0 / cipher);
    // Times are divided, not rates: 10 ms for inflate against 12.5 ms for the full read gives
    // 0.80.
    std::printf("ratio to fresh inflate (goal >= 0.80): %5.2f\n", inflateFresh / full);
    std::printf("ratio to reused inflate:               %5.2f\n", inflateWarm / full);
    return correct ? 0 : 1;
}
