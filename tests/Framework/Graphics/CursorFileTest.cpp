/*
 * Builds cursor files in memory and checks what CursorFile makes of them: the 32-bit pixels from
 * Parse and ColourPixels, the system handle from CreateCursor, and the verdict of
 * IsSoundCursorFile. The first tests fix the conversion for each bit count, with row padding and
 * the mask. The later ones feed cut, altered and oversized files, which must be refused without
 * large allocations or an escaping exception. AllocationWatch measures or limits memory there, so
 * it is created only after the input bytes are built.
 */
#include "Framework/Graphics/CursorFile.h"

#include <gtest/gtest.h>

#include <random>

#include "Framework/Graphics/AllocationWatch.h"
#include "Framework/Graphics/CursorBytes.h"
#include "Framework/Graphics/HostileCursorFiles.h"

using namespace Marl::Graphics;
using TestSupport::AllocationWatch;
using TestSupport::CursorBytes;

namespace {

// Parse must succeed before ColourPixels is asked. An empty result stands for a refusal by either,
// and width is then left untouched. The width given back is the pixel count of a padded row, which
// can exceed the image's width.
std::vector<std::uint32_t> Pixels(const std::string& bytes, int* width = nullptr) {
    CursorFile file;
    std::vector<std::uint32_t> pixels;
    int w = 0, rows = 0;
    if (!file.Parse(bytes.data(), bytes.size()) || !file.ColourPixels(pixels, w, rows)) return {};
    if (width) *width = w;
    return pixels;
}

// A 32 x 32 32-bit cursor whose alpha steps along each row; mask bits set
// on the diagonal.
CursorBytes Alpha32() {
    CursorBytes c;
    c.width = 32;
    c.height = 64;
    c.hotX = 5;
    c.hotY = 7;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) CursorBytes::Put32(c.colourRows, (std::uint32_t(x * 8) << 24) | 0x00336699u);
    for (int y = 0; y < 32; ++y) {
        std::string row(4, '\0');
        // The leftmost pixel is the highest bit: row 10 sets 0x20 in byte 1, which is pixel 10.
        row[static_cast<size_t>(y / 8)] = static_cast<char>(0x80 >> (y % 8));
        c.maskRows += row;
    }
    return c;
}

}  // namespace

TEST(CursorFile, KeepsPerPixelAlphaExceptUnderTheMask) {
    CursorBytes c = Alpha32();
    std::vector<std::uint32_t> pixels = Pixels(c.Build());
    ASSERT_EQ(pixels.size(), 32u * 32u);
    // Pixel rows are expected in the order the file stores them. A masked pixel loses its colour
    // as well as its alpha, while column 0 keeps its colour at alpha 0.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(pixels[static_cast<size_t>(y * 32 + x)], x == y ? 0u : (std::uint32_t(x * 8) << 24) | 0x00336699u) << x << "," << y;
    std::string bytes = c.Build();
    HCURSOR cursor = CursorFile::CreateCursor(bytes.data(), bytes.size());
    ASSERT_NE(cursor, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 5u);
    EXPECT_EQ(info.yHotspot, 7u);
    // GetIconInfo makes new bitmaps that the caller owns, so they are deleted apart from the
    // cursor.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    DestroyIcon(cursor);
}

