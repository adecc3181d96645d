#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Framework/IO/ByteBuffer.h"

// The two transforms between an entry's stored bytes and its data.
namespace Marl::IO {

constexpr int InflateChunkSize = 16384;
constexpr int InflateOutputLimit = 0x7FFFFFFF;
// An announced size more than this many times the stream's is believed
// only once a pass that keeps nothing has confirmed it: ordinary data does
// not deflate so well, and no block is taken on a size field's word alone.
constexpr int WholeInflateRatio = 32;

// Method 8 deciphers in place and drops the 12 header bytes; a buffer too
// short to hold them becomes empty. Other methods leave it as it is.
void DecryptEntry(ByteBuffer& buffer, int method, const std::wstring& password);
// Method 8 inflates; any other method gives an empty buffer. A stream that
// fills exactly the size the directory announces (sizeHint, 0 for none)
// goes through InflateWhole when that size is within WholeInflateRatio of
// the stream's. Any other is measured first (MeasureRaw) and inflated into
// a block of just its size, unless its CRC-32 is not expectedCrc: a size
// field that lies or is 0 costs time, never data, and a stream that
// inflates far past what it announces costs no memory. A stream without a
// final block still gives what it holds. crc, when given, receives the
// CRC-32 of the output.
ByteBuffer InflateEntry(const ByteBuffer& buffer, int method, std::uint32_t sizeHint = 0, std::uint32_t* crc = nullptr,
                        std::optional<std::uint32_t> expectedCrc = std::nullopt);
// Raw deflate in one call into a block of exactly size bytes, not zeroed
// first. Empty when size is 0 or more than the input could inflate to, and
// unless the stream ends in a final block just as it fills the block.
ByteBuffer InflateWhole(const ByteBuffer& input, std::uint32_t size, std::uint32_t* crc = nullptr);
// What InflateRaw gives for a stream, without keeping it: the number of
// bytes (counted until they pass limit) and their CRC-32, through one chunk.
struct InflatedMeasure {
    long long size = 0;
    std::uint32_t crc = 0;
};
InflatedMeasure MeasureRaw(const ByteBuffer& input, long long limit = InflateOutputLimit);
// Raw deflate in chunks of chunkSize bytes. Output that would pass limit
// bytes, or memory that cannot be had, gives an empty buffer.
ByteBuffer InflateRaw(const ByteBuffer& input, int chunkSize = InflateChunkSize, int limit = InflateOutputLimit,
                      std::uint32_t sizeHint = 0, std::uint32_t* crc = nullptr);

}  // namespace Marl::IO
