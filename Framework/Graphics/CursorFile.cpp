/*
 * Reads a cursor file from memory, judges whether its images can be used, and makes a system
 * cursor from the first one. Parse comes first: it copies the bytes and records where each image
 * lies, and the other methods work from that. ImageLayout is the gate for bitmap images,
 * establishing that header, colour table, colour rows and mask rows fit before ColourPixels reads
 * them. IsSoundCursorFile and the CreateCursor that takes bytes run the whole sequence on a local
 * object.
 */
#include "Framework/Graphics/CursorFile.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "Framework/Graphics/DibImage32.h"
#include "Framework/Graphics/ImageDecoder.h"
#include "Framework/Graphics/PixelBuffer.h"
#include "Framework/Graphics/PixelFormat.h"
#include "Framework/IO/LittleEndian.h"

namespace Marl::Graphics {

namespace {

constexpr std::size_t InfoHeaderSize = 40;

using IO::Dword;
using IO::Word;
std::int32_t Long(const std::uint8_t* p) { return static_cast<std::int32_t>(Dword(p)); }

// Bit fields put three colour masks where the table would be, at any depth. Otherwise the table is
// taken as full: 4 bits means 16 entries, so the colour rows start at 40 + 64 = 104.
std::int64_t TableEntries(int bits, std::uint32_t compression) {
    if (compression == BI_BITFIELDS) return 3;
    return bits <= 8 ? (std::int64_t(1) << bits) : 0;
}

// Bitmap rows are stored padded to whole 32-bit words.
std::int64_t RowBytes(int bits, std::int64_t width) { return (bits * width + 31) / 32 * 4; }

}  // namespace

// A failed call leaves no entries and type 0, whatever the object held before. The type is
// recorded without being judged and a count of 0 succeeds, so callers test for these themselves.
bool CursorFile::Parse(const void* bytes, std::size_t length) {
    type_ = 0;
    entries_.clear();
    data_.clear();
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (data == nullptr || length < 6) return false;
    std::uint16_t count = Word(data + 4);
    if (6 + 16ULL * count > length) return false;
    try {
        std::vector<Entry> entries;
        entries.reserve(count);
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data + 6 + 16 * i;
            Entry entry{Word(e + 4), Word(e + 6), Dword(e + 8), Dword(e + 12)};
            // Summed in 64 bits, because an offset and a size near the 32-bit limit would wrap and
            // pass. The members are still empty on this return, as entries is local.
            if (std::uint64_t(entry.imageOffset) + entry.imageSize > length) return false;
            entries.push_back(entry);
        }
        // The entries hold offsets, not pointers, and refer to this copy, so the caller may
        // release its buffer after Parse.
        data_.assign(data, data + length);
        entries_ = std::move(entries);
    } catch (const std::bad_alloc&) {
        data_.clear();
        return false;
    }
    type_ = Word(data + 2);
    return true;
}

// The layout is complete only when the answer is true; a refusal can leave it partly filled.
bool CursorFile::ImageLayout(std::size_t entry, Layout& layout) const {
    if (entry >= entries_.size() || entries_[entry].imageSize < InfoHeaderSize) return false;
    const std::uint8_t* b = Block(entry);
    std::int64_t size = entries_[entry].imageSize;
    layout.width = Long(b + 4);
    std::int64_t height = Long(b + 8);
    layout.bits = Word(b + 14);
    std::uint32_t compression = Dword(b + 16);
    if (layout.width <= 0 || height < 2) return false;
    int bits = layout.bits;
    if (bits == 0 || (bits > 8 && bits != 16 && bits != 24 && bits != 32)) return false;
    // The stored height counts colour and mask rows together, so 64 means 32 rows. The test for
    // height < 2 also refuses negative heights.
    layout.rows = height / 2;
    layout.rowBytes = RowBytes(bits, layout.width);
    // When a row needs padding, the pixels that fit in the padding count too: 10 pixels of 4 bits
    // take 8 bytes, which makes 16. ColourPixels clears those beyond the real width.
    layout.rowPixels = bits * layout.width % 32 == 0 ? layout.width : layout.rowBytes * 8 / bits;
    layout.maskRowBytes = RowBytes(1, layout.width);
    layout.tableEntries = TableEntries(bits, compression);
    layout.colourStart = InfoHeaderSize + layout.tableEntries * 4;
    // Header, colour table, colour rows and mask rows must all lie in the
    // block; dividing keeps the products of absurd sizes from overflowing.
    if (layout.colourStart > size) return false;
    // The test above keeps this difference from going negative. A 32 by 32 image of 32 bits needs
    // 40 + 32 * (128 + 4) = 4264 bytes.
    if (layout.rows > (size - layout.colourStart) / (layout.rowBytes + layout.maskRowBytes)) return false;
    layout.maskStart = layout.colourStart + layout.rows * layout.rowBytes;
    // A one-bit image spreads to 32 times its bytes; refuse what no pixel
    // buffer would hold before asking for it.
    return layout.rowPixels * layout.rows <= PixelBuffer::MaxBytes / 4;
}

bool CursorFile::IsUsableImage(std::size_t entry) const {
    Layout layout;
    // ImageLayout must come first, since it establishes that the entry exists and holds 40 bytes.
    // The exact header size matters because the colour table is looked for right behind 40 bytes.
    return ImageLayout(entry, layout) && Dword(Block(entry)) == InfoHeaderSize;
}

