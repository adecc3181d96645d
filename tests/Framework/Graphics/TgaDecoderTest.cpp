#include "Framework/Graphics/TgaDecoder.h"

#include <gtest/gtest.h>

#include <random>

#include "Framework/Graphics/AllocationWatch.h"
#include "Framework/Graphics/ImageDecoder.h"
#include "Framework/Graphics/TgaBytes.h"
#include "support/TempFolder.h"

using namespace Marl::Graphics;
using TestSupport::AllocationWatch;
using TestSupport::TgaBytes;

namespace {

// The length travels with the pointer, so zero bytes inside the file do not end it.
std::unique_ptr<PixelBuffer> Decode(const std::string& bytes) {
    return DecodeImageMemory(bytes.data(), bytes.size(), L".tga");
}

// A failed decode becomes an empty vector, so a comparison fails with a message instead of reading
// through a null pointer.
std::vector<std::uint32_t> Pixels(const std::unique_ptr<PixelBuffer>& b) {
    if (!b || b->IsNull()) return {};
    return std::vector<std::uint32_t>(b->Pixels(), b->Pixels() + b->Width() * b->Height());
}

// Stores the lowest byte first, the order of 32-bit TGA pixels: 0xFFFF0000, opaque red, becomes 00
// 00 FF FF.
std::string Bgra(std::uint32_t argb) {
    return {static_cast<char>(argb & 0xFF), static_cast<char>((argb >> 8) & 0xFF),
            static_cast<char>((argb >> 16) & 0xFF), static_cast<char>(argb >> 24)};
}

// 2 x 2, 32-bit: top row red, green; bottom row blue, half-transparent white.
const std::vector<std::uint32_t> Upright = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu};

// Stores the Upright picture in the order the descriptor announces, so that a correct decoder gets
// Upright back. Bit 0x20 means top row first, bit 0x10 means right to left. For 0x08 neither is
// set, which selects {2, 3, 0, 1}, the bottom row first; 0x38 selects {1, 0, 3, 2}, top row first
// with both rows mirrored.
TgaBytes Square(std::uint8_t descriptor) {
    TgaBytes t;
    t.width = t.height = 2;
    t.descriptor = descriptor;
    const int order[4][4] = {{2, 3, 0, 1}, {0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}};
    int which = (descriptor & 0x20 ? 1 : 0) + (descriptor & 0x10 ? 2 : 0);
    for (int i : order[which]) t.pixels += Bgra(Upright[static_cast<size_t>(i)]);
    return t;
}

// An image of that type, depth and sides, its pixel bytes still to come.
TgaBytes Sized(std::uint8_t imageType, std::uint8_t depth, std::uint16_t width, std::uint16_t height) {
    TgaBytes t;
    t.imageType = imageType;
    t.depth = depth;
    t.width = width;
    t.height = height;
    return t;
}

// An 8-bit image of that type and those sides through the colour map
// given, of entries of entryBits bits.
TgaBytes Mapped(std::uint8_t imageType, std::uint8_t entryBits, const std::string& colourMap, std::uint16_t width,
                std::uint16_t height) {
    TgaBytes t = Sized(imageType, 8, width, height);
    t.colourMapType = 1;
    t.mapEntrySize = entryBits;
    t.mapLength = static_cast<std::uint16_t>(colourMap.size() * 8 / entryBits);
    t.colourMap = colourMap;
    return t;
}

}  // namespace

TEST(TgaDecoder, EveryRowOrderDecodesUpright) {
    // The low four bits stay 8, the count of alpha bits; just the two order bits vary.
    for (std::uint8_t descriptor : {0x08, 0x28, 0x18, 0x38}) EXPECT_EQ(Pixels(Decode(Square(descriptor).Build())), Upright) << int(descriptor);
}

TEST(TgaDecoder, TheFilePathDecodesLikeMemory) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"a.tga", Square(0x08).Build());
    FILE* file = _wfopen((folder / L"a.tga").c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Pixels(DecodeImageFile(file, L".tga")), Upright);
    std::fclose(file);
    TgaBytes old = Square(0x08);
    // The same picture with a wrong signature has to be refused on the file path as well.
    old.signature = false;
    folder.WriteFile(L"old.tga", old.Build());
    file = _wfopen((folder / L"old.tga").c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(DecodeImageFile(file, L".tga"), nullptr);
    std::fclose(file);
}