TEST(CursorFile, ConvertsEachBitCount) {
    // 8 pixels wide, 1 row; mask clear.
    auto make = [](std::uint16_t bits, std::string table, std::string row) {
        CursorBytes c;
        c.width = 8;
        c.height = 2;
        c.bits = bits;
        c.table = std::move(table);
        c.colourRows = std::move(row);
        c.maskRows = std::string(4, '\0');
        return c;
    };
    // Table entries are stored blue, green, red and a spare byte. The explicit length is needed
    // because the text starts with a zero byte, where a plain C string would end.
    std::string mono = std::string("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    std::vector<std::uint32_t> b = {0xFF000000u, 0xFFFFFFFFu};
    std::string table16(64, '\0');
    table16.replace(4 * 5, 4, std::string("\x03\x02\x01\x00", 4));
    std::string table256(1024, '\0');
    // Entry 200 is picked by the byte 0xC8 in the row. Its fourth byte, 0x99, must not reach the
    // result: the pixel is 0xFF102030, opaque.
    table256.replace(4 * 200, 4, std::string("\x30\x20\x10\x99", 4));
    std::string row24;
    for (int i = 0; i < 8; ++i) row24 += std::string("\x01\x02\x03", 3);
    std::string row16;
    // Each pair is the little-endian value 0x001F: the five blue bits full, the others clear. Blue
    // has to widen from 31 to 255, giving 0xFF0000FF.
    for (int i = 0; i < 8; ++i) row16 += std::string("\x1F\x00", 2);
    // Pixels are packed from the high bits down: 0xA5 is 10100101, so the one-bit row starts with
    // entry 1, and the four-bit bytes 50 05 00 55 read as 5, 0, 0, 5, 0, 0, 5, 5.
    struct Case {
        const char* what;
        CursorBytes cursor;
        std::vector<std::uint32_t> want;
    } cases[] = {
        {"1-bit", make(1, mono, std::string("\xA5\x00\x00\x00", 4)), {b[1], b[0], b[1], b[0], b[0], b[1], b[0], b[1]}},
        {"4-bit", make(4, table16, std::string("\x50\x05\x00\x55", 4)),
         {0xFF010203u, 0xFF000000u, 0xFF000000u, 0xFF010203u, 0xFF000000u, 0xFF000000u, 0xFF010203u, 0xFF010203u}},
        {"8-bit", make(8, table256, std::string("\xC8\x00\xC8\x00\x00\x00\x00\xC8", 8)),
         {0xFF102030u, 0xFF000000u, 0xFF102030u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF102030u}},
        {"24-bit", make(24, "", row24), std::vector<std::uint32_t>(8, 0xFF030201u)},
        {"16-bit", make(16, "", row16), std::vector<std::uint32_t>(8, 0xFF0000FFu)},
    };
    // A 1-bit row of 8 pixels is padded to 4 bytes, so 32 pixels a row, cleared past the width.
    cases[0].want.resize(32, 0);
    for (const Case& c : cases) EXPECT_EQ(Pixels(c.cursor.Build()), c.want) << c.what;
}

TEST(CursorFile, PaddedRowsAndTheMaskPastTheWidth) {
    // 24-bit, 5 wide: 15 row bytes padded to 16, still 5 pixels a row.
    CursorBytes c;
    c.width = 5;
    c.height = 2;
    c.bits = 24;
    c.colourRows = std::string(16, '\x40');
    // 0x08 is the bit of pixel 4, the last one inside the width, so only that pixel is cleared.
    c.maskRows = std::string("\x08\x00\x00\x00", 4);
    int width = 0;
    std::vector<std::uint32_t> pixels = Pixels(c.Build(), &width);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0xFF404040u, 0xFF404040u, 0xFF404040u, 0xFF404040u, 0}));
    // 1-bit, 12 wide: the row pixel count follows the padded row, the mask clears past the width.
    CursorBytes mono;
    mono.width = 12;
    mono.height = 2;
    mono.bits = 1;
    mono.table = std::string("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    // All 32 colour bits are set and the mask is clear, so the zeros expected from pixel 12 on can
    // come only from the width.
    mono.colourRows = std::string("\xFF\xFF\xFF\xFF", 4);
    mono.maskRows = std::string(4, '\0');
    pixels = Pixels(mono.Build(), &width);
    EXPECT_EQ(width, 32);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(pixels[static_cast<size_t>(x)], x < 12 ? 0xFFFFFFFFu : 0u) << x;
}

