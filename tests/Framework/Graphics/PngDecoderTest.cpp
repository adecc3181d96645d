#include "Framework/Graphics/PngDecoder.h"

#include <gtest/gtest.h>

#include <random>

#include "Framework/Graphics/AllocationWatch.h"
#include "Framework/Graphics/ImageDecoder.h"
#include "Framework/Graphics/PngBytes.h"
#include "support/TempFolder.h"

using namespace Marl::Graphics;
using TestSupport::AllocationWatch;
using TestSupport::PngBytes;

namespace {

std::unique_ptr<PixelBuffer> FromMemory(const std::string& bytes) { return DecodePngMemory(bytes.data(), bytes.size()); }

// Writes the bytes to a temporary folder and decodes them through the general image entry point.
// The file is closed before the folder object is destroyed at return.
std::unique_ptr<PixelBuffer> FromFile(const std::string& bytes) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"a.png", bytes);
    FILE* file = _wfopen((folder / L"a.png").c_str(), L"rb");
    if (file == nullptr) return nullptr;
    auto result = DecodeImageFile(file, L".png");
    std::fclose(file);
    return result;
}

// 16-bit samples keep their high byte; smaller ones are stretched so that the largest value
// becomes 255. At depth 2 the sample 1 gives 255 / 3 = 85.
unsigned Scale(unsigned v, int depth) { return depth == 16 ? v >> 8 : v * 255 / ((1u << depth) - 1); }

// A w x h image whose channel values step through the depth's range.
PngBytes Gradient(int colourType, int depth, int w, int h, bool interlaced = false) {
    PngBytes png{w, h, colourType, depth, interlaced, {}, {}, {}};
    unsigned max = (1u << depth) - 1;
    for (int i = 0; i < w * h; ++i) {
        std::vector<unsigned> px;
        // The steps differ by pixel and by channel, so swapped channels or shifted pixels show up.
        // At depth 8 the second RGB pixel is 37, 138, 239.
        for (int c = 0; c < png.Channels(); ++c) px.push_back((i * 37u + c * 101u) % (max + 1));
        png.pixels.push_back(px);
    }
    return png;
}

// Grey is repeated into all three colours, and types without an alpha channel are opaque. Palette
// images (type 3) do not belong here, as their samples are indices.
std::uint32_t Expected(const PngBytes& png, const std::vector<unsigned>& px) {
    auto s = [&](unsigned v) { return Scale(v, png.depth); };
    switch (png.colourType) {
    case 0: return 0xFF000000u | (s(px[0]) << 16) | (s(px[0]) << 8) | s(px[0]);
    case 4: return (s(px[1]) << 24) | (s(px[0]) << 16) | (s(px[0]) << 8) | s(px[0]);
    case 2: return 0xFF000000u | (s(px[0]) << 16) | (s(px[1]) << 8) | s(px[2]);
    default: return (s(px[3]) << 24) | (s(px[0]) << 16) | (s(px[1]) << 8) | s(px[2]);
    }
}

}  // namespace

TEST(PngDecoder, EveryColourTypeAndDepthGivesFourBytesAPixel) {
    struct Case {
        int colourType, depth;
        bool interlaced;
    } cases[] = {
        {0, 1, false}, {0, 2, false}, {0, 4, false}, {0, 8, false}, {0, 16, false}, {4, 8, false}, {4, 16, false},
        {2, 8, false}, {2, 16, false}, {6, 8, false}, {6, 16, false}, {6, 8, true},  {0, 8, true},  {0, 1, true},
    };
    for (const Case& c : cases) {
        // Width 11 is no multiple of 8, so rows at depths 1, 2 and 4 end in a partly filled byte,
        // and the interlace passes get uneven sizes.
        PngBytes png = Gradient(c.colourType, c.depth, 11, 9, c.interlaced);
        std::string bytes = png.Build();
        for (auto& decoded : {FromMemory(bytes), FromFile(bytes)}) {
            ASSERT_TRUE(decoded && !decoded->IsNull()) << c.colourType << "/" << c.depth;
            EXPECT_EQ(decoded->Width(), 11);
            EXPECT_EQ(decoded->Height(), 9);
            EXPECT_EQ(decoded->Format(), 5);
            for (int i = 0; i < 11 * 9; ++i)
                ASSERT_EQ(decoded->Pixels()[i], Expected(png, png.pixels[static_cast<size_t>(i)]))
                    << c.colourType << "/" << c.depth << (c.interlaced ? " interlaced" : "") << " pixel " << i;
        }
    }
}

