/*
 * Turns a TGA image, from memory or from an open file, into a top-down pixel buffer, and answers
 * null for input it refuses. Both entry points demand the signature in the 26 bytes at the end of
 * the data; the file path copies the file into memory and joins the memory path. Decoding first
 * settles where the colour map and pixels lie, then expands run-length data if there is any, and
 * last converts pixel by pixel. The steps share the decoder's members, so the checks on header,
 * map and sizes must come before anything that reads through them.
 */
#include "Framework/Graphics/TgaDecoder.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "Framework/Graphics/PixelFormat.h"
#include "Framework/IO/LittleEndian.h"

namespace Marl::Graphics {

namespace {

constexpr std::size_t HeaderSize = 18;
constexpr std::size_t FooterSize = 26;
constexpr std::size_t ExtensionSize = 495;
constexpr std::size_t KeyColourOffset = 470;
// The array holds 17 bytes with its terminating zero; comparisons take the first 16 only.
const char Signature[] = "TRUEVISION-XFILE";

using IO::Dword;
using IO::Word;

bool HasSignature(const std::uint8_t* sixteen) { return std::memcmp(sixteen, Signature, 16) == 0; }

}  // namespace

std::unique_ptr<PixelBuffer> TgaDecoder::DecodeMemory(const void* bytes, std::size_t length) {
    // This minimum lets the signature test read 18 bytes back from the end without leaving the
    // data.
    if (bytes == nullptr || length < FooterSize) return nullptr;
    // An image too large for the memory left is refused like a broken one.
    try {
        TgaDecoder decoder(static_cast<const std::uint8_t*>(bytes), length);
        return decoder.Decode();
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::length_error&) {
        return nullptr;
    }
}

std::unique_ptr<PixelBuffer> TgaDecoder::DecodeFile(std::FILE* file) {
    if (file == nullptr) return nullptr;
    long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) return nullptr;
    long end = std::ftell(file);
    if (end < start || static_cast<std::size_t>(end - start) < FooterSize) {
        std::fseek(file, start, SEEK_SET);
        return nullptr;
    }
    std::uint8_t signature[16];
    // The signature is tested before the copy is allocated, so a large file of another kind costs
    // only a 16-byte read. It starts 18 bytes from the end because two more bytes follow it.
    bool signed16 = std::fseek(file, end - 18, SEEK_SET) == 0 && std::fread(signature, 1, 16, file) == 16 &&
                    HasSignature(signature);
    // Puts the position back both for the caller, when the file is refused, and for the full read
    // below.
    std::fseek(file, start, SEEK_SET);
    if (!signed16) return nullptr;
    std::vector<std::uint8_t> copy;
    try {
        copy.resize(static_cast<std::size_t>(end - start));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (std::fread(copy.data(), 1, copy.size(), file) != copy.size()) return nullptr;
    return DecodeMemory(copy.data(), copy.size());
}

std::unique_ptr<PixelBuffer> TgaDecoder::Decode() {
    if (!HasSignature(data_ + length_ - 18)) return nullptr;
    // With 44 bytes or more, header and footer cannot overlap and the limit computed below cannot
    // wrap.
    if (length_ < HeaderSize + FooterSize) return nullptr;
    const std::uint8_t* h = data_;
    header_ = {h[0], h[1], h[2], Word(h + 3), Word(h + 5), h[7], Word(h + 8), Word(h + 10),
               Word(h + 12), Word(h + 14), h[16], h[17]};
    // Bit 3 marks run-length packing, so types 9, 10 and 11 reduce here to 1, 2 and 3.
    int kind = header_.imageType & 7;
    if (kind == 0) return nullptr;
    width_ = header_.width;
    height_ = header_.height;
    // Only whole-byte depths are understood; 0 would never advance.
    bytesPerPixel_ = header_.pixelDepth / 8;
    if (header_.pixelDepth % 8 != 0 || bytesPerPixel_ < 1 || bytesPerPixel_ > 4) return nullptr;
    if (kind == 1) {
        mapEntryBytes_ = header_.colourMapEntrySize / 8;
        if (mapEntryBytes_ != 3 && mapEntryBytes_ != 4) return nullptr;
    }
    mapLength_ = header_.colourMapLength;

    const std::uint8_t* f = data_ + length_ - FooterSize;
    footer_ = {Dword(f), Dword(f + 4)};
    // Offset 0 means no extension area. The sum is made in 64 bits so that an offset near 4 GiB
    // cannot wrap and pass.
    if (footer_.extensionOffset != 0 &&
        static_cast<std::uint64_t>(footer_.extensionOffset) + ExtensionSize <= length_) {
        const std::uint8_t* e = data_ + footer_.extensionOffset;
        if (Word(e) == ExtensionSize) {
            keyColourSet_ = true;
            const std::uint8_t* k = e + KeyColourOffset;
            // The first byte is lowered by one modulo 256: a stored 0 becomes 0xFF and so can
            // equal the opaque colours the key is compared with.
            keyColour_ = (std::uint32_t((k[0] - 1) & 0xFF) << 24) | (std::uint32_t(k[1]) << 16) |
                         (std::uint32_t(k[2]) << 8) | k[3];
        }
    }

    // Pixels and the colour map lie before the footer.
    std::uint64_t limit = length_ - FooterSize;
    std::uint64_t position = HeaderSize + header_.idLength;
    if (kind == 1) {
        // The map must lie inside the data before any index reads it.
        if (position + std::uint64_t(mapLength_) * mapEntryBytes_ > limit) return nullptr;
        colourMap_ = data_ + position;
    }
    // A map is stepped over even when the pixels are not indexed. Entry sizes round up to whole
    // bytes: 15 bits take 2.
    if (header_.colourMapType == 1) position += std::uint64_t(mapLength_) * ((header_.colourMapEntrySize + 7) / 8);
    if (position > limit) return nullptr;
    pixels_ = data_ + position;

    // Every size in 64 bits, and nothing asked for that no pixel buffer
    // would hold.
    std::uint64_t pixelCount = std::uint64_t(width_) * height_;
    if (pixelCount > std::uint64_t(PixelBuffer::MaxBytes / 4)) return nullptr;
    std::uint64_t pixelBytes = pixelCount * bytesPerPixel_;
    if (header_.imageType & 8) {
        // Success leaves pixels_ on the expanded copy, so the row loop serves packed and plain
        // images alike.
        if (!Unpack()) return nullptr;
    } else if (position + pixelBytes > limit) {
        return nullptr;
    }

    auto buffer = std::make_unique<PixelBuffer>(width_, height_);
    // A width or height of zero ends here too.
    if (buffer->IsNull()) return nullptr;
    bool topDown = header_.descriptor & 0x20;
    bool rightToLeft = header_.descriptor & 0x10;
    std::uint32_t* out = buffer->Pixels();
    std::size_t rowBytes = std::size_t(width_) * bytesPerPixel_;
    for (int y = 0; y < height_; ++y) {
        // In a bottom-up image of 3 rows, output row 0 reads stored row 2.
        int stored = topDown ? y : height_ - 1 - y;
        const std::uint8_t* row = pixels_ + rowBytes * stored;
        std::uint32_t* target = out + std::size_t(width_) * y;
        for (int x = 0; x < width_; ++x) {
            int from = rightToLeft ? width_ - 1 - x : x;
            target[x] = Convert(row + std::size_t(from) * bytesPerPixel_);
        }
    }
    // Convert can only flag a bad index, not fail, so the whole image is dropped after the loop.
    if (colourIndexBad_) return nullptr;
    return buffer;
}

bool TgaDecoder::Unpack() {
    std::uint64_t total = std::uint64_t(width_) * height_;
    // A packet covers at most 128 pixels and takes its header byte and at
    // least one value: data shorter than that can never fill the image.
    std::uint64_t available = length_ - FooterSize - (pixels_ - data_);
    // For 1000 pixels of 3 bytes the quotient is 8 packets of at least 4 bytes, so under 32 bytes
    // is refused before the allocation below.
    if ((total + 127) / 128 * (1u + bytesPerPixel_) > available) return false;
    unpacked_.assign(static_cast<std::size_t>(total * bytesPerPixel_), 0);
    const std::uint8_t* p = pixels_;
    const std::uint8_t* end = data_ + length_ - FooterSize;
    std::uint64_t filled = 0;
    std::size_t bpp = bytesPerPixel_;
    while (filled < total) {
        if (p >= end) return false;
        std::uint8_t head = *p++;
        // The low seven bits hold the count less one: 0x82 repeats one value 3 times, 0x02 is
        // followed by 3 separate values. A packet running past the last pixel is cut; one crossing
        // a row end is not.
        std::uint64_t count = std::min<std::uint64_t>((head & 0x7F) + 1, total - filled);
        std::uint8_t* target = unpacked_.data() + filled * bpp;
        if (head >= 0x80) {
            if (static_cast<std::size_t>(end - p) < bpp) return false;
            for (std::uint64_t i = 0; i < count; ++i) std::memcpy(target + i * bpp, p, bpp);
            p += bpp;
        } else {
            if (static_cast<std::uint64_t>(end - p) < count * bpp) return false;
            std::memcpy(target, p, static_cast<std::size_t>(count * bpp));
            p += count * bpp;
        }
        filled += count;
    }
    // From here pixels_ points into unpacked_, which must not be resized while rows are read.
    pixels_ = unpacked_.data();
    return true;
}

std::uint32_t TgaDecoder::MapEntry(std::uint32_t index) const {
    const std::uint8_t* e = colourMap_ + std::size_t(index) * mapEntryBytes_;
    if (mapEntryBytes_ == 4) return Dword(e);
    std::uint32_t colour = OpaqueFromBgr(e);
    // A keyed entry becomes transparent black. Four-byte entries returned above keep their own
    // alpha and skip the key.
    return keyColourSet_ && colour == keyColour_ ? 0 : colour;
}

std::uint32_t TgaDecoder::Convert(const std::uint8_t* p) {
    switch (bytesPerPixel_) {
    case 4: return Dword(p);
    case 3: return OpaqueFromBgr(p);
    case 2: return OpaqueFrom555(Word(p));
    default:
        break;
    }
    // One-byte pixels are indices only in a colour-mapped image with a non-empty map; otherwise
    // they are grey levels.
    if ((header_.imageType & 7) == 1 && mapLength_ > 0) {
        // With 16 entries, index 15 is the last accepted. Without this test MapEntry would read
        // beyond the map.
        if (p[0] >= mapLength_) {
            colourIndexBad_ = true;
            return 0;
        }
        return MapEntry(p[0]);
    }
    std::uint32_t grey = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[0]) << 8) | p[0];
    return keyColourSet_ && grey == keyColour_ ? 0 : grey;
}

}  // namespace Marl::Graphics
