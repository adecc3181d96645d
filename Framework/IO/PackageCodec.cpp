/*
 * Brings an entry's stored bytes back to its data in two steps run in order: deciphering in place,
 * then inflating. InflateEntry goes to libdeflate when the output size is plausible or measured,
 * and falls back on zlib, which also reads streams that libdeflate refuses. Failure shows as an
 * empty buffer, and no state is kept between calls.
 */
#include "Framework/IO/PackageCodec.h"

#include <algorithm>
#include <memory>

#include <libdeflate.h>
#include <zlib.h>

#include "Framework/IO/Crc32.h"
#include "Framework/Secure/ZipCrypto.h"

namespace Marl::IO {

namespace {

// Lets unique_ptr release the decompressor through the library's own function on every way out of
// InflateWhole.
struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// Deflate expands at most about 1032 times: a larger size is no size.
long long MostInflated(int inputSize) { return 1032LL * inputSize + InflateChunkSize; }

// zlib in one call into a block of the size the stream was measured at.
ByteBuffer InflateRawExactly(const ByteBuffer& input, std::uint32_t size, std::uint32_t* crc) {
    ByteBuffer output;
    z_stream stream{};
    // Negative window bits select raw deflate: no zlib header or checksum is expected around the
    // stream.
    if (inflateInit2(&stream, -15) != Z_OK) return output;
    if (output.AllocateForOverwrite(static_cast<int>(size)) != nullptr) {
        stream.next_in = const_cast<Bytef*>(input.Data());
        stream.avail_in = static_cast<uInt>(input.Size());
        stream.next_out = output.Data();
        stream.avail_out = static_cast<uInt>(size);
        inflate(&stream, Z_FINISH);
        // The result code is not looked at, because a stream without a final block reports an
        // error even when all its bytes came out. A block filled to its last byte is the test
        // instead.
        if (stream.avail_out != 0) output.Clear();
    }
    inflateEnd(&stream);
    if (crc != nullptr) *crc = Crc32(output.Data(), output.Size());
    return output;
}

}  // namespace

void DecryptEntry(ByteBuffer& buffer, int method, const std::wstring& password) {
    if (method != 8) return;
    constexpr int header = Secure::ZipCrypto::HeaderSize;
    if (buffer.Size() < header) {
        buffer.Clear();
        return;
    }
    Secure::ZipCrypto cipher;
    // Must come before Decrypt, which writes over the header bytes handed in here.
    cipher.InitKeys(password, buffer.Data());
    int length = buffer.Size() - header;
    // Deciphered over the header, so that nothing is moved afterwards.
    cipher.Decrypt(buffer.Data() + header, buffer.Data(), length);
    // A buffer of 100 bytes ends as 88, and one of just 12 ends empty.
    buffer.Resize(length);
}

ByteBuffer InflateEntry(const ByteBuffer& buffer, int method, std::uint32_t sizeHint, std::uint32_t* crc,
                        std::optional<std::uint32_t> expectedCrc) {
    if (crc != nullptr) *crc = 0;
    if (method != 8) return {};
    // For 1,000 stored bytes a hint of up to 32,000 goes straight to InflateWhole, while 32,001 is
    // measured first. A hint of 0 passes this test too, but InflateWhole refuses it and the
    // measuring below takes over. The product is a long long, so it cannot overflow.
    if (sizeHint <= static_cast<long long>(WholeInflateRatio) * buffer.Size()) {
        ByteBuffer whole = InflateWhole(buffer, sizeHint, crc);
        if (!whole.IsEmpty()) return whole;
    }
    // Here the size is in doubt: the stream itself tells it, before any
    // block is taken for it.
    InflatedMeasure measure = MeasureRaw(buffer);
    if (measure.size <= 0 || measure.size > InflateOutputLimit) return {};
    // A wrong checksum ends the work here, before a block is allocated for the measured size.
    if (expectedCrc.has_value() && measure.crc != *expectedCrc) return {};
    const auto size = static_cast<std::uint32_t>(measure.size);
    ByteBuffer whole = InflateWhole(buffer, size, crc);
    if (!whole.IsEmpty()) return whole;
    // A stream without a final block, which only zlib reads.
    return InflateRawExactly(buffer, size, crc);
}

InflatedMeasure MeasureRaw(const ByteBuffer& input, long long limit) {
    InflatedMeasure measure;
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return measure;
    stream.next_in = const_cast<Bytef*>(input.Data());
    stream.avail_in = static_cast<uInt>(input.Size());
    unsigned char chunk[InflateChunkSize];
    std::uint32_t check = 0;
    for (;;) {
        stream.next_out = chunk;
        stream.avail_out = InflateChunkSize;
        // When the chunk fills up, Z_FINISH merely stops early, and the next call goes on from the
        // same place.
        inflate(&stream, Z_FINISH);
        const int produced = InflateChunkSize - static_cast<int>(stream.avail_out);
        measure.size += produced;
        if (produced > 0) check = libdeflate_crc32(check, chunk, static_cast<size_t>(produced));
        // An unfilled chunk means that the stream ended, ran out of input or broke. An output of
        // 40,000 bytes comes as 16,384, 16,384 and 7,232, then stops; one of exactly 16,384 needs
        // a second round that produces nothing.
        if (stream.avail_out != 0 || measure.size > limit) break;
    }
    inflateEnd(&stream);
    measure.crc = check;
    return measure;
}

ByteBuffer InflateWhole(const ByteBuffer& input, std::uint32_t size, std::uint32_t* crc) {
    ByteBuffer output;
    // These refusals come before any allocation: an input of 10 bytes may claim at most 1032 * 10
    // + 16,384 = 26,704 bytes.
    if (input.IsEmpty() || size == 0 || size > static_cast<std::uint32_t>(InflateOutputLimit) ||
        size > MostInflated(input.Size()))
        return output;
    // One per call: readers on different threads share nothing.
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
    if (decompressor == nullptr || output.AllocateForOverwrite(static_cast<int>(size)) == nullptr) return output;
    // With null for the actual output size, libdeflate succeeds only when the stream yields
    // exactly size bytes; a shorter result is an error, just as a longer one is.
    if (libdeflate_deflate_decompress(decompressor.get(), input.Data(), static_cast<size_t>(input.Size()),
                                      output.Data(), size, nullptr) != LIBDEFLATE_SUCCESS) {
        output.Clear();
        return output;
    }
    if (crc != nullptr) *crc = Crc32(output.Data(), output.Size());
    return output;
}

ByteBuffer InflateRaw(const ByteBuffer& input, int chunkSize, int limit, std::uint32_t sizeHint, std::uint32_t* crc) {
    ByteBuffer output;
    if (chunkSize <= 0 || limit < 0) return output;
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return output;
    stream.next_in = const_cast<Bytef*>(input.Data());
    stream.avail_in = static_cast<uInt>(input.Size());
    // Deflate expands at most about 1032 times: a larger hint is no size.
    long long first = input.Size();
    long long hinted = std::min<long long>({static_cast<long long>(sizeHint), limit, 1032LL * input.Size() + chunkSize});
    // The extra chunk leaves room for the last round without growing. With a hint of 50,000 and
    // chunks of 16,384, 66,384 bytes are reserved; the fourth round starts at 49,152, needs 65,536
    // and ends the stream.
    if (hinted > first) first = hinted + chunkSize;
    // The hint is only a wish: if its block cannot be had, one of the input's size is tried before
    // giving up.
    if (first > 0 && output.Reserve(static_cast<int>(std::min<long long>(first, 0x7FFFFFFF))) == nullptr &&
        output.Reserve(input.Size()) == nullptr && input.Size() > 0) {
        inflateEnd(&stream);
        return output;
    }
    uLong check = crc32(0L, Z_NULL, 0);
    bool failed = false;
    for (;;) {
        long long needed = static_cast<long long>(output.Size()) + chunkSize;
        if (needed > output.Capacity()) {
            long long grown = std::max<long long>(2LL * output.Capacity(), needed);
            // Doubling is capped at limit, but never below what the next round needs, since each
            // round offers zlib a whole chunk even when limit is smaller.
            grown = std::min<long long>(grown, std::max<long long>(needed, limit));
            if (grown > 0x7FFFFFFF || output.Reserve(static_cast<int>(grown)) == nullptr) {
                failed = true;
                break;
            }
        }
        int used = output.Size();
        // The address is taken anew each round, as Reserve may have moved the block.
        stream.next_out = output.Data() + used;
        stream.avail_out = static_cast<uInt>(chunkSize);
        inflate(&stream, Z_FINISH);
        int produced = chunkSize - static_cast<int>(stream.avail_out);
        // The new bytes lie beyond the buffer's size until Resize takes them in. Reaching limit
        // exactly is still accepted.
        if (static_cast<long long>(used) + produced > limit) {
            failed = true;
            break;
        }
        output.Resize(used + produced);
        if (crc != nullptr && produced > 0) check = crc32(check, output.Data() + used, static_cast<uInt>(produced));
        if (stream.avail_out != 0) break;
    }
    inflateEnd(&stream);
    if (failed) output.Clear();
    if (crc != nullptr) *crc = failed ? 0 : static_cast<std::uint32_t>(check);
    return output;
}

}  // namespace Marl::IO