TEST(PngDecoder, PaletteTransparencyGivesAlphaOnTheTransparentEntriesOnly) {
    for (int depth : {1, 2, 4, 8}) {
        PngBytes png{4, 2, 3, depth, false, {}, std::string("\xFF\x00\x00" "\x00\xFF\x00" "\x00\x00\xFF" "\x10\x20\x30", 12),
                     std::string("\x00\x80", 2)};
        // One-bit samples can reach only the first two palette entries.
        unsigned count = depth == 1 ? 2 : 4;
        for (int i = 0; i < 8; ++i) png.pixels.push_back({static_cast<unsigned>(i % count)});
        auto decoded = FromMemory(png.Build());
        ASSERT_TRUE(decoded) << depth;
        // The two tRNS bytes, 0x00 and 0x80, belong to the first two entries; entries beyond the
        // end of tRNS are opaque. The colour of the fully transparent entry is kept.
        const std::uint32_t colours[] = {0x00FF0000u, 0x8000FF00u, 0xFF0000FFu, 0xFF102030u};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(decoded->Pixels()[i], colours[i % count]) << depth << " " << i;
    }
    // Without tRNS every entry is opaque.
    PngBytes opaque{2, 1, 3, 8, false, {{0}, {1}}, std::string("\x01\x02\x03\x04\x05\x06", 6), {}};
    auto decoded = FromMemory(opaque.Build());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels()[0], 0xFF010203u);
    EXPECT_EQ(decoded->Pixels()[1], 0xFF040506u);
}

TEST(PngDecoder, ARgbColourKeyBecomesTransparent) {
    // For RGB, tRNS holds one colour as three 16-bit samples: 0x000A, 0x0014, 0x001E is 10, 20,
    // 30. Matching pixels get alpha 0 but keep their colour. The explicit length 6 keeps the zero
    // bytes in the string.
    PngBytes png{3, 1, 2, 8, false, {{10, 20, 30}, {1, 2, 3}, {10, 20, 30}}, {}, std::string("\0\x0a\0\x14\0\x1e", 6)};
    auto decoded = FromMemory(png.Build());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels()[0], 0x000A141Eu);
    EXPECT_EQ(decoded->Pixels()[1], 0xFF010203u);
    EXPECT_EQ(decoded->Pixels()[2], 0x000A141Eu);
    PngBytes grey{2, 1, 0, 8, false, {{7}, {8}}, {}, std::string("\0\x07", 2)};
    decoded = FromMemory(grey.Build());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels()[0], 0x00070707u);
    EXPECT_EQ(decoded->Pixels()[1], 0xFF080808u);
}

TEST(PngDecoder, RefusesWhatIsNoPngOrIsCutShort) {
    std::string good = Gradient(6, 8, 40, 40).Build();
    std::string badSignature = good;
    badSignature[1] = 'p';
    // Two thirds of the file leaves the signature and header whole, so the failure comes later,
    // while the image is being read.
    std::string cut = good.substr(0, good.size() * 2 / 3);
    for (const std::string& bytes : {std::string(), std::string("\x89PNG"), badSignature, cut}) {
        EXPECT_EQ(FromMemory(bytes), nullptr);
        EXPECT_EQ(FromFile(bytes), nullptr);
    }
    EXPECT_EQ(DecodePngMemory(nullptr, 100), nullptr);
    EXPECT_EQ(DecodePngFile(nullptr), nullptr);
    // The process goes on decoding after a refusal.
    EXPECT_NE(FromMemory(good), nullptr);
}

TEST(PngDecoder, RefusesSidesPastItsLimit) {
    PngBytes huge = Gradient(0, 1, 8, 1);
    // The signature takes 8 bytes and the chunk length 4, so the type and the 13 header bytes
    // start at offset 12 and make 17 bytes. Width is at 4..7 of that piece, and 100000 is
    // 0x000186A0. The rest of the file resumes at 33, after the old CRC.
    std::string bytes = huge.Build();
    // IHDR width := 100000, with its CRC made right again.
    std::string ihdr = bytes.substr(12, 17);
    ihdr[4] = 0;
    ihdr[5] = 0x01;
    ihdr[6] = 0x86;
    ihdr[7] = static_cast<char>(0xA0);
    unsigned crc = static_cast<unsigned>(crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), 17));
    std::string fixed = bytes.substr(0, 12) + ihdr;
    PngBytes::Put32(fixed, crc);
    fixed += bytes.substr(33);
    EXPECT_EQ(FromMemory(fixed), nullptr);
}