TEST(TgaDecoder, AnImageIdIsSkipped) {
    TgaBytes t = Square(0x08);
    // Moves the pixel data from offset 18 to 23, so ignoring the id length would read text as
    // colours.
    t.id = "hello";
    EXPECT_EQ(Pixels(Decode(t.Build())), Upright);
}

TEST(TgaDecoder, ConvertsEachDepth) {
    // The 16-bit values are little-endian with five bits per channel. E0 03 is 0x03E0, all five
    // green bits, and 31 widens to 255. FF 7F and FF FF differ in the top bit alone and both give
    // opaque white, so that bit does not count as alpha.
    struct Case {
        std::uint8_t depth;
        std::string stored;
        std::uint32_t pixel;
    } cases[] = {
        {32, std::string("\x01\x02\x03\x04", 4), 0x04030201u},
        {24, std::string("\x01\x02\x03", 3), 0xFF030201u},
        {16, std::string("\xFF\x7F", 2), 0xFFFFFFFFu},
        {16, std::string("\x1F\x00", 2), 0xFF0000FFu},
        {16, std::string("\xFF\xFF", 2), 0xFFFFFFFFu},
        {16, std::string("\xE0\x03", 2), 0xFF00FF00u},
        {8, std::string("\x80", 1), 0xFF808080u},
    };
    for (const Case& c : cases) {
        TgaBytes t;
        // Type 3 is greyscale and type 2 is true colour; one grey byte fills all three colour
        // channels.
        t.imageType = c.depth == 8 ? 3 : 2;
        t.depth = c.depth;
        t.pixels = c.stored;
        EXPECT_EQ(Pixels(Decode(t.Build())), std::vector<std::uint32_t>{c.pixel}) << int(c.depth);
    }
}

TEST(TgaDecoder, ColourMapsWithAKeyColour) {
    for (std::uint8_t entrySize : {24, 32}) {
        TgaBytes t = Mapped(1, entrySize,
                            entrySize == 24 ? std::string("\x30\x20\x10" "\x00\x00\xFF" "\x80\x80\x80", 9)
                                            : std::string("\x30\x20\x10\x40" "\x00\x00\xFF\xFF" "\x80\x80\x80\xFF", 12),
                            3, 1);
        t.pixels = std::string("\x02\x01\x00", 3);
        t.extension = true;
        t.key = std::string("\x00\x80\x80\x80", 4);
        std::vector<std::uint32_t> want = entrySize == 24 ? std::vector<std::uint32_t>{0, 0xFFFF0000u, 0xFF102030u}
                                                          : std::vector<std::uint32_t>{0xFF808080u, 0xFFFF0000u, 0x40102030u};
        EXPECT_EQ(Pixels(Decode(t.Build())), want) << int(entrySize);
    }
}

TEST(TgaDecoder, AGreyKeyColourTurnsTransparent) {
    TgaBytes t = Sized(3, 8, 3, 1);
    t.pixels = "\x80\x7F\x80";
    t.extension = true;
    t.key = std::string("\x00\x80\x80\x80", 4);
    EXPECT_EQ(Pixels(Decode(t.Build())), (std::vector<std::uint32_t>{0, 0xFF7F7F7Fu, 0}));
    t.extension = false;
    EXPECT_EQ(Pixels(Decode(t.Build())), (std::vector<std::uint32_t>{0xFF808080u, 0xFF7F7F7Fu, 0xFF808080u}));
}

TEST(TgaDecoder, RunLengthPackets) {
    TgaBytes t = Sized(10, 24, 6, 1);
    t.descriptor = 0x20;
    t.pixels = std::string("\x83\x01\x02\x03" "\x01\x0A\x0B\x0C\x0D\x0E\x0F", 11);
    std::vector<std::uint32_t> want(4, 0xFF030201u);
    want.push_back(0xFF0C0B0Au);
    want.push_back(0xFF0F0E0Du);
    EXPECT_EQ(Pixels(Decode(t.Build())), want);
    // A packet longer than what is missing is cut; run-length rows follow the row order too.
    TgaBytes cut = t;
    cut.pixels = std::string("\xFF\x01\x02\x03", 4);
    EXPECT_EQ(Pixels(Decode(cut.Build())), std::vector<std::uint32_t>(6, 0xFF030201u));
    TgaBytes mapped = Mapped(9, 24, std::string("\x00\x00\x00\xFF\xFF\xFF", 6), 2, 2);
    mapped.pixels = std::string("\x81\x00\x81\x01", 4);  // stored bottom row first
    EXPECT_EQ(Pixels(Decode(mapped.Build())),
              (std::vector<std::uint32_t>{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u}));
}

