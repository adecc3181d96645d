/*
 * Checks how Image32 comes into being, blank or from a file, and the pixel format it then has.
 * Loaded and blank images start with straight alpha, format 5, and turn into format 7 once their
 * buffer is premultiplied. Anything that cannot be loaded gives a null image, so callers test
 * IsNull.
 */
#include "Framework/Graphics/Image32.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/ImageExtension.h"
#include "Framework/System/ApplicationDirectory.h"
#include "TgaBytes.h"
#include "support/TempFolder.h"

#include <windows.h>

using namespace Marl::Graphics;

TEST(Image32, BlankImageIsTransparentBlackStraightAlpha) {
    Image32 image(3, 2);
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.Format(), 5);
    EXPECT_EQ(image.GetSize(), (Point{3, 2}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(image.Pixels()[i], 0u);
    ASSERT_NE(image.Buffer(), nullptr);
    EXPECT_TRUE(image.Buffer()->Premultiply());
    EXPECT_EQ(image.Format(), 7);
}

TEST(Image32, EmptySizeIsNullWithoutPixels) {
    Image32 image(0, 0);
    EXPECT_TRUE(image.IsNull());
    EXPECT_EQ(image.Pixels(), nullptr);
}

TEST(Image32, UnknownExtensionOrMissingFileIsNull) {
    TestSupport::TempFolder folder;
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end.
    folder.WriteFile(L"picture.bmp", std::string("BM\0\0\0\0", 6));
    Image32 bmp(folder / L"picture.bmp");
    EXPECT_TRUE(bmp.IsNull());
    Image32 missing(folder / L"nowhere.png");
    EXPECT_TRUE(missing.IsNull());
    Image32 relative(L"no-such-folder\\nowhere.tga");
    EXPECT_TRUE(relative.IsNull());
}

// An index past the list gives an empty string, which can serve as the end mark. Being listed does
// not mean an extension loads: .bmp is here, yet Image32 refuses it.
TEST(ImageExtension, ListsTheImageExtensions) {
    EXPECT_EQ(ImageExtension(0), L".tga");
    EXPECT_EQ(ImageExtension(1), L".png");
    EXPECT_EQ(ImageExtension(2), L".bmp");
    EXPECT_EQ(ImageExtension(3), L"");
}

namespace {

// Two pixels, stored B, G, R, A: half-transparent orange, then opaque blue.
std::string TwoPixelTga() {
    TestSupport::TgaBytes tga;
    tga.width = 2;
    // The first pixel's bytes 00 80 FF 80 read as 0x80FF8000 once alpha is on top.
    tga.pixels = std::string("\x00\x80\xFF\x80\xFF\x00\x00\xFF", 8);
    return tga.Build();
}

void ExpectTwoPixels(const Image32& image) {
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.Format(), 5);
    EXPECT_EQ(image.GetSize(), (Point{2, 1}));
    EXPECT_EQ(image.Pixels()[0], 0x80FF8000u);
    EXPECT_EQ(image.Pixels()[1], 0xFF0000FFu);
}

}  // namespace

TEST(Image32, LoadsADecodedFileWithStraightAlpha) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"two.TGA", TwoPixelTga());
    Image32 image(folder / L"two.TGA");
    ExpectTwoPixels(image);
    image.Buffer()->Premultiply();
    // Each colour is scaled by alpha 0x80: red 255 * 128 / 255 = 128 and green 128 * 128 / 255 =
    // 64, or 0x40.
    EXPECT_EQ(image.Pixels()[0], 0x80804000u);
}

TEST(Image32, RelativePathFallsBackToTheProgramFolder) {
    // The process id keeps test runs going on at the same time from sharing one file.
    std::wstring name = L"image32-fallback-" + std::to_wstring(GetCurrentProcessId()) + L".tga";
    std::wstring full = Marl::System::ApplicationDirectory() + L"\\" + name;
    {
        FILE* f = _wfopen(full.c_str(), L"wb");
        ASSERT_NE(f, nullptr);
        std::string bytes = TwoPixelTga();
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    Image32 image(name);
    // Deleted before the checks, so a failed expectation leaves no file in the program folder. The
    // image has already read what it needs.
    DeleteFileW(full.c_str());
    ExpectTwoPixels(image);
}
