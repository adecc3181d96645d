/*
 * Checks that ParseColor turns a colour name or hexadecimal text into an opaque ARGB value, and
 * that the entries of the ColorName table read back as their own values.
 */
#include "Source/GameComponent/ScriptObject/TextStyleColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorn::GameComponent::ColorName;
using Vorn::GameComponent::ParseColor;

// Names match in any case. Other text is read as hexadecimal up to the first character that does
// not belong, so 12zz gives 12 and zz gives 0, and the top byte is then set to ff. The nine digits
// of 1FFFF0000 clamp to 7fffffff, which becomes ffffffff.
TEST(TextStyleColorTest, ReadsNamesAndHexadecimalText) {
    struct Case {
        std::wstring text;
        std::uint32_t colour;
    };
    const std::vector<Case> cases = {
        {L"", 0xff000000u},
        {L"Red", 0xffff0000u},
        {L"RED", 0xffff0000u},
        {L"aqua", 0xff00ffffu},
        {L"FF8000", 0xffff8000u},
        {L"ff0000", 0xffff0000u},
        {L"0x00ff00", 0xff00ff00u},
        {L"#ff8000", 0xff000000u},
        {L"zz", 0xff000000u},
        {L"  12", 0xff000012u},
        {L"12zz", 0xff000012u},
        {L"+ff", 0xff0000ffu},
        // Eight digits are the unsigned value they spell; the alpha is opaque.
        {L"FFFF0000", 0xffff0000u},
        {L"80000000", 0xff000000u},
        {L"8000ff00", 0xff00ff00u},
        {L"0xFF0000FF", 0xff0000ffu},
        // More digits, or a minus sign, clamp to the signed range.
        {L"1FFFF0000", 0xffffffffu},
        {L"000000001", 0xff000001u},
        {L" -1", 0xffffffffu},
        {L"-10", 0xfffffff0u},
        {L"-80000000", 0xff000000u},
        {L"-1FFFFFFFF", 0xff000000u},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseColor(c.text), c.colour) << std::string(c.text.begin(), c.text.end());
}

TEST(TextStyleColorTest, SixteenNamesInLowerCase) {
    EXPECT_EQ(ColorName().size(), 16u);
    // Also guards against a key that the parser cannot find.
    for (const auto& [name, value] : ColorName()) {
        EXPECT_EQ(ParseColor(name), value);
        EXPECT_EQ(value >> 24, 0xffu);
    }
    EXPECT_EQ(ColorName().at(L"fuchsia"), 0xffff00ffu);
    EXPECT_EQ(ColorName().at(L"silver"), 0xffc0c0c0u);
}
