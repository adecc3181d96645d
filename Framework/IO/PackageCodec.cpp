/*
 * Turns an entry's stored bytes into its data in two independent steps, deciphering in place and
 * inflating into a new buffer. The inflater grows its output chunk by chunk and can compute the
 * CRC-32 as it goes. The announced size is only a hint for the first reservation, so a wrong one
 * changes memory use and not the result.
 */
#include "Framework/IO/PackageCodec.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "Framework/Secure/ZipCrypto.h"

namespace Marl::IO {

void DecryptEntry(ByteBuffer& buffer, int method, const std::wstring& password) {
    if (method != 8) return;
    constexpr int header = Secure::ZipCrypto::HeaderSize;
    if (buffer.Size() < header) {
        buffer.Clear();
        return;
    }
    Secure::ZipCrypto cipher;
    // The keys need the header bytes, so this runs before the memmove overwrites them.
    cipher.InitKeys(password, buffer.Data());
    int length = buffer.Size() - header;
    cipher.Decrypt(buffer.Data() + header, length);
    // Source and target overlap, which memcpy does not allow. A buffer of 100 bytes ends up with
    // 88.
    std::memmove(buffer.Data(), buffer.Data() + header, static_cast<size_t>(length));
    buffer.Resize(length);
}

ByteBuffer InflateEntry(const ByteBuffer& buffer, int method, std::uint32_t sizeHint, std::uint32_t* crc) {
    if (method != 8) return {};
    return InflateRaw(buffer, InflateChunkSize, InflateOutputLimit, sizeHint, crc);
}

ByteBuffer InflateRaw(const ByteBuffer& input, int chunkSize, int limit, std::uint32_t sizeHint, std::uint32_t* crc) {
    ByteBuffer output;
    if (chunkSize <= 0 || limit < 0) return output;
    z_stream stream{};
    // Negative window bits select raw deflate, without zlib header or checksum, with a 32 KB
    // window.
    if (inflateInit2(&stream, -15) != Z_OK) return output;
    stream.next_in = const_cast<Bytef*>(input.Data());
    stream.avail_in = static_cast<uInt>(input.Size());
    // Deflate expands at most about 1032 times: a larger hint is no size.
    long long first = input.Size();
    // With 1000 input bytes and the default chunk, a hint of 5000 reserves 21384 bytes. The extra
    // chunk leaves room for the last round, which asks for a whole free chunk.
    long long hinted = std::min<long long>({static_cast<long long>(sizeHint), limit, 1032LL * input.Size() + chunkSize});
    if (hinted > first) first = hinted + chunkSize;
    // When the hinted size cannot be had, the input size is tried before giving up.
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
            // Doubling keeps the number of reallocations low; the limit caps it, but never below
            // what this round needs.
            long long grown = std::max<long long>(2LL * output.Capacity(), needed);
            grown = std::min<long long>(grown, std::max<long long>(needed, limit));
            if (grown > 0x7FFFFFFF || output.Reserve(static_cast<int>(grown)) == nullptr) {
                failed = true;
                break;
            }
        }
        int used = output.Size();
        stream.next_out = output.Data() + used;
        stream.avail_out = static_cast<uInt>(chunkSize);
        inflate(&stream, Z_FINISH);
        int produced = chunkSize - static_cast<int>(stream.avail_out);
        if (static_cast<long long>(used) + produced > limit) {
            failed = true;
            break;
        }
        output.Resize(used + produced);
        if (crc != nullptr && produced > 0) check = crc32(check, output.Data() + used, static_cast<uInt>(produced));
        // A full chunk may have more behind it; a partly filled one is the last.
        if (stream.avail_out != 0) break;
    }
    inflateEnd(&stream);
    if (failed) output.Clear();
    if (crc != nullptr) *crc = failed ? 0 : static_cast<std::uint32_t>(check);
    return output;
}

}  // namespace Marl::IO
