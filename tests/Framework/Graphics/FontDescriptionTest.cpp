/*
 * Checks how FontDescription turns a point size, face name and underline flag into the LOGFONT
 * fields used by GDI. The expected height is worked out from the screen's own resolution, so the
 * tests hold at any display scaling.
 */
#include "Framework/Graphics/FontDescription.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace {

using Marl::Graphics::FontDescription;

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

TEST(FontDescription, FillsTheFontFromPointsAndFace) {
    FontDescription font(12, L"IPAGothic", 0xFF102030, 6, true);
    EXPECT_EQ(font.colour, 0xFF102030u);
    EXPECT_EQ(font.glyphFormat, 6);
    // A negative lfHeight asks for character height rather than cell height. At 96 dots per inch,
    // 12 points give -(12 * 96 / 72) = -16.
    EXPECT_EQ(font.font.lfHeight, -MulDiv(12, ScreenDpi(), 72));
    EXPECT_EQ(font.font.lfWidth, 0);
    EXPECT_EQ(font.font.lfWeight, 400);
    EXPECT_EQ(font.font.lfItalic, 0);
    EXPECT_EQ(font.font.lfUnderline, 1);
    EXPECT_EQ(font.font.lfStrikeOut, 0);
    EXPECT_EQ(font.font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(font.font.lfQuality, ANTIALIASED_QUALITY);
    EXPECT_EQ(font.font.lfPitchAndFamily, 0);
    EXPECT_STREQ(font.font.lfFaceName, L"IPAGothic");
    FontDescription plain(9, L"", 0, 1, false);
    EXPECT_EQ(plain.font.lfUnderline, 0);
    EXPECT_STREQ(plain.font.lfFaceName, L"");
}

// lfFaceName holds 32 characters including the terminator, so 31 remain. The second font has
// exactly 31 and must lose nothing.
TEST(FontDescription, LongFaceNameIsCutToTheField) {
    std::wstring face(40, L'F');
    FontDescription font(10, face, 0, 6, false);
    EXPECT_EQ(std::wstring(font.font.lfFaceName), face.substr(0, 31));
    FontDescription exact(10, face.substr(0, 31), 0, 6, false);
    EXPECT_EQ(std::wstring(exact.font.lfFaceName), face.substr(0, 31));
}

}  // namespace