TEST(TgaDecoder, RefusesDamagedOrUnsupportedImages) {
    auto base = [] {
        TgaBytes t = Sized(2, 32, 2, 2);
        t.pixels = std::string(16, '\x11');
        return t;
    };
    auto mapped = [] {
        TgaBytes t = Mapped(1, 24, std::string(6, '\x22'), 2, 1);
        t.pixels = std::string("\x00\x01", 2);
        return t;
    };
    // The sound 2 x 2 image, or the sound mapped one, with a change.
    const struct {
        const char* what;
        bool isMapped;
        void (*change)(TgaBytes&);
    } cases[] = {
        {"TGA 1.0", false, [](TgaBytes& t) { t.signature = false; }},
        {"no image", false, [](TgaBytes& t) { t.imageType = 0; }},
        {"short pixels", false, [](TgaBytes& t) { t.pixels.resize(15); }},
        {"zero depth", false, [](TgaBytes& t) { t.depth = 0; }},
        {"15-bit depth", false, [](TgaBytes& t) { t.depth = 15; }},
        {"40-bit depth", false, [](TgaBytes& t) { t.depth = 40; }},
        {"huge", false, [](TgaBytes& t) { t.width = t.height = 0xFFFF; }},
        {"run-length data ends early", false,
         [](TgaBytes& t) {
             t.imageType = 10;
             t.pixels = "\x83\x01\x02\x03";
         }},
        {"raw packet past the end", false,
         [](TgaBytes& t) {
             t.imageType = 10;
             t.pixels = "\x01\x01\x02\x03";
         }},
        {"run length cannot fill a huge image", false,
         [](TgaBytes& t) {
             t.imageType = 10;
             t.width = t.height = 0xFFFF;
             t.pixels = "\xFF\x01\x02\x03\x04";
         }},
        {"2-byte map entries", true,
         [](TgaBytes& t) {
             t.mapEntrySize = 16;
             t.colourMap = std::string(4, '\x22');
         }},
        {"index past the map", true, [](TgaBytes& t) { t.pixels = std::string("\x00\x02", 2); }},
        {"map past the end", true,
         [](TgaBytes& t) {
             t.mapLength = 60000;
             t.pixels.clear();
         }},
    };
    for (const auto& c : cases) {
        TgaBytes t = c.isMapped ? mapped() : base();
        c.change(t);
        EXPECT_EQ(Decode(t.Build()), nullptr) << c.what;
    }
    EXPECT_EQ(Decode(std::string("TRUEVISION-XFILE.")), nullptr);
    EXPECT_EQ(Pixels(Decode(mapped().Build())), (std::vector<std::uint32_t>{0xFF222222u, 0xFF222222u}));
}

TEST(TgaDecoder, HostileBytesFailQuietly) {
    std::vector<std::string> goods;
    TgaBytes rle = Sized(10, 24, 5, 3);
    rle.pixels = std::string("\x84\x01\x02\x03\x09\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
                             "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E", 35);
    rle.extension = true;
    goods.push_back(rle.Build());
    ASSERT_NE(Decode(goods.back()), nullptr);
    TgaBytes mapped = Mapped(9, 32, std::string(8, '\x22'), 4, 2);
    mapped.pixels = std::string("\x83\x00\x03\x01\x00\x01\x00", 7);
    goods.push_back(mapped.Build());
    ASSERT_NE(Decode(goods.back()), nullptr);
    auto check = [](const std::string& bytes) {
        auto decoded = Decode(bytes);
        if (decoded) {
            EXPECT_FALSE(decoded->IsNull());
        }
    };
    std::mt19937 random(2026);
    for (const std::string& good : goods) {
        for (size_t n = 0; n < good.size(); ++n) check(good.substr(0, n));
        for (int round = 0; round < 400; ++round) {
            std::string bytes = good;
            for (int k = 0; k < 1 + static_cast<int>(random() % 3); ++k)
                bytes[random() % (bytes.size() - 26)] = static_cast<char>(random());
            check(bytes);
        }
    }
}

