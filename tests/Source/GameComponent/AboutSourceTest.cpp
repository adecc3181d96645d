/*
 * Checks that the about values, the image and the window handed to AboutSourceOf come back
 * unchanged in the source it returns.
 */
#include "Source/GameComponent/AboutSource.h"

#include <gtest/gtest.h>

#include "Source/GameComponent/CharacterInfo.h"

using Vorn::GameComponent::AboutSourceOf;
using Vorn::GameComponent::CharacterInfo;

TEST(AboutSource, TakesTheAboutValuesOfTheCharactersConfig) {
    CharacterInfo info;
    info.appName = L"App";
    info.objectName = L"Moth";
    info.version = L"2.0";
    info.copyright = L"(C) us";
    info.url = L"https://example.org";
    info.dlgImageName = L"about.png";
    info.dlgImagePosX = 7;
    info.dlgImagePosY = -3;
    info.funcName = L"not about";
    // Both handles are plain made-up addresses. The test only compares them and never dereferences
    // them, so nothing has to be created or released, but AboutSourceOf must not read through the
    // image either.
    auto* image = reinterpret_cast<Marl::Graphics::Image32*>(0x1000);
    HWND window = reinterpret_cast<HWND>(0x2000);
    const auto source = AboutSourceOf(info, image, window);
    EXPECT_EQ(source.appName, L"App");
    EXPECT_EQ(source.objectName, L"Moth");
    EXPECT_EQ(source.version, L"2.0");
    EXPECT_EQ(source.copyright, L"(C) us");
    EXPECT_EQ(source.url, L"https://example.org");
    EXPECT_EQ(source.dlgImageName, L"about.png");
    EXPECT_EQ(source.dlgImagePosX, 7);
    EXPECT_EQ(source.dlgImagePosY, -3);
    EXPECT_EQ(source.image, image);
    EXPECT_EQ(source.window, window);
}