// Rows are stored padded to whole 32-bit words of bits, the mask's too: 36
// one-bit pixels take 8 bytes, 9 four-bit pixels 8 bytes.
TEST(CursorFile, RowsTakeWholeWords) {
    // rowPixels is what fits in the padded row: 17 four-bit pixels are 68 bits, hence three words,
    // 12 bytes and 24 pixels.
    struct Case {
        const char* what;
        int width;
        std::uint16_t bits;
        int rowBytes, rowPixels;
    } cases[] = {
        {"1-bit, 36 wide", 36, 1, 8, 64}, {"1-bit, 33 wide", 33, 1, 8, 64}, {"1-bit, 39 wide", 39, 1, 8, 64},
        {"1-bit, 32 wide", 32, 1, 4, 32}, {"4-bit, 9 wide", 9, 4, 8, 16},   {"4-bit, 17 wide", 17, 4, 12, 24},
        {"8-bit, 5 wide", 5, 8, 8, 8},    {"8-bit, 4 wide", 4, 8, 4, 4},
    };
    for (const Case& c : cases) {
        const int colours = 1 << c.bits;
        CursorBytes cursor;
        cursor.width = c.width;
        // As many rows as columns, so the masked diagonal passes through each column, those in the
        // last, partly filled word too.
        cursor.height = 2 * c.width;
        cursor.bits = c.bits;
        // Each entry a case uses has its own colour, so a wrong index shows. The 8-bit cases are
        // at most 5 wide and reach only entry 8, 0x00382818; from entry 208 on the sum would carry
        // into the top byte.
        for (int i = 0; i < colours; ++i)
            CursorBytes::Put32(cursor.table, 0x00010101u * static_cast<std::uint32_t>(i) + 0x00302010u);
        // Mask rows hold one bit a pixel whatever the colour depth: 9 pixels take 4 bytes here,
        // though their four-bit colours take 8.
        const int maskRowBytes = (c.width + 31) / 32 * 4;
        std::vector<std::uint32_t> want;
        for (int y = 0; y < c.width; ++y) {
            std::string row(static_cast<size_t>(c.rowBytes), '\0');
            std::string mask(static_cast<size_t>(maskRowBytes), '\0');
            for (int x = 0; x < c.width; ++x) {
                int index = (x + y) % colours;
                int bit = x * c.bits;
                // The shift puts earlier pixels in the higher bits: at four bits, pixel 0 moves up
                // by 4 and pixel 1 stays in the low half.
                row[static_cast<size_t>(bit / 8)] |= static_cast<char>(index << (8 - c.bits - bit % 8));
                if (x == y) mask[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            }
            cursor.colourRows += row;
            cursor.maskRows += mask;
            for (int x = 0; x < c.rowPixels; ++x) {
                std::uint32_t entry = 0x00010101u * static_cast<std::uint32_t>((x + y) % colours) + 0x00302010u;
                want.push_back(x >= c.width || x == y ? 0u : 0xFF000000u | entry);
            }
        }
        int width = 0;
        EXPECT_EQ(Pixels(cursor.Build(), &width), want) << c.what;
        EXPECT_EQ(width, c.rowPixels) << c.what;
    }
}

TEST(CursorFile, RefusesWhatMakesNoCursor) {
    std::vector<std::pair<const char*, std::string>> cases;
    CursorBytes c = Alpha32();
    c.type = 1;
    cases.push_back({"icon", c.Build()});
    c = Alpha32();
    c.bits = 0;
    cases.push_back({"bit count 0", c.Build()});
    c = Alpha32();
    c.bits = 12;
    cases.push_back({"bit count 12", c.Build()});
    c = Alpha32();
    // Half of 1 rounds down to 0, which leaves no colour rows.
    c.height = 1;
    cases.push_back({"height 1", c.Build()});
    c = Alpha32();
    // The mask needs 32 rows of 4 bytes, 128 in all. The directory gives the shortened block's
    // true size, so only the sum of the rows shows the lack.
    c.maskRows.resize(100);
    cases.push_back({"rows past the block", c.Build()});
    c = Alpha32();
    c.height = 0x7FFFFFF0;
    cases.push_back({"huge height", c.Build()});
    c = Alpha32();
    // At 4 bytes a pixel one row would take 2^32 bytes, which is 0 in 32-bit arithmetic.
    c.width = 0x40000000;
    cases.push_back({"huge width", c.Build()});
    c = Alpha32();
    c.imageSize = 0x7FFFFFFF;
    cases.push_back({"block past the file", c.Build()});
    c = Alpha32();
    c.colourRows.clear();
    c.maskRows.clear();
    c.table.clear();
    cases.push_back({"header only", c.Build()});
    cases.push_back({"cut header", c.Build().substr(0, 4)});
    std::string many = Alpha32().Build();
    many[4] = static_cast<char>(0xFF);
    cases.push_back({"directory past the file", many});
    for (auto& [what, bytes] : cases) {
        EXPECT_TRUE(Pixels(bytes).empty()) << what;
        EXPECT_EQ(CursorFile::CreateCursor(bytes.data(), bytes.size()), nullptr) << what;
    }
    EXPECT_EQ(CursorFile::CreateCursor(nullptr, 10), nullptr);
}

// Only a file whose first image this reader takes is sound enough for the
// system's reader; so is every image of an animated cursor's frame.
TEST(CursorFile, SoundFilesAreThoseThisReaderTakes) {
    for (auto& [what, bytes] : TestSupport::HostileCursorFiles())
        EXPECT_FALSE(CursorFile::IsSoundCursorFile(bytes.data(), bytes.size())) << what;
    std::string good = Alpha32().Build();
    EXPECT_TRUE(CursorFile::IsSoundCursorFile(good.data(), good.size()));
    // Byte 22 follows the 6-byte file header and one 16-byte entry; it is the low byte of the
    // bitmap header's size, 40 until now.
    std::string v5 = good;
    v5[22] = 124;  // a larger bitmap header, read by the system and not here
    EXPECT_FALSE(CursorFile::IsSoundCursorFile(v5.data(), v5.size()));
    EXPECT_FALSE(CursorFile::IsSoundCursorFile(nullptr, 10));
}

// The system's file loader reads PNG images of cursors itself; whole
// streams of a cursor's sides go to it, others do not.
TEST(CursorFile, APngImageGoesToTheSystemOnlyWholeAndOfACursorsSides) {
    // The sound cases have no side above 256 and as many rows as their height. In the last one,
    // 65536 x 16384 pixels of 4 bytes make 2^32 bytes, which wraps to 0 in 32 bits.
    const struct {
        unsigned width, height, rows;
        bool sound;
    } cases[] = {{32, 32, 32, true}, {256, 256, 256, true}, {1, 1, 1, true}, {257, 4, 4, false},
                 {4, 257, 257, false}, {32, 32, 31, false}, {65536, 16384, 3, false}};
    for (const auto& c : cases) {
        const std::string bytes = TestSupport::PngCursor(c.width, c.height, c.rows);
        EXPECT_EQ(CursorFile::IsSoundCursorFile(bytes.data(), bytes.size()), c.sound)
            << c.width << " x " << c.height << ", " << c.rows << " rows";
    }
}

TEST(CursorFile, HostileBytesFailQuietly) {
    CursorBytes small;
    small.width = 8;
    small.height = 16;
    small.bits = 4;
    small.table = std::string(64, '\x11');
    small.colourRows = std::string(32, '\x12');
    small.maskRows = std::string(32, '\x0F');
    std::string good = small.Build();
    ASSERT_FALSE(Pixels(good).empty());
    // Either outcome is accepted, since some changed files are still valid; the test is that the
    // call returns. A cursor that does come out is destroyed, so the loops pile up no handles.
    auto check = [](const std::string& bytes) {
        HCURSOR cursor = CursorFile::CreateCursor(bytes.data(), bytes.size());
        if (cursor) DestroyIcon(cursor);
    };
    for (size_t n = 0; n < good.size(); ++n) check(good.substr(0, n));
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        // One to three bytes are changed, all among the first 64: the 22 bytes of directory, the
        // 40-byte bitmap header and the first two of the colour table.
        for (int k = 0; k < 1 + static_cast<int>(random() % 3); ++k)
            bytes[random() % 64] = static_cast<char>(random());
        check(bytes);
    }
}