// Headers that announce far more than the file holds are refused before
// anything of their size is asked for.
TEST(TgaDecoder, CraftedHeadersAskForNoMoreThanTheData) {
    struct Case {
        const char* what;
        std::uint16_t width, height;
        std::uint8_t depth, imageType;
        std::string pixels;
    };
    // Full 128-pixel repeat packets of one opaque value.
    auto runs = [](std::size_t packets, int bytesPerPixel) {
        std::string packet(1, '\xFF');
        packet += std::string(static_cast<size_t>(bytesPerPixel), '\x7F');
        std::string out;
        out.reserve(packets * packet.size());
        for (std::size_t i = 0; i < packets; ++i) out += packet;
        return out;
    };
    const Case cases[] = {
        // 2^32 + 196604 bytes of pixels, which 32 bits would cut to 196604.
        {"65535 x 16385 at 32 bits, run-length", 65535, 16385, 32, 10, runs(8388992 / 5 + 1, 4)},
        {"20000 x 20000 at 32 bits in 3.3 MB", 20000, 20000, 32, 10, runs(660000, 4)},
        // Just within what a pixel buffer holds, but 3 MB of packets fill a
        // third of it.
        {"16384 x 16384 at 32 bits in 3 MB", 16384, 16384, 32, 10, runs(600000, 4)},
        {"16384 x 16384 at 8 bits in 2 MB", 16384, 16384, 8, 11, runs(1000000, 1)},
        {"65535 x 65535 at 32 bits, uncompressed", 65535, 65535, 32, 2, std::string(4096, '\x11')},
        {"16384 x 16384 at 24 bits, uncompressed", 16384, 16384, 24, 2, std::string(4096, '\x11')},
    };
    for (const Case& c : cases) {
        TgaBytes t = Sized(c.imageType, c.depth, c.width, c.height);
        t.pixels = c.pixels;
        std::string bytes = t.Build();
        t.pixels.clear();
        AllocationWatch watch;
        EXPECT_EQ(Decode(bytes), nullptr) << c.what;
        EXPECT_LT(watch.Largest(), 2 * bytes.size() + 4096) << c.what;
    }
}

TEST(TgaDecoder, RunLengthDataThatEndsEarlyIsRefused) {
    TgaBytes t = Sized(10, 32, 4, 2);
    const char* cases[][2] = {
        {"a repeated value cut short", "\x87\x01\x02"},
        {"a raw packet cut short", "\x07\x01\x02\x03\x04\x05\x06\x07\x08"},
        {"a header byte and nothing more", "\x83\x01\x02\x03\x04\x83"},
        {"packets that stop after half the pixels", "\x83\x01\x02\x03\x04"},
    };
    for (auto& c : cases) {
        t.pixels = c[1];
        EXPECT_EQ(Decode(t.Build()), nullptr) << c[0];
    }
}

// Memory that runs out is a refusal of the image, on both paths.
TEST(TgaDecoder, AnAllocationFailureRefusesTheImage) {
    TgaBytes t = Sized(10, 32, 64, 64);
    std::string packets;
    for (int i = 0; i < 32; ++i) packets += std::string("\xFF\x10\x20\x30\xFF", 5);
    t.pixels = packets;
    std::string bytes = t.Build();
    ASSERT_NE(Decode(bytes), nullptr);
    TestSupport::TempFolder folder;
    folder.WriteFile(L"a.tga", bytes);
    FILE* file = _wfopen((folder / L"a.tga").c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    {
        AllocationWatch watch;
        // Below the file's size: the file path's copy fails too.
        watch.FailAbove(bytes.size() / 2);
        EXPECT_EQ(Decode(bytes), nullptr);
        EXPECT_EQ(DecodeImageFile(file, L".tga"), nullptr);
    }
    std::fclose(file);
}
