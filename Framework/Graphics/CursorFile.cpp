/*
 * Turns the bytes of a cursor file into a Windows cursor. Parse copies each image's block out of
 * the input and works out its row sizes, so the input may be freed afterwards. ColourPixels then
 * decodes the first image to 32-bit pixels with its mask applied, and CreateCursor hands those to
 * Windows through a DIB section. Offsets and sizes come from the file, so they are checked against
 * the lengths before they are used.
 */
#include "Framework/Graphics/CursorFile.h"

#include <cstring>

#include "Framework/Graphics/DibImage32.h"

namespace Marl::Graphics {

namespace {

constexpr std::size_t InfoHeaderSize = 40;

// Built from single bytes, low byte first, so fields need no alignment.
std::uint16_t Word(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Dword(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::int32_t Long(const std::uint8_t* p) { return static_cast<std::int32_t>(Dword(p)); }
std::uint32_t Channel5(std::uint32_t c5) { return c5 * 255 / 31; }

// Four-byte entries between header and pixels: three channel masks for bit fields, else a palette
// of 2^bits, 16 for 4 bits.
int TableEntries(int bits, std::uint32_t compression) {
    if (compression == BI_BITFIELDS) return 3;
    return bits <= 8 ? (1 << bits) : 0;
}

}  // namespace

// Clears the earlier result first. A bad entry answers false but leaves type_ and the entries
// before it filled. entries_ and images_ grow together, so one index serves both.
bool CursorFile::Parse(const void* bytes, std::size_t length) {
    type_ = 0;
    entries_.clear();
    images_.clear();
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (data == nullptr || length < 6) return false;
    type_ = Word(data + 2);
    std::uint16_t count = Word(data + 4);
    if (6 + 16ULL * count > length) return false;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + 16 * i;
        Entry entry{Word(e + 4), Word(e + 6), Dword(e + 8), Dword(e + 12)};
        // Added in 64 bits, so a large offset and size cannot wrap round and pass.
        if (std::uint64_t(entry.imageOffset) + entry.imageSize > length) return false;
        Image image;
        image.block.assign(data + entry.imageOffset, data + entry.imageOffset + entry.imageSize);
        if (image.block.size() >= InfoHeaderSize) {
            std::int64_t width = Long(image.block.data() + 4);
            int bits = Word(image.block.data() + 14);
            std::int64_t rowBytes = bits * width / 8;
            std::int64_t rowPixels = width;
            // Rows are padded to 4 bytes and the padding is counted as pixels: 20 pixels of 4 bits
            // take 10 bytes, padded to 12, so rowPixels becomes 24.
            if (rowBytes % 4 != 0) {
                rowBytes += 4 - rowBytes % 4;
                rowPixels = bits > 0 ? rowBytes * 8 / bits : 0;
            }
            image.rowPixels = rowPixels > 0 && rowPixels <= 0x7FFFFFFF ? static_cast<int>(rowPixels) : 0;
            // Zero marks an unusable layout, which ColourPixels refuses.
            if (width <= 0 || bits <= 0 || rowBytes > 0x7FFFFFFF || image.rowPixels <= 0) rowBytes = image.rowPixels = 0;
            image.rowBytes = static_cast<int>(rowBytes);
        }
        entries_.push_back(entry);
        images_.push_back(std::move(image));
    }
    return true;
}

bool CursorFile::ColourPixels(std::vector<std::uint32_t>& pixels, int& width, int& rows) const {
    // Type 2 is a cursor; in an icon the words read as hot spot mean something else.
    if (type_ != 2 || images_.empty()) return false;
    const Image& image = images_[0];
    const std::vector<std::uint8_t>& b = image.block;
    if (b.size() < InfoHeaderSize) return false;
    std::int64_t w = Long(b.data() + 4);
    std::int64_t h = Long(b.data() + 8);
    int bits = Word(b.data() + 14);
    std::uint32_t compression = Dword(b.data() + 16);
    if (w <= 0 || h < 2) return false;
    if (bits == 0 || (bits > 8 && bits != 16 && bits != 24 && bits != 32)) return false;
    if (image.rowPixels <= 0 || image.rowBytes <= 0) return false;
    // The stored height counts colour rows and mask rows together, so 64 means a cursor 32 high.
    std::int64_t n = h / 2;
    std::int64_t maskRow = w / 8;
    // Mask rows hold one bit per pixel, rounded up to 4 bytes: width 32 takes 4, width 33 takes 8.
    if (maskRow % 4 != 0 || w % 8 != 0) maskRow = (maskRow - maskRow % 4) + 4;
    std::int64_t table = TableEntries(bits, compression);
    std::int64_t colourStart = InfoHeaderSize + table * 4;
    std::int64_t maskStart = colourStart + n * image.rowBytes;
    // Header, colour table, colour rows and mask rows must all lie in the block.
    if (maskStart + n * maskRow > static_cast<std::int64_t>(b.size())) return false;

    int rowPixels = image.rowPixels;
    pixels.assign(static_cast<std::size_t>(rowPixels * n), 0);
    const std::uint8_t* colours = b.data() + InfoHeaderSize;
    for (std::int64_t y = 0; y < n; ++y) {
        const std::uint8_t* row = b.data() + colourStart + y * image.rowBytes;
        std::uint32_t* out = pixels.data() + y * rowPixels;
        for (int x = 0; x < rowPixels; ++x) {
            std::uint32_t v = 0;
            if (bits == 32) {
                if (4LL * x + 4 <= image.rowBytes) std::memcpy(&v, row + 4 * x, 4);
            } else if (bits == 24) {
                if (3LL * x + 3 <= image.rowBytes) v = 0xFF000000u | (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
            } else if (bits == 16) {
                if (2LL * x + 2 <= image.rowBytes) {
                    std::uint32_t c = Word(row + 2 * x);
                    v = 0xFF000000u | (Channel5((c >> 10) & 0x1F) << 16) | (Channel5((c >> 5) & 0x1F) << 8) | Channel5(c & 0x1F);
                }
            } else {
                int perByte = 8 / bits;
                int byte = x / perByte;
                if (byte < image.rowBytes) {
                    // The leftmost pixel sits in the highest bits. For 4 bits and x = 3 the byte
                    // is 1 and the shift 0, the low half.
                    int shift = 8 - bits * (x % perByte + 1);
                    int index = (row[byte] >> shift) & ((1 << bits) - 1);
                    if (index < table) {
                        const std::uint8_t* c = colours + 4 * index;
                        v = 0xFF000000u | (std::uint32_t(c[2]) << 16) | (std::uint32_t(c[1]) << 8) | c[0];
                    }
                }
            }
            out[x] = v;
        }
        const std::uint8_t* mask = b.data() + maskStart + y * maskRow;
        // A set mask bit makes the pixel fully transparent. Padding columns are cleared before the
        // mask is looked at, since it need not reach them.
        for (int x = 0; x < rowPixels; ++x)
            if (x >= w || (mask[x / 8] >> (7 - x % 8)) & 1) out[x] = 0;
    }
    width = rowPixels;
    rows = static_cast<int>(n);
    return true;
}

HCURSOR CursorFile::CreateCursor() const {
    std::vector<std::uint32_t> pixels;
    int width = 0, rows = 0;
    if (!ColourPixels(pixels, width, rows)) return nullptr;
    HBITMAP colour = CreateDibSection32(width, rows);
    if (colour == nullptr) return nullptr;
    DIBSECTION section{};
    if (GetObjectW(colour, sizeof(section), &section) == 0 || section.dsBm.bmBits == nullptr) {
        DeleteObject(colour);
        return nullptr;
    }
    // One copy is enough because 32-bit rows have no padding; the rows keep the order they have in
    // the file.
    std::memcpy(section.dsBm.bmBits, pixels.data(), pixels.size() * 4);
    HBITMAP mask = CreateBitmap(width, rows, 1, 1, nullptr);
    if (mask == nullptr) {
        DeleteObject(colour);
        return nullptr;
    }
    ICONINFO info{};
    // FALSE asks for a cursor, for which Windows uses the hot spot given here.
    info.fIcon = FALSE;
    info.xHotspot = entries_[0].hotSpotX;
    info.yHotspot = entries_[0].hotSpotY;
    info.hbmMask = mask;
    info.hbmColor = colour;
    HICON cursor = CreateIconIndirect(&info);
    // CreateIconIndirect makes its own copies, so both bitmaps are deleted whether or not it
    // succeeded. The caller owns the cursor.
    DeleteObject(mask);
    DeleteObject(colour);
    return static_cast<HCURSOR>(cursor);
}

HCURSOR CursorFile::CreateCursor(const void* bytes, std::size_t length) {
    CursorFile file;
    if (!file.Parse(bytes, length)) return nullptr;
    return file.CreateCursor();
}

}  // namespace Marl::Graphics
