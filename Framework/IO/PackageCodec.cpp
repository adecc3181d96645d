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
    cipher.InitKeys(password, buffer.Data());
    int length = buffer.Size() - header;
    cipher.Decrypt(buffer.Data() + header, length);
    std::memmove(buffer.Data(), buffer.Data() + header, static_cast<size_t>(length));
    buffer.Resize(length);
}

ByteBuffer InflateEntry(const ByteBuffer& buffer, int method) {
    if (method != 8) return {};
    return InflateRaw(buffer);
}

ByteBuffer InflateRaw(const ByteBuffer& input, int chunkSize, int limit) {
    ByteBuffer output;
    if (chunkSize <= 0 || limit < 0) return output;
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return output;
    stream.next_in = const_cast<Bytef*>(input.Data());
    stream.avail_in = static_cast<uInt>(input.Size());
    if (input.Size() > 0 && output.Reserve(input.Size()) == nullptr) {
        inflateEnd(&stream);
        return output;
    }
    bool failed = false;
    for (;;) {
        long long needed = static_cast<long long>(output.Size()) + chunkSize;
        if (needed > output.Capacity()) {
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
        if (stream.avail_out != 0) break;
    }
    inflateEnd(&stream);
    if (failed) output.Clear();
    return output;
}

}  // namespace Marl::IO
