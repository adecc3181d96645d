/*
 * Checks that the extension alone picks the decoder, first with files held in memory and then
 * through Image32 with real files. Bytes that do not fit the chosen decoder give null; the
 * contents are never used to find a better one.
 */
#include "Framework/Graphics/ImageDecoder.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/PngBytes.h"
#include "Framework/Graphics/TgaBytes.h"
#include "support/TempFolder.h"

using namespace Marl::Graphics;

TEST(ImageDecoder, ChoosesTheDecoderByTheLowerCasedExtension) {
    TestSupport::TgaBytes tga;
    // TGA stores blue, green, red, alpha, so these bytes become 0x04030201. The PNG samples run
    // red, green, blue, alpha and become 0x04010203.
    tga.pixels = "\x01\x02\x03\x04";
    std::string t = tga.Build();
    TestSupport::PngBytes png{1, 1, 6, 8, false, {{1, 2, 3, 4}}, {}, {}};
    std::string p = png.Build();
    EXPECT_NE(DecodeImageMemory(t.data(), t.size(), L".tga"), nullptr);
    EXPECT_NE(DecodeImageMemory(p.data(), p.size(), L".png"), nullptr);
    EXPECT_EQ(DecodeImageMemory(t.data(), t.size(), L".png"), nullptr);
    EXPECT_EQ(DecodeImageMemory(p.data(), p.size(), L".tga"), nullptr);
    EXPECT_EQ(DecodeImageMemory(p.data(), p.size(), L".bmp"), nullptr);
    // A null pointer or null file is refused before any decoding.
    EXPECT_EQ(DecodeImageMemory(nullptr, 10, L".png"), nullptr);
    EXPECT_EQ(DecodeImageFile(nullptr, L".png"), nullptr);
}

TEST(ImageDecoder, ImagesLoadFromFilesWhateverTheExtensionsCase) {
    TestSupport::TempFolder folder;
    TestSupport::TgaBytes tga;
    tga.pixels = "\x01\x02\x03\x04";
    folder.WriteFile(L"a.TGA", tga.Build());
    TestSupport::PngBytes png{1, 1, 6, 8, false, {{1, 2, 3, 4}}, {}, {}};
    folder.WriteFile(L"b.Png", png.Build());
    // The bytes are a valid PNG, so the null image can only be due to the .bmp name.
    folder.WriteFile(L"c.bmp", png.Build());
    Image32 a(folder / L"a.TGA");
    ASSERT_FALSE(a.IsNull());
    EXPECT_EQ(a.Pixels()[0], 0x04030201u);
    Image32 b(folder / L"b.Png");
    ASSERT_FALSE(b.IsNull());
    EXPECT_EQ(b.Pixels()[0], 0x04010203u);
    EXPECT_TRUE(Image32(folder / L"c.bmp").IsNull());
}