// A header announcing far more than its deflate stream could ever hold is
// refused before the pixels are asked for, on both paths.
TEST(PngDecoder, CraftedHeadersAskForNoMoreThanTheData) {
    auto crafted = [](unsigned width, unsigned height, int depth, int colourType, const std::string& idat) {
        std::string ihdr;
        PngBytes::Put32(ihdr, width);
        PngBytes::Put32(ihdr, height);
        ihdr += {static_cast<char>(depth), static_cast<char>(colourType), 0, 0, 0};
        return "\x89PNG\r\n\x1a\n" + PngBytes::Chunk("IHDR", ihdr) + idat + PngBytes::Chunk("IEND", "");
    };
    auto deflated = [](std::size_t zeros) {
        std::string raw(zeros, '\0');
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::string z(size, '\0');
        compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size()));
        z.resize(size);
        return PngBytes::Chunk("IDAT", z);
    };
    // An IDAT whose length field runs far past the end of the data.
    std::string endless = deflated(100);
    endless[0] = 0x7F;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"16384 x 16384 RGBA from 1 kB of zeros", crafted(16384, 16384, 8, 6, deflated(1000))},
        {"16384 x 16384 at one bit from 1 kB", crafted(16384, 16384, 1, 0, deflated(1000))},
        {"16384 x 4096 grey with a stream past the end", crafted(16384, 4096, 8, 0, endless)},
        {"2^31 - 1 wide", crafted(0x7FFFFFFF, 1, 8, 6, deflated(100))},
        {"2^31 - 1 high", crafted(1, 0x7FFFFFFF, 8, 6, deflated(100))},
        {"no IDAT at all", crafted(16384, 16384, 8, 6, "")},
        // Bytes before the pixel data hold no pixels.
        {"16384 x 16384 RGBA from 1 kB behind a 1.1 MB chunk of another kind",
         crafted(16384, 16384, 8, 6, PngBytes::Chunk("zzZz", std::string(1100000, '\0')) + deflated(1000))},
    };
    for (const auto& c : cases) {
        AllocationWatch watch;
        EXPECT_EQ(FromMemory(c.bytes), nullptr) << c.what;
        EXPECT_EQ(FromFile(c.bytes), nullptr) << c.what;
        EXPECT_LT(watch.Largest(), 16u << 20) << c.what;
    }
}

TEST(PngDecoder, AnAllocationFailureRefusesTheImage) {
    std::string bytes = Gradient(6, 8, 64, 64).Build();
    ASSERT_NE(FromMemory(bytes), nullptr);
    AllocationWatch watch;
    watch.FailAbove(4096);
    EXPECT_EQ(FromMemory(bytes), nullptr);
}

TEST(PngDecoder, HostileBytesFailQuietly) {
    std::string good = Gradient(3, 4, 6, 5).Build();
    PngBytes palette = Gradient(3, 4, 6, 5);
    // 48 bytes make 16 entries, one for each index a 4-bit sample can hold.
    palette.palette.assign(48, '\x40');
    palette.transparency = "\x10\x20";
    good = palette.Build();
    ASSERT_NE(FromMemory(good), nullptr);
    // Damaged bytes may still decode, so both outcomes pass; what is required is that a returned
    // image is non-null and has the usual format.
    auto check = [](const std::string& bytes) {
        auto decoded = DecodePngMemory(bytes.data(), bytes.size());
        if (decoded) {
            EXPECT_FALSE(decoded->IsNull());
            EXPECT_EQ(decoded->Format(), 5);
        }
    };
    for (size_t n = 0; n < good.size(); ++n) check(good.substr(0, n));
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1114);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        // Changes one to three bytes. Positions start at 8, past the signature, so that the damage
        // reaches the chunk parsing.
        for (int k = 0; k < 1 + static_cast<int>(random() % 3); ++k)
            bytes[8 + random() % (bytes.size() - 8)] = static_cast<char>(random());
        check(bytes);
    }
}