// Headers made to ask for more than the file holds: every one is refused
// without asking for the memory it names.
TEST(CursorFile, CraftedHeadersAskForNoMoreThanTheFile) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases;
    // 4000 directory entries that each name the whole file as their block.
    const std::uint16_t count = 4000;
    const std::string block = Alpha32().Block();
    // 6 + 64000 + 4264 = 68270 bytes. With offset 0, each entry covers the whole file; a copy for
    // each would take about 273 MB, against a limit below of some 339 KB.
    const std::uint32_t length = static_cast<std::uint32_t>(6 + 16 * count + block.size());
    std::string shared;
    CursorBytes::Put16(shared, 0);
    CursorBytes::Put16(shared, 2);
    CursorBytes::Put16(shared, count);
    for (int i = 0; i < count; ++i) {
        CursorBytes::Put32(shared, 0x00002020);
        CursorBytes::Put32(shared, 0);
        CursorBytes::Put32(shared, length);
        CursorBytes::Put32(shared, 0);
    }
    cases.push_back({"4000 entries sharing the file", shared + block});
    // Sizes whose products pass 32 and 64 bits.
    for (std::int32_t width : {0x7FFFFFFF, 0x40000001, 0x20000000}) {
        CursorBytes c = Alpha32();
        c.width = width;
        // Even, so it halves to 0x3FFFFFFF rows. At 32 bits a pixel the width 0x20000000 already
        // makes 2^34 bits a row, 0 in 32-bit arithmetic.
        c.height = 0x7FFFFFFE;
        c.bits = 32;
        cases.push_back({"huge sides", c.Build()});
        c.bits = 1;
        c.table = std::string(8, '\0');
        cases.push_back({"huge one-bit sides", c.Build()});
    }
    for (const Case& c : cases) {
        // Created anew for each case, so the total counts that case alone. The fixed 65536 in the
        // limit leaves small files room for allocations that do not grow with the input.
        AllocationWatch watch;
        HCURSOR cursor = CursorFile::CreateCursor(c.bytes.data(), c.bytes.size());
        if (cursor) DestroyIcon(cursor);
        EXPECT_LT(watch.Total(), 4 * c.bytes.size() + 65536) << c.what;
    }
    // A one-bit image of 2^20 x 257 pixels: its 64 MB would become more
    // than a gigabyte of pixels.
    CursorBytes mono;
    mono.width = 1 << 20;
    mono.height = 2 * 257;
    mono.bits = 1;
    mono.table = std::string("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    mono.colourRows.assign((1u << 17) * 257u, '\x55');
    mono.maskRows.assign((1u << 17) * 257u, '\0');
    std::string big = mono.Build();
    mono = CursorBytes();
    AllocationWatch watch;
    EXPECT_EQ(CursorFile::CreateCursor(big.data(), big.size()), nullptr);
    // The limit is about 135 MB, twice the file, while the pixels would take 2^20 x 257 x 4 bytes,
    // about 1078 MB.
    EXPECT_LT(watch.Largest(), 2 * big.size());
}

TEST(CursorFile, AnAllocationFailureMakesNoCursor) {
    std::string bytes = Alpha32().Build();
    AllocationWatch watch;
    // The pixels of a 32 x 32 image take 4096 bytes, so a buffer for them cannot be had. The
    // failure must come back as null or false: an exception that escaped would fail the test.
    watch.FailAbove(512);
    EXPECT_EQ(CursorFile::CreateCursor(bytes.data(), bytes.size()), nullptr);
    CursorFile file;
    std::vector<std::uint32_t> pixels;
    int width = 0, rows = 0;
    // Either step may be the one that fails; the test asks only that both do not succeed.
    EXPECT_FALSE(file.Parse(bytes.data(), bytes.size()) && file.ColourPixels(pixels, width, rows));
}