// Cursors of the newer kind keep their first image as a PNG stream. The
// system sizes its pixels in 32 bits, so only sides a cursor can have, in a
// stream this program's own decoder reads through, reach it.
bool CursorFile::IsSoundPngImage(std::size_t entry) const {
    constexpr std::size_t IhdrEnd = 8 + 8 + 13;
    constexpr std::uint32_t MaxSide = 256;
    if (entry >= entries_.size() || entries_[entry].imageSize < IhdrEnd) return false;
    const std::uint8_t* b = Block(entry);
    if (std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    // PNG stores its numbers with the highest byte first, unlike the rest of a cursor file: 00 00
    // 01 00 is 256, the largest side accepted.
    auto side = [](const std::uint8_t* p) {
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    };
    const std::uint32_t width = side(b + 16), height = side(b + 20);
    // Tested before decoding, so an image with huge sides is refused without unpacking it.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return false;
    return DecodeImageMemory(b, entries_[entry].imageSize, L".png") != nullptr;
}

// Judges the first image only, the one CreateCursor uses. A file without entries fails both image
// tests, as each checks the index.
bool CursorFile::IsSoundCursorFile(const void* bytes, std::size_t length) {
    CursorFile file;
    return file.Parse(bytes, length) && file.Type() == 2 && (file.IsUsableImage(0) || file.IsSoundPngImage(0));
}

// Converts the first image, keeping its rows in file order. The width returned is the padded one
// and can exceed the width in the header; width and rows are set only on success.
bool CursorFile::ColourPixels(std::vector<std::uint32_t>& pixels, int& width, int& rows) const {
    Layout layout;
    if (type_ != 2 || !ImageLayout(0, layout)) return false;
    const std::uint8_t* b = Block(0);
    const int bits = layout.bits;
    const int rowPixels = static_cast<int>(layout.rowPixels);
    try {
        pixels.assign(static_cast<std::size_t>(layout.rowPixels * layout.rows), 0);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    const std::uint8_t* colours = b + InfoHeaderSize;
    for (std::int64_t y = 0; y < layout.rows; ++y) {
        const std::uint8_t* row = b + layout.colourStart + y * layout.rowBytes;
        std::uint32_t* out = pixels.data() + y * rowPixels;
        for (int x = 0; x < rowPixels; ++x) {
            std::uint32_t v = 0;
            if (bits == 32) {
                // Taken with its own alpha byte, while the other depths give opaque pixels. memcpy
                // is used because the row may not be aligned.
                if (4LL * x + 4 <= layout.rowBytes) std::memcpy(&v, row + 4 * x, 4);
            } else if (bits == 24) {
                if (3LL * x + 3 <= layout.rowBytes) v = OpaqueFromBgr(row + 3 * x);
            } else if (bits == 16) {
                if (2LL * x + 2 <= layout.rowBytes) v = OpaqueFrom555(Word(row + 2 * x));
            } else {
                int perByte = 8 / bits;
                int byte = x / perByte;
                // Needed for depths that don't divide 8: at 3 bits a 4-byte row counts as 10
                // pixels, but at two per byte only 8 can be read. The other two stay 0.
                if (byte < layout.rowBytes) {
                    // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4
                    // and x = 1 by 0.
                    int shift = 8 - bits * (x % perByte + 1);
                    int index = (row[byte] >> shift) & ((1 << bits) - 1);
                    if (index < layout.tableEntries) v = OpaqueFromBgr(colours + 4 * index);
                }
            }
            out[x] = v;
        }
        const std::uint8_t* mask = b + layout.maskStart + y * layout.maskRowBytes;
        // A set mask bit makes the pixel fully transparent, whatever its colour. The width test
        // comes first, so the mask is read only for real pixels.
        for (int x = 0; x < rowPixels; ++x)
            if (x >= layout.width || (mask[x / 8] >> (7 - x % 8)) & 1) out[x] = 0;
    }
    width = rowPixels;
    rows = static_cast<int>(layout.rows);
    return true;
}

HCURSOR CursorFile::CreateCursor() const {
    std::vector<std::uint32_t> pixels;
    int width = 0, rows = 0;
    if (!ColourPixels(pixels, width, rows)) return nullptr;
    HBITMAP colour = CreateDibSection32(width, rows);
    if (colour == nullptr) return nullptr;
    DIBSECTION section{};
    // The section's own pixel memory is needed for the copy below, and only GetObjectW with a
    // DIBSECTION tells where it is.
    if (GetObjectW(colour, sizeof(section), &section) == 0 || section.dsBm.bmBits == nullptr) {
        DeleteObject(colour);
        return nullptr;
    }
    std::memcpy(section.dsBm.bmBits, pixels.data(), pixels.size() * 4);
    HBITMAP mask = CreateBitmap(width, rows, 1, 1, nullptr);
    if (mask == nullptr) {
        DeleteObject(colour);
        return nullptr;
    }
    ICONINFO info{};
    // FALSE makes this a cursor rather than an icon, so that the hot spot is taken from the
    // structure.
    info.fIcon = FALSE;
    info.xHotspot = entries_[0].hotSpotX;
    info.yHotspot = entries_[0].hotSpotY;
    info.hbmMask = mask;
    info.hbmColor = colour;
    HICON cursor = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are deleted whether it succeeded or not. The
    // caller owns the returned cursor, which is null on failure.
    DeleteObject(mask);
    DeleteObject(colour);
    return static_cast<HCURSOR>(cursor);
}

// ColourPixels does the type check. A first image stored as PNG gives null: ImageLayout finds
// letters of "IHDR" where the bit depth would be.
HCURSOR CursorFile::CreateCursor(const void* bytes, std::size_t length) {
    CursorFile file;
    if (!file.Parse(bytes, length)) return nullptr;
    return file.CreateCursor();
}

}  // namespace Marl::Graphics
