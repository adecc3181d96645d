#include "Framework/Graphics/Image32.h"

#include <gtest/gtest.h>

#include "Framework/Graphics/ImageExtension.h"
#include "support/TempFolder.h"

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
    folder.WriteFile(L"picture.bmp", std::string("BM\0\0\0\0", 6));
    Image32 bmp(folder / L"picture.bmp");
    EXPECT_TRUE(bmp.IsNull());
    Image32 missing(folder / L"nowhere.png");
    EXPECT_TRUE(missing.IsNull());
    Image32 relative(L"no-such-folder\\nowhere.tga");
    EXPECT_TRUE(relative.IsNull());
}

TEST(ImageExtension, ListsTheImageExtensions) {
    EXPECT_EQ(ImageExtension(0), L".tga");
    EXPECT_EQ(ImageExtension(1), L".png");
    EXPECT_EQ(ImageExtension(2), L".bmp");
    EXPECT_EQ(ImageExtension(3), L"");
}
