/*
 * Parses a PCM WAV through one routine that works on either memory or a stream, hidden behind a
 * small reading interface. Chunks must come in a fixed order: RIFF header, format, an optional
 * fact chunk, then data; anything else gives null. The headers are stored as they are met, so a
 * failed parse can leave some of them filled in.
 */
#include "Framework/Media/WaveFile.h"

#include <cstring>
#include <new>

#include "Framework/IO/LittleEndian.h"

namespace Marl::Media {

namespace {

// What the parser reads from: bytes in memory or an open stream.
class Source {
public:
    virtual ~Source() = default;
    // All or nothing for the caller: fewer than count bytes is a failure.
    virtual bool Read(void* into, std::uint32_t count) = 0;
    virtual bool Seek(long long position) = 0;
    virtual long long Position() = 0;
    virtual long long Length() = 0;
};

// Reads from bytes it does not own, which must outlive it. A failed read or seek leaves the offset
// where it was.
class MemorySource : public Source {
public:
    MemorySource(const unsigned char* bytes, int length) : bytes_(bytes), length_(length) {}
    bool Read(void* into, std::uint32_t count) override {
        // The sum is 64-bit, so a count near 4 GB cannot wrap around and pass.
        if (offset_ + count > length_) return false;
        std::memcpy(into, bytes_ + offset_, count);
        offset_ += count;
        return true;
    }
    bool Seek(long long position) override {
        if (position < 0 || position > length_) return false;
        offset_ = position;
        return true;
    }
    long long Position() override { return offset_; }
    long long Length() override { return length_; }

private:
    const unsigned char* bytes_;
    long long length_;
    long long offset_ = 0;
};

class FileSource : public Source {
public:
    explicit FileSource(FILE* file) : file_(file) {}
    bool Read(void* into, std::uint32_t count) override { return std::fread(into, 1, count, file_) == count; }
    bool Seek(long long position) override { return std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0; }
    long long Position() override { return std::ftell(file_); }
    // Finds the size by going to the end and back; Parse relies on the position being restored, as
    // it reads the samples right afterwards.
    long long Length() override {
        long here = std::ftell(file_);
        if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return -1;
        long end = std::ftell(file_);
        std::fseek(file_, here, SEEK_SET);
        return end;
    }

private:
    FILE* file_;
};

using IO::Dword;
using IO::Word;

unsigned char* Parse(Source& in, WaveFile& out) {
    unsigned char b[18];
    if (!in.Read(b, 12) || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return nullptr;
    std::memcpy(out.riffId, b, 4);
    out.riffSize = Dword(b + 4);
    std::memcpy(out.formType, b + 8, 4);

    long long formatStart = in.Position();
    if (!in.Read(b, 8) || std::memcmp(b, "fmt ", 4) != 0) return nullptr;
    std::memcpy(out.formatId, b, 4);
    out.formatSize = Dword(b + 4);
    // Reads the longer, 18-byte layout in either case; the seek below puts the position right for
    // the shorter one.
    if (!in.Read(b, 18)) return nullptr;
    WAVEFORMATEX& f = out.format;
    f.wFormatTag = Word(b);
    f.nChannels = Word(b + 2);
    f.nSamplesPerSec = Dword(b + 4);
    f.nAvgBytesPerSec = Dword(b + 8);
    f.nBlockAlign = Word(b + 12);
    f.wBitsPerSample = Word(b + 14);
    f.cbSize = Word(b + 16);
    if (f.wFormatTag != WAVE_FORMAT_PCM) return nullptr;
    // The chunk size only decides between the two layouts; it is not used to skip.
    if (out.formatSize == 16) {
        // In the 16-byte layout the last two bytes read belong to the next chunk, so they are no
        // cbSize. With the format chunk at 12, the next one starts at 12 + 8 + 16 = 36; in the
        // longer layout it starts at 38 plus cbSize.
        f.cbSize = 0;
        if (!in.Seek(formatStart + 24)) return nullptr;
    } else if (!in.Seek(formatStart + 26 + f.cbSize)) {
        return nullptr;
    }

    long long afterFormat = in.Position();
    if (!in.Read(b, 8)) return nullptr;
    if (std::memcmp(b, "fact", 4) == 0) {
        out.factId = Dword(b);
        out.factSize = Dword(b + 4);
        if (!in.Read(b, 4)) return nullptr;
        out.factValue = Dword(b);
    } else {
        out.factId = out.factSize = out.factValue = 0;
        // The eight bytes were the next chunk's header, so they are given back to be read again as
        // "data".
        if (!in.Seek(afterFormat)) return nullptr;
    }

    if (!in.Read(b, 8) || std::memcmp(b, "data", 4) != 0) return nullptr;
    std::memcpy(out.dataId, b, 4);
    out.dataSize = Dword(b + 4);
    // The size comes from outside: it must fit in what is there before
    // anything is allocated for it.
    long long length = in.Length();
    if (length < 0 || in.Position() + static_cast<long long>(out.dataSize) > length) return nullptr;
    // At least one byte is allocated, so that a sound without samples still gives a pointer and
    // null keeps meaning failure. Memory that cannot be had gives null rather than an exception.
    out.data.reset(new (std::nothrow) unsigned char[out.dataSize > 0 ? out.dataSize : 1]);
    if (!out.data) return nullptr;
    if (out.dataSize > 0 && !in.Read(out.data.get(), out.dataSize)) {
        out.data.reset();
        return nullptr;
    }
    return out.data.get();
}

}  // namespace

// The samples are copied, so bytes need not outlive the call; the pointer returned is valid as
// long as out keeps its data.
unsigned char* ParseWaveMemory(const unsigned char* bytes, int length, WaveFile& out) {
    if (bytes == nullptr || length <= 0) return nullptr;
    MemorySource source(bytes, length);
    return Parse(source, out);
}

// Starts at the stream's current position and leaves the stream open for the caller to close.
unsigned char* ParseWaveFile(FILE* file, WaveFile& out) {
    if (file == nullptr) return nullptr;
    FileSource source(file);
    return Parse(source, out);
}

}  // namespace Marl::Media
